/*
 * Runs the program with windows: the QApplication comes first and gets the names QSettings and the
 * desktop use, then the game folder is settled, a Session is filled from the start values, and the
 * main window is opened before the event loop runs.
 */
#include "windowmode.h"

#include <QApplication>
#include <QIcon>

#include "gamepaths.h"
#include "main/gamefoldermenu.h"
#include "main/startup.h"
#include "tarvexversion.h"

namespace tarvex {

int RunWindows(int& argc, char** argv, const WindowStart& start) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TarvexScenarioGenerator");
  // Where QSettings keeps the game folders: ~/.config/Tarvex/.
  QApplication::setOrganizationName("Tarvex");
  QApplication::setApplicationVersion(kTarvexVersion);
  // The menu entry and icon the package installs.
  QGuiApplication::setDesktopFileName("org.tarvex.TarvexGenerator");
  QApplication::setWindowIcon(QIcon::fromTheme("org.tarvex.TarvexGenerator"));

  std::filesystem::path gameDir = start.gameDir;
  // A folder named on the command line is kept even when it fails the check; only one that passes
  // is remembered.
  if (start.gameDirGiven) {
    if (IsGameFolder(gameDir)) ui::RememberGameFolder(gameDir);
  } else {
    gameDir = ui::FindStartGameFolder(start.gameDir, ui::ChooseGameFolderInDialog);
    // Cancelled: there is nothing to work on.
    if (gameDir.empty()) return kExitOk;
  }

  ui::QtUserInterface boxes;
  Session session(boxes);
  session.GameDir = gameDir;
  session.FixedSeed = start.seed;
  session.SettingsFile = start.settingsFile;
  for (const auto& [key, value] : start.overrides) session.OverrideSetting(key, value);

  const auto form = ui::StartMainWindow(session, boxes);
  if (!form) return 1;
  return QApplication::exec();
}

}  // namespace tarvex
