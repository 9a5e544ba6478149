// The game folder of the windows: asked for when the program does not lie in
// one (an installed program in /usr/bin), remembered between starts, opened
// from the File menu and shown in the window title; and Help > About.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QWidget>

#include "session.h"

namespace tarvex::ui {

class FormGener;

// Asks the user for a game folder, opening at `start`, with `explanation`
// (what a game folder holds, and why the last choice was none) in view;
// empty when the user cancels. Tests answer in place of the dialog.
using GameFolderChooser =
    std::function<QString(QWidget* parent, const QString& start, const QString& explanation)>;

// The folder dialog with the explanation under its file list.
QString ChooseGameFolderInDialog(QWidget* parent, const QString& start, const QString& explanation);

inline constexpr int kRecentGameFoldersShown = 5;

// The game folders opened last, newest first (QSettings of the application).
std::vector<std::filesystem::path> RecentGameFolders();
// Puts `dir` first in the recent list, which keeps kRecentGameFoldersShown.
void RememberGameFolder(const std::filesystem::path& dir);

// The game folder of the windows when the command line named none: the
// program's own folder when it is a game folder, else the one opened last
// when it still is one, else one the user chooses (asked again, with the
// reason, while the choice is none). Empty when the user cancels; else the
// folder is remembered for the next start.
std::filesystem::path FindStartGameFolder(const std::filesystem::path& programDir, const GameFolderChooser& choose);

// "Tarvex Scenario Generator - <folder>".
QString GameFolderTitle(const std::filesystem::path& dir);

// File > "Open game folder..." and "Recent game folders" of the main window,
// which switch the session to another game folder as a start does: backup,
// full load, the settings shown, the title. A child of the window.
class GameFolderMenu : public QObject {
  Q_OBJECT

 public:
  GameFolderMenu(FormGener& form, Session& session, QMenu* file);

  // Tests answer in place of the dialog.
  void SetChooser(GameFolderChooser choose) { choose_ = std::move(choose); }
  // Asks for a game folder and opens it.
  void OpenChosenGameFolder();
  // Opens `dir` when it is a game folder; else an error box says why.
  bool OpenGameFolder(const std::filesystem::path& dir);

 private:
  void FillRecentMenu();

  FormGener& form_;
  Session& session_;
  QMenu* recent_;
  GameFolderChooser choose_ = ChooseGameFolderInDialog;
};

// Help > "About Tarvex Scenario Generator": the name, version and purpose.
void AddHelpMenu(QWidget* parent, QMenuBar* bar);

}  // namespace tarvex::ui
