#include "windowmode.h"

#include <QApplication>

#include "main/startup.h"

namespace tarvex {

int RunWindows(int& argc, char** argv, const WindowStart& start) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TarvexScenarioGenerator");
  QApplication::setOrganizationName("Tarvex");  // where QSettings keeps the preset folder

  ui::QtUserInterface boxes;
  Session session(boxes);
  session.GameDir = start.gameDir;
  session.FixedSeed = start.seed;
  session.SettingsFile = start.settingsFile;
  for (const auto& [key, value] : start.overrides) session.OverrideSetting(key, value);

  const auto form = ui::StartMainWindow(session, boxes);
  if (!form) return 1;
  return QApplication::exec();
}

}  // namespace tarvex
