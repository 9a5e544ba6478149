// The main window: the five tabs of settings, the menus, the progress bar and
// "Run!". It binds controls to the settings and calls the engine; every rule
// beyond storing a value lives in the engine.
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
#include "windowcommands.h"
#include "settingbinder.h"

namespace tarvex::ui {

class ReportFollower;

class FormGener : public QMainWindow {
  Q_OBJECT

 public:
  explicit FormGener(Session& session, QWidget* parent = nullptr);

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void ApplyLayout(const ModeLayout& layout);
  void CheckMenus();
  QAction* Item(QMenu* menu, const char* name, const char* caption, const char* hint, bool checkable);

  Session& session_;
  SettingBinder binder_;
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
};

}  // namespace tarvex::ui
