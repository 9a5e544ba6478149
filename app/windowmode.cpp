#include "windowmode.h"

#include <QApplication>

#include "backup.h"
#include "main/formgener.h"
#include "main/qtuserinterface.h"
#include "readers.h"

namespace tarvex {

int RunWindows(int& argc, char** argv, const WindowStart& start) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TarvexScenarioGenerator");

  ui::QtUserInterface boxes;
  Session session(boxes);
  session.GameDir = start.gameDir;
  session.FixedSeed = start.seed;
  session.SettingsFile = start.settingsFile;
  for (const auto& [key, value] : start.overrides) session.OverrideSetting(key, value);

  RunFirstRunBackup(session);
  LoadSettings(session, true);
  ui::FormGener form(session);
  boxes.SetParent(&form);
  boxes.SetProgressBar(form.progressBar());
  form.ShowSettings();
  // Compact and fixed, at the size its layouts need with this font and scale.
  form.setFixedSize(form.sizeHint());
  form.show();
  return QApplication::exec();
}

}  // namespace tarvex
