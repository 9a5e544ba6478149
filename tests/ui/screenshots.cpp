// Grabs the main window with each of its tabs, the General settings dialog
// and the map editor in each view and in the selection of majors, to PNG
// files, so that a developer can look at them: a clipped caption shows there
// before any user meets it.
//   ui_screenshots GAME_DIR OUT_DIR   (QT_SCALE_FACTOR=1.5 for 150 %)
#include <iostream>

#include <QApplication>
#include <QTabWidget>
#include <QToolButton>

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
  form.generalSettings()->hide();

  tarvex::ui::FormMap* map = form.mapEditor();
  map->setWindowTitle("Map Editor / Scenario Preview");
  map->SetPreviewMode(true);
  map->setModal(false);
  map->show();
  const char* views[] = {"terrain", "climate", "goods", "religion", "nations"};
  for (int v = 0; v < tarvex::ui::kMapViewCount; ++v) {
    map->ShowView(static_cast<tarvex::ui::MapView>(v));
    map->ShowProvinceInfo(1);
    QApplication::processEvents();
    map->grab().save(out + QString("/map_%1.png").arg(views[v]));
  }
  // The terrain view zoomed out and in, a province clicked and ringed.
  map->ShowView(tarvex::ui::MapView::Terrain);
  for (const double zoom : {0.5, 4.0}) {
    map->ZoomAround(zoom, {0, 0});
    map->CentreOn({1100, 300});
    QApplication::processEvents();
    map->grab().save(out + QString("/map_zoom%1.png").arg(static_cast<int>(zoom * 100)));
  }
  map->ZoomAround(1.0, {0, 0});
  map->findChild<QToolButton*>("SpeedButtonHide")->click();
  map->findChild<QToolButton*>("SpeedButtonHideInfo")->click();
  map->findChild<QToolButton*>("SpeedButtonHideMiniMap")->click();
  QApplication::processEvents();
  map->grab().save(out + "/map_tucked.png");
  map->hide();
  // The preview of "Generate scenario only": no repainting, and a note.
  session.GenSettings.GeneratorMode = 2;
  map->show();
  QApplication::processEvents();
  map->grab().save(out + "/map_scenarioonly.png");
  map->hide();
  session.GenSettings.GeneratorMode = 0;
  session.GenSettings.SpecifiedMajors = session.world.Nations[1].Tag + ";" + session.world.Nations[2].Tag + ";";
  map->SetReloadMajors(true);
  map->setWindowTitle("Select Majors");
  map->SetPreviewMode(false);
  map->show();
  map->resize(900, 640);
  QApplication::processEvents();
  map->grab().save(out + "/map_selection.png");
  std::cout << "size " << form.width() << " x " << form.height() << "\n";
  return 0;
}
