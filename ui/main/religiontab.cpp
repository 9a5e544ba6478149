// "Religion": how many provinces of each religion, kept balanced through the
// pagan slider, and the religion rules of the scenario.
#include <QGridLayout>
#include <QVBoxLayout>

#include "tabs.h"

namespace tarvex::ui {

QWidget* BuildReligionTab(SettingBinder& b) {
  b.BuildTab(SettingsTab::Religion);
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetReligion");
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(b.Control("CheckBoxRandomReligProvince"));

  // Left: the religion sliders; right: dispersity over the rule boxes. The
  // pagan slider spans both columns, its count beside it.
  auto* grid = new QGridLayout;
  int row = 0;
  for (const char* name : {"TrackBarCatholic", "TrackBarProtestant", "TrackBarReformed", "TrackBarOrthodox",
                           "TrackBarSunni", "TrackBarShiite"}) {
    row = PlaceSlider(grid, b, name, row);
  }
  PlaceSlider(grid, b, "TrackBarPagan", row, 0, 3);
  PlaceSlider(grid, b, "TrackBarReligDispersity", 0, 2);
  auto* rules = new QVBoxLayout;
  for (const char* name : {"CheckBoxUseProtestant", "CheckBoxEdictOfTolerance", "CheckBoxAIChangesReligion"}) {
    rules->addWidget(b.Control(name));
  }
  rules->addStretch(1);
  grid->addLayout(rules, 2, 2, row - 2, 2);
  layout->addLayout(grid);
  layout->addStretch(1);
  return tab;
}

}  // namespace tarvex::ui
