// "Nations (advanced)": majors' advantage, starting size, army, navy, funds,
// stability, technology and fortresses.
#include <QGridLayout>
#include <QGroupBox>
#include <QLocale>
#include <QVBoxLayout>

#include "tabs.h"
#include "windowcommands.h"

namespace tarvex::ui {
namespace {

QGroupBox* Group(const char* name, const char* title, const char* hint) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setObjectName(QString::fromUtf8(name));
  group->setToolTip(QString::fromUtf8(hint));
  return group;
}

struct EqualOrIndividual {
  const char* group;
  const char* title;
  const char* groupHint;
  const char* equalName;
  const char* equalHint;
  const char* individualName;
  const char* individualHint;
  const char* key;
  const char* caption;  // nullptr: none
  SliderSpec slider;
  const char* scale;
};

// A group of two radio buttons, "Equal" showing a slider and "Individual"
// hiding it.
QSlider* AddEqualOrIndividual(SettingBinder& b, QGridLayout* grid, int row, int column, const EqualOrIndividual& e) {
  QGroupBox* group = Group(e.group, e.title, e.groupHint);
  auto* layout = new QGridLayout(group);
  auto [equal, individual] =
      b.RadioPair(e.equalName, "Equal", e.equalHint, e.individualName, "Individual", e.individualHint, e.key, 1);
  QSlider* slider = b.Slider(e.slider);
  QWidget* scale = ScaleLabel(e.scale, e.slider.hintPrefix ? e.slider.hintPrefix : e.slider.staticHint);
  std::vector<QWidget*> shown = {slider, scale};
  layout->addWidget(equal, 0, 0);
  layout->addWidget(individual, 0, 1);
  int line = 1;
  if (e.caption != nullptr) {
    QLabel* caption = SettingBinder::Label(QString::fromUtf8(e.caption));
    layout->addWidget(caption, line++, 0, 1, 2);
    shown.push_back(caption);
  }
  layout->addWidget(slider, line++, 0, 1, 2);
  layout->addWidget(scale, line, 0, 1, 2);
  b.Shows(equal, shown);
  grid->addWidget(group, row, column);
  return slider;
}

}  // namespace

QWidget* BuildAdvancedTab(SettingBinder& b) {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetNationsAdvanced");
  auto* grid = new QGridLayout(tab);

  auto* top = new QVBoxLayout;
  constexpr const char* kAdvantageHint =
      "Majors get bonus (or penalty) in ducats and army (in %) (non-individual mode): ";
  top->addWidget(SettingBinder::Label("Majors Advantage", kAdvantageHint));
  top->addWidget(b.Slider({"TrackBarMajorAdvantage", "MajorAdvantage", -1, -50, 100, 25, kAdvantageHint, nullptr}));
  top->addWidget(ScaleLabel("-50          0           50       100", kAdvantageHint));
  top->addWidget(b.CheckBox("CheckBoxNationSpecifics", "Other nation specifics", "IsNationSpecifics",
                            "If enabled some nations get  'historical' advantage (e.g. Venice: CoT, Port, Luxury) See "
                            "file TarvexGenerNations.csv for details."));
  grid->addLayout(top, 0, 0);

  // Accelerated start: "Individual size" stores 0, "Equal size" the box's value.
  QGroupBox* size = Group("GroupBox1", "Accelerated Start",
                          "How many cities nations gets on start (only if possible, adjacent neutral provinces are "
                          "used)");
  auto* sizeLayout = new QGridLayout(size);
  auto* equalSize = new QRadioButton("Equal size");
  equalSize->setObjectName("RadioButtonStartSizeEqual");
  equalSize->setToolTip("If enabled nation starting size is equal.");
  auto* individualSize = new QRadioButton("Individual size");
  individualSize->setObjectName("RadioButtonStartSizeIndiv");
  individualSize->setToolTip(
      "If enabled nation starting size corresponds historical (scaled down). See file TarvexGenerNations.csv for "
      "details.");
  QLabel* sizeCaption = SettingBinder::Label(
      "Provinces:", "How many cities nations get on start (only if possible, adjacent neutral provinces are used)");
  SpinEdit* sizeBox =
      b.Spin("SpinEditStartingSize", "StartingCountrySize", 1, 5,
             "How many cities nations get on start (only if possible, adjacent neutral provinces are used)");
  QCheckBox* doubleSize = b.CheckBox("CheckBoxDoubleSize", "Double size", "IndivSizeDoubled",
                                     "If enabled all individual starting sizes are doubled.");
  sizeLayout->addWidget(equalSize, 0, 0);
  sizeLayout->addWidget(sizeCaption, 0, 1);
  sizeLayout->addWidget(sizeBox, 0, 2);
  sizeLayout->addWidget(individualSize, 1, 0);
  sizeLayout->addWidget(doubleSize, 1, 1, 1, 2);
  Session& session = b.session();
  auto showSize = [=](bool equal) {
    sizeCaption->setVisible(equal);
    sizeBox->setVisible(equal);
    doubleSize->setVisible(!equal);
  };
  QObject::connect(equalSize, &QRadioButton::toggled, equalSize, [=, &session](bool equal) {
    session.GenSettings.StartingCountrySize = static_cast<std::int8_t>(equal ? sizeBox->value() : 0);
    showSize(equal);
  });
  b.AddShow([=, &session] {
    const bool equal = session.GenSettings.StartingCountrySize > 0;
    const QSignalBlocker blockEqual(equalSize);
    const QSignalBlocker blockIndividual(individualSize);
    equalSize->setChecked(equal);
    individualSize->setChecked(!equal);
    showSize(equal);
  });
  // The box shows the field; the doubling acts on every loaded nation.
  QObject::connect(doubleSize, &QCheckBox::toggled, doubleSize, [&session](bool on) {
    SwitchSizeDoubling(session.world, !on, on);
  });
  grid->addWidget(size, 0, 1);

  const EqualOrIndividual army = {
      "GroupBox2", "Starting Army", "How strong army the nations get on start.", "RadioButtonStartArmyEqual",
      "If enabled nations starting army composition is equal.", "RadioButtonStartArmyIndiv",
      "If enabled nations starting army composition corresponds historical. See TarvexGenerNations.csv for details.",
      "IsNationSpecifArmy", "Army size:",
      SliderSpec{"TrackBarStartArmy", "StartingArmy", -1, 1, 30, 5, nullptr, nullptr}, "  1           15           30         45"};
  QSlider* armySlider = AddEqualOrIndividual(b, grid, 1, 0, army);
  b.SetHint(armySlider, [](int value) {
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    return QStringLiteral("How strong army the nations get on start: ") +
           QString::fromLatin1(ArmyStrength(value, separator != 0 ? separator : '.').c_str());
  });
  AddEqualOrIndividual(
      b, grid, 1, 1,
      {"GroupBox3", "Starting Navy", "How strong navy the nations get on start (only nations with Port specific).",
       "RadioButtonStartNavyEqual", "If enabled nations starting navy composition is equal.",
       "RadioButtonStartNavyIndiv",
       "If enabled nations starting navy composition corresponds historical. See file TarvexGenerNations.csv for "
       "details.",
       "IsNationSpecifNavy", "Navy size:",
       SliderSpec{"TrackBarStartNavy", "StartingNavy", -1, 1, 30, 5, "How strong navy the nations get on start: ",
                  nullptr},
       "  1           10           20         30"});
  AddEqualOrIndividual(
      b, grid, 2, 0,
      {"GroupBox4", "Starting Funds", "How many ducats the nations get on start.", "RadioButtonStartFundsEqual",
       "If enabled nations starting funds are equal.", "RadioButtonStartFundsIndiv",
       "If enabled nations starting funds correspond historical. See file TarvexGenerNations.csv for details.",
       "IsNationSpecifGold", nullptr,
       SliderSpec{"TrackBarStartFunds", "StartingFunds", -1, 0, 4000, 500,
                  "How many ducats the nations get on start: ", nullptr},
       "  0                     2000                 4000"});
  AddEqualOrIndividual(
      b, grid, 2, 1,
      {"GroupBox6", "Technology Group", "This option affects research speed of nations.", "RadioButtonEqualTechGroup",
       "If enabled nations technology group is equal.", "RadioButtonIndivTechGroup",
       "If enabled nations technology group corresponds historical. See file TarvexGenerNations.csv for details.",
       "IsNationSpecifTechGroup", nullptr,
       SliderSpec{"TrackBarTechGroup", "CommonTechGroup", -1, 1, 4, 1, nullptr,
                  "This option affects research speed of nations."},
       "Exotic          Muslim       Orthodox        Latin "});

  auto* bottom = new QVBoxLayout;
  bottom->addWidget(b.CheckBox("CheckBoxStartStabil", "Individual Starting Stability", "IsNationSpecifStabil",
                               "If enabled nations starting stability corresponds historical. See file "
                               "TarvexGenerNations.csv for details."));
  bottom->addWidget(b.CheckBox("CheckBoxStartTech", "Individual Starting Technology", "IsNationSpecifTech",
                               "If enabled nations starting technology corresponds historical. See file "
                               "TarvexGenerNations.csv for details."));
  bottom->addWidget(b.CheckBox("CheckBoxBigFotresses", "Big Fotresses", "BigFortresses",
                               "If enabled each staring province have at least small fortress (prevents early "
                               "conquest)"));
  grid->addLayout(bottom, 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
  return tab;
}

}  // namespace tarvex::ui
