// The main window: the five tabs of settings, the menus, the progress bar and
// "Run!". Its controls are built from their declarations and bound to the
// settings; the file commands and the run are the engine's.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "formbasic.h"
#include "mapeditor/formmap.h"
#include "presentation.h"
#include "settingbinder.h"

namespace tarvex::ui {

class ReportFollower;

class FormGener : public QMainWindow {
  Q_OBJECT

 public:
  explicit FormGener(Session& session, QWidget* parent = nullptr);

  // What does not fit between the declarations, the key table and the
  // widgets; empty in a sound build. Start-up refuses to go on otherwise.
  const std::vector<std::string>& Problems() const { return problems_; }

  // Puts the settings into the controls and menus (start-up, and after a
  // preset is loaded).
  void ShowSettings();

  QProgressBar* progressBar() const { return progress_; }
  FormBasic* generalSettings() const { return basic_; }
  FormMap* mapEditor() const { return map_; }
  SettingBinder& binder() { return binder_; }

  // Where the folder and file choosers of the commands come from; tests put
  // their own in place of the dialogs.
  struct Choosers {
    std::function<QString(const QString& start, bool mayCreate)> folder;
    std::function<QString(const QString& start, bool save)> settingsFile;
  };
  void SetChoosers(Choosers choosers) { choosers_ = std::move(choosers); }

  // The commands, as the menu items and buttons run them.
  void Run();
  // Another game folder was opened: its first run asks the backup question
  // again while that folder has no backup.
  void ForgetEarlierRuns() { ranOnce_ = false; }
  void SetMode(int mode);
  void SetEditorEnabled(bool enabled);
  void SetNationStats(int stats);
  void RestoreOrigFiles();
  void BackupScenarioCommand();
  void RestoreScenarioCommand();
  void LoadSettingsCommand();
  void SaveSettingsCommand();
  void GeneralSettingsCommand();
  // Opens the map editor to choose the majors; on OK the majors text shows
  // the choice.
  void SelectMajors();

  // Where the preset dialogs open: where the last preset was loaded or
  // saved, else the game folder.
  QString PresetFolder() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void ApplyLayout(const ModeLayout& layout);
  void CheckMenus();
  void RememberPresetFolder(const QString& file);

  Session& session_;
  SettingBinder binder_;
  std::vector<std::string> problems_;
  QTabWidget* pages_;
  QProgressBar* progress_;
  QLabel* seed_;
  QPushButton* run_;
  FormMap* map_;
  FormBasic* basic_;
  QLineEdit* majorsText_ = nullptr;
  std::array<QAction*, 3> modeItems_{};
  QAction* generalItem_ = nullptr;
  QAction* enabledItem_ = nullptr;
  ReportFollower* report_ = nullptr;
  QAction* disabledItem_ = nullptr;
  QAction* originalStatsItem_ = nullptr;
  QAction* zudStatsItem_ = nullptr;
  Choosers choosers_;
  bool ranOnce_ = false;
};

}  // namespace tarvex::ui
