// "Nations (advanced)": majors' advantage, starting size, army, navy, funds,
// stability, technology and fortresses.
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "tabs.h"

namespace tarvex::ui {
namespace {

// A group of an "Equal" and an "Individual" button over the slider that
// "Equal" shows.
QGroupBox* EqualOrIndividual(const SettingBinder& b, const char* group, const char* title, const char* hint,
                             const char* equal, const char* individual, const char* slider) {
  // Rows run top to bottom: the two buttons side by side, then the slider's caption if the binder
  // has one, then the slider and its scale, each across both columns. line counts the rows, so a
  // missing caption leaves no empty row.
  QGroupBox* box = NamedGroup(group, title, hint);
  auto* layout = new QGridLayout(box);
  layout->addWidget(b.Control(equal), 0, 0);
  layout->addWidget(b.Control(individual), 0, 1);
  int line = 1;
  if (QWidget* caption = b.Caption(slider)) layout->addWidget(caption, line++, 0, 1, 2);
  layout->addWidget(b.Control(slider), line++, 0, 1, 2);
  layout->addWidget(b.Scale(slider), line, 0, 1, 2);
  return box;
}

}  // namespace

QWidget* BuildAdvancedTab(SettingBinder& b) {
  // The binder builds this tab's controls first; every Caption, Control and Scale call below
  // fetches one of them by name.
  b.BuildTab(SettingsTab::NationsAdvanced);
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetNationsAdvanced");
  auto* grid = new QGridLayout(tab);

  // A column in cell (0,0): the majors' advantage slider with its caption and scale, then the
  // nation specifics box.
  auto* top = new QVBoxLayout;
  for (QWidget* w : {b.Caption("TrackBarMajorAdvantage"), b.Control("TrackBarMajorAdvantage"),
                     b.Scale("TrackBarMajorAdvantage"), b.Control("CheckBoxNationSpecifics")}) {
    top->addWidget(w);
  }
  grid->addLayout(top, 0, 0);

  QGroupBox* size = NamedGroup(
      "GroupBox1", "Accelerated Start",
      "How many cities nations gets on start (only if possible, adjacent neutral provinces are used)");
  // Equal size sits on row 0 beside the province count box it shows. Individual size sits on row 1
  // beside Double size, which spans the last two columns.
  auto* sizeLayout = new QGridLayout(size);
  sizeLayout->addWidget(b.Control("RadioButtonStartSizeEqual"), 0, 0);
  sizeLayout->addWidget(b.Caption("SpinEditStartingSize"), 0, 1);
  sizeLayout->addWidget(b.Control("SpinEditStartingSize"), 0, 2);
  sizeLayout->addWidget(b.Control("RadioButtonStartSizeIndiv"), 1, 0);
  sizeLayout->addWidget(b.Control("CheckBoxDoubleSize"), 1, 1, 1, 2);
  grid->addWidget(size, 0, 1);

  // Army and navy fill row 1, and funds and technology group fill row 2, left then right.
  grid->addWidget(EqualOrIndividual(b, "GroupBox2", "Starting Army", "How strong army the nations get on start.",
                                    "RadioButtonStartArmyEqual", "RadioButtonStartArmyIndiv", "TrackBarStartArmy"),
                  1, 0);
  grid->addWidget(EqualOrIndividual(b, "GroupBox3", "Starting Navy",
                                    "How strong navy the nations get on start (only nations with Port specific).",
                                    "RadioButtonStartNavyEqual", "RadioButtonStartNavyIndiv", "TrackBarStartNavy"),
                  1, 1);
  grid->addWidget(EqualOrIndividual(b, "GroupBox4", "Starting Funds", "How many ducats the nations get on start.",
                                    "RadioButtonStartFundsEqual", "RadioButtonStartFundsIndiv", "TrackBarStartFunds"),
                  2, 0);
  grid->addWidget(EqualOrIndividual(b, "GroupBox6", "Technology Group", "This option affects research speed of nations.",
                                    "RadioButtonEqualTechGroup", "RadioButtonIndivTechGroup", "TrackBarTechGroup"),
                  2, 1);

  auto* bottom = new QVBoxLayout;
  for (const char* name : {"CheckBoxStartStabil", "CheckBoxStartTech", "CheckBoxBigFotresses"}) {
    bottom->addWidget(b.Control(name));
  }
  // The three remaining boxes stack on row 3 across both columns.
  grid->addLayout(bottom, 3, 0, 1, 2);
  // Row 4 stays empty and takes all spare height, so the rows above keep their size at the top of
  // the tab.
  grid->setRowStretch(4, 1);
  return tab;
}

}  // namespace tarvex::ui
