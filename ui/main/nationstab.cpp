// "Nations (basic)": how many nations, the majors, colonial dynamism,
// relations and where nations start.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/gametext.h"
#include "tabs.h"

namespace tarvex::ui {
namespace {

// Lays out two grid rows. Row 0 holds the random radio button with the major count's caption and
// spin box. Row 1 holds the specified radio button with the tag edit and the pick button. The
// radio buttons are found under their own names because the binder registers choice buttons by
// button name.
QGroupBox* BuildMajors(const SettingBinder& b, std::function<void()> selectMajors) {
  QGroupBox* group =
      NamedGroup("GroupBox5", "Major Nations", "Major nations are to be chosen at random or they are specified by you.");
  auto* layout = new QGridLayout(group);
  auto* pick = new QToolButton;
  pick->setObjectName("SpeedButtonMajorsMap");
  pick->setToolTip("Press to select majors (advanced mode)");
  pick->setText(QString::fromUtf8("\u2026"));
  pick->setIcon(pick->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  // Without the map editor there is nothing to choose on.
  pick->setEnabled(static_cast<bool>(selectMajors));
  // The lambda keeps its own copy of the callback, and with the button as context the connection
  // ends when the button is destroyed.
  if (selectMajors) QObject::connect(pick, &QToolButton::clicked, pick, [selectMajors] { selectMajors(); });

  layout->addWidget(b.Control("RadioButtonRandomMajors"), 0, 0);
  layout->addWidget(b.Caption("SpinEditMajorCount"), 0, 1);
  layout->addWidget(b.Control("SpinEditMajorCount"), 0, 2);
  layout->addWidget(b.Control("RadioButtonSpecifiedMajors"), 1, 0);
  layout->addWidget(b.Control("EditMajors"), 1, 1);
  layout->addWidget(pick, 1, 2);
  return group;
}

// Row 0 puts the equal-dynamism radio button beside the slider, and row 1 puts the individual one
// beside the slider's scale words, so the words sit under the slider in column 1. The random check
// box spans both columns.
QGroupBox* BuildDynamism(const SettingBinder& b) {
  QGroupBox* group = NamedGroup(
      "GroupBoxDynamism", "Colonial Dynamism",
      "How many colonists nations gets per year (non-fantasy mode, without religion and shipyard bonus)");
  auto* layout = new QGridLayout(group);
  layout->addWidget(b.Control("RadioButtonEqualDynamism"), 0, 0);
  layout->addWidget(b.Control("TrackBarDynamism"), 0, 1);
  layout->addWidget(b.Control("RadioButtonIndivDynamism"), 1, 0);
  layout->addWidget(b.Scale("TrackBarDynamism"), 1, 1);
  layout->addWidget(b.Control("CheckBoxRandomDynamism"), 2, 0, 1, 2);
  return group;
}

// The three relation radio buttons share row 0 through the running column counter. Every slider
// row below spans those three columns, and the bad-boy slider has its caption on the row above it.
QGroupBox* BuildRelations(const SettingBinder& b) {
  QGroupBox* group = NamedGroup("GroupBox8", "Diplomatic relations", "What relations are between nations on start.");
  auto* layout = new QGridLayout(group);
  int column = 0;
  for (const char* name : {"RadioButtonHistRelations", "RadioButtonRandomRelations", "RadioButtonEqualRelations"}) {
    layout->addWidget(b.Control(name), 0, column++);
  }
  layout->addWidget(b.Control("TrackBarRelations"), 1, 0, 1, 3);
  layout->addWidget(b.Scale("TrackBarRelations"), 2, 0, 1, 3);
  layout->addWidget(b.Caption("TrackBarBadBoy"), 3, 0, 1, 3);
  layout->addWidget(b.Control("TrackBarBadBoy"), 4, 0, 1, 3);
  layout->addWidget(b.Scale("TrackBarBadBoy"), 5, 0, 1, 3);
  return group;
}

// Stacks the start-location slider over its scale words, then the four check boxes.
QGroupBox* BuildLocations(const SettingBinder& b) {
  QGroupBox* group = NamedGroup("GroupBox7", "Starting Locations");
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(b.Control("TrackBarRandomStartLoc"));
  layout->addWidget(b.Scale("TrackBarRandomStartLoc"));
  for (const char* name : {"CheckBoxFMajorCoastal", "CheckBoxFNavalCoastal", "CheckBoxDontMoveEurNat",
                           "CheckBoxRandomizeUnknownsOnly"}) {
    layout->addWidget(b.Control(name));
  }
  return group;
}

}  // namespace

// BuildTab must run first: it creates this tab's widgets, and until then Control, Caption and
// Scale return nullptr for these names. The two columns get equal stretch, and the closing
// stretches keep the groups packed at the top.
QWidget* BuildNationsTab(SettingBinder& b, std::function<void()> selectMajors) {
  b.BuildTab(SettingsTab::NationsBasic);
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetNations");
  auto* columns = new QHBoxLayout(tab);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);

  for (QWidget* w : {b.Caption("TrackBarNatCount"), b.Control("TrackBarNatCount"), b.Scale("TrackBarNatCount"),
                     b.Control("CheckBoxNonfantasyMode"), b.Control("CheckBoxWorldIsExplored"),
                     b.Control("CheckBoxGetConquistador")}) {
    left->addWidget(w);
  }
  left->addWidget(BuildMajors(b, std::move(selectMajors)));
  left->addWidget(BuildDynamism(b));
  left->addStretch(1);
  right->addWidget(BuildRelations(b));
  right->addWidget(BuildLocations(b));
  right->addStretch(1);
  return tab;
}

}  // namespace tarvex::ui
