// "Provinces": climate, terrain and the province values a run draws.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "tabs.h"

namespace tarvex::ui {

// Creates a titled group whose object name lets lookups by name, such as the binder's Targets,
// find it; a null hint leaves no tool tip.
QGroupBox* NamedGroup(const char* name, const char* title, const char* hint) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setObjectName(QString::fromUtf8(name));
  if (hint != nullptr) group->setToolTip(QString::fromUtf8(hint));
  return group;
}

// Puts the caption at column, the slider over span columns from column + 1, the value label after
// them, and the scale words under the slider on the next row. Returns the next free row, two rows
// on when there are scale words.
int PlaceSlider(QGridLayout* grid, const SettingBinder& b, const char* name, int row, int column, int span) {
  if (QWidget* caption = b.Caption(name)) grid->addWidget(caption, row, column);
  grid->addWidget(b.Control(name), row, column + 1, 1, span);
  if (QWidget* value = b.ValueText(name)) grid->addWidget(value, row, column + 1 + span);
  if (QWidget* scale = b.Scale(name)) {
    grid->addWidget(scale, row + 1, column + 1, 1, span);
    return row + 2;
  }
  return row + 1;
}

QWidget* BuildProvincesTab(SettingBinder& b) {
  b.BuildTab(SettingsTab::Provinces);
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetMap");
  auto* columns = new QHBoxLayout(tab);

  auto* left = new QGridLayout;
  int row = 0;
  // Check boxes span the caption and slider columns.
  left->addWidget(b.Control("CheckBoxRandomClimate"), row++, 0, 1, 2);
  row = PlaceSlider(left, b, "TrackBarTemperature", row);
  row = PlaceSlider(left, b, "TrackBarHumidity", row);
  left->addWidget(b.Control("CheckBoxClimateAffectsSeas"), row++, 0, 1, 2);
  left->addWidget(b.Control("CheckBoxUseGalleysAnywhere"), row++, 0, 1, 2);
  left->addWidget(b.Control("CheckBoxRandomTerain"), row++, 0, 1, 2);
  row = PlaceSlider(left, b, "TrackBarAge", row);
  row = PlaceSlider(left, b, "TrackBarDiversity", row);
  // A stretch on the first unused row keeps the rows above packed at the top.
  left->setRowStretch(row, 1);
  columns->addLayout(left, 1);

  auto* right = new QGridLayout;
  right->addWidget(b.Control("CheckBoxChangeEurope"), 0, 0, 1, 2);
  right->addWidget(b.Control("CheckBoxChangeAsia"), 1, 0, 1, 2);
  // Each modifier slider beside the check box that shows it.
  static constexpr const char* kRows[][2] = {
      {"CheckBoxRandomManpower", "TrackBarManpower"},         {"CheckBoxRandomIncome", "TrackBarIncome"},
      {"CheckBoxRandomColonDiff", "TrackBarColonDiff"},       {"CheckBoxRandomTradeNegot", "TrackBarTradeNegot"},
      {"CheckBoxRandomNativToler", "TrackBarNativToler"},     {"CheckBoxRandomNativPopulation", "TrackBarNativPopulation"},
      {"CheckBoxRandomNativCombat", "TrackBarNativCombat"},
  };
  // Modifier rows start below the two region check boxes in rows 0 and 1.
  row = 2;
  for (const auto& [box, slider] : kRows) {
    right->addWidget(b.Control(box), row, 0);
    // Keeps each slider at least 90 pixels wide beside its check box.
    b.Control(slider)->setMinimumWidth(90);
    right->addWidget(b.Control(slider), row, 1);
    ++row;
  }
  right->setRowStretch(row, 1);
  columns->addLayout(right, 1);
  return tab;
}

}  // namespace tarvex::ui
