// Grabs the main window with each of its tabs, and the General settings
// dialog, to PNG files, so that a developer can look at them: a clipped
// caption shows there before any user meets it.
//   ui_screenshots GAME_DIR OUT_DIR   (QT_SCALE_FACTOR=1.5 for 150 %)
#include <iostream>

#include <QApplication>
#include <QTabWidget>

#include "main/formgener.h"
#include "main/qtuserinterface.h"
#include "readers.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ui_screenshots GAME_DIR OUT_DIR\n";
    return 2;
  }
  QApplication app(argc, argv);
  tarvex::ui::QtUserInterface boxes;
  tarvex::Session session(boxes);
  session.GameDir = argv[1];
  tarvex::LoadSettings(session, true);
  tarvex::ui::FormGener form(session);
  form.ShowSettings();
  form.setFixedSize(form.sizeHint());
  form.show();
  auto* pages = form.findChild<QTabWidget*>("PageControl1");
  const QString out = QString::fromLocal8Bit(argv[2]);
  for (int i = 0; i < pages->count(); ++i) {
    pages->setTabVisible(i, true);
    pages->setCurrentIndex(i);
    QApplication::processEvents();
    form.grab().save(out + QString("/tab%1.png").arg(i));
  }
  form.generalSettings()->Fill(session);
  form.generalSettings()->show();
  QApplication::processEvents();
  form.generalSettings()->grab().save(out + "/generalsettings.png");
  std::cout << "size " << form.width() << " x " << form.height() << "\n";
  return 0;
}
