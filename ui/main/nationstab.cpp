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
#include "windowcommands.h"

namespace tarvex::ui {
namespace {

QGroupBox* Group(const char* name, const char* title, const char* hint = nullptr) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setObjectName(QString::fromUtf8(name));
  if (hint != nullptr) group->setToolTip(QString::fromUtf8(hint));
  return group;
}

void BuildMajors(SettingBinder& b, QGroupBox* group, std::function<void()> selectMajors) {
  auto* layout = new QGridLayout(group);
  auto [random, specified] = b.RadioPair("RadioButtonRandomMajors", "Random",
                                         "If enabled, the major nations are to be chosen at random.",
                                         "RadioButtonSpecifiedMajors", "Specified",
                                         "If enabled, the major nations are specified by you.", "IsRandomMajor", 0);
  QLabel* countCaption = SettingBinder::Label("Major count:", "How many major nations is to be generated.");
  SpinEdit* count = b.Spin("SpinEditMajorCount", "MajorCount", 1, 8, "How many major nations is to be generated.");
  auto* majors = new QLineEdit;
  majors->setObjectName("EditMajors");
  majors->setToolTip(
      "Which major nations are to be generated (semicolon separated list of nation tags).");
  auto* pick = new QToolButton;
  pick->setObjectName("SpeedButtonMajorsMap");
  pick->setToolTip("Press to select majors (advanced mode)");
  pick->setText(QString::fromUtf8("\u2026"));
  pick->setIcon(pick->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  // Without the map editor there is nothing to choose on.
  pick->setEnabled(static_cast<bool>(selectMajors));
  if (selectMajors) QObject::connect(pick, &QToolButton::clicked, pick, [selectMajors] { selectMajors(); });

  Session& session = b.session();
  b.AddShow([majors, &session] {
    const QSignalBlocker block(majors);
    majors->setText(FromGameText(session.GenSettings.SpecifiedMajors));
  });
  // Every change of the text drops the majors chosen on the map, and the run
  // matches the tags again.
  QObject::connect(majors, &QLineEdit::textChanged, majors, [&session](const QString& text) {
    session.world.MajorSet.reset();
    session.GenSettings.SpecifiedMajors = ToGameText(text);
  });

  layout->addWidget(random, 0, 0);
  layout->addWidget(countCaption, 0, 1);
  layout->addWidget(count, 0, 2);
  layout->addWidget(specified, 1, 0);
  layout->addWidget(majors, 1, 1);
  layout->addWidget(pick, 1, 2);
  b.Shows(random, {countCaption, count});
  b.Shows(random, {majors, pick}, false);
}

}  // namespace

QWidget* BuildNationsTab(SettingBinder& b, std::function<void()> selectMajors) {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetNations");
  auto* columns = new QHBoxLayout(tab);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);

  constexpr const char* kCountHint = "How many nations is to be generated: ";
  left->addWidget(SettingBinder::Label("Nations Count", kCountHint));
  QSlider* count = b.Slider({"TrackBarNatCount", "NationCount", -1, 1, 90, 10, kCountHint, nullptr});
  left->addWidget(count);
  left->addWidget(ScaleLabel("  1              20              40             60               80    ", kCountHint));
  // The slider reaches as far as nations were loaded; the field keeps its
  // value until the slider moves.
  Session& session = b.session();
  b.AddShowStep([count, &session, &b] {
    const QSignalBlocker block(count);
    if (session.world.NationsLoaded >= 1) count->setMaximum(session.world.NationsLoaded);
    count->setValue(session.GenSettings.NationCount);
    b.RefreshHint(count);
  });

  QCheckBox* nonFantasy = b.InvertedCheckBox(
      "CheckBoxNonfantasyMode", "Don't use FANTASIA mode", "FantasyMode",
      "If enabled generated scenario doesn't use 'fantasy' flag, the rules are just like in the Grand Capaign (harder "
      "colonization, all restrictions enabled).");
  left->addWidget(nonFantasy);
  left->addWidget(b.CheckBox("CheckBoxWorldIsExplored", "Explored world", "WorldIsExplored",
                             "If enabled the whole map will be visible on start (for major nations only)."));
  QCheckBox* conquistador = b.CheckBox(
      "CheckBoxGetConquistador", "Free Conquistador / Explorer on start", "GetConquistador",
      "If enabled each nation gets conquisator and explorer on start => easier colonization.");
  left->addWidget(conquistador);

  QGroupBox* majors = Group("GroupBox5", "Major Nations",
                            "Major nations are to be chosen at random or they are specified by you.");
  BuildMajors(b, majors, std::move(selectMajors));
  left->addWidget(majors);

  constexpr const char* kDynamismHint =
      "How many colonists nations gets per year (non-fantasy mode, without religion and shipyard bonus)";
  QGroupBox* dynamism = Group("GroupBoxDynamism", "Colonial Dynamism", kDynamismHint);
  auto* dynamismLayout = new QGridLayout(dynamism);
  auto [equalDynamism, individualDynamism] = b.RadioPair(
      "RadioButtonEqualDynamism", "Equal", "If enabled nations colon. dynamism is equal.", "RadioButtonIndivDynamism",
      "Individual",
      "If enabled nations colon. dynamism corresponds historical (scaled down). See file TarvexGenerNations.csv for "
      "details.",
      "IsNationSpecifDynamism", 1);
  QSlider* dynamismSlider =
      b.Slider({"TrackBarDynamism", "CommonNationDynamism", -1, 1, 6, 1, nullptr, kDynamismHint, 100});
  QWidget* dynamismScale = ScaleLabel("1     2     3      4     5     6 ", kDynamismHint);
  dynamismLayout->addWidget(equalDynamism, 0, 0);
  dynamismLayout->addWidget(dynamismSlider, 0, 1);
  dynamismLayout->addWidget(individualDynamism, 1, 0);
  dynamismLayout->addWidget(dynamismScale, 1, 1);
  dynamismLayout->addWidget(b.CheckBox("CheckBoxRandomDynamism", "Randomize dynamism", "RandomizeDynamism",
                                       "If enabled colon. dynamism randomly changes during progress of game."),
                            2, 0, 1, 2);
  b.Shows(equalDynamism, {dynamismSlider, dynamismScale});
  left->addWidget(dynamism);
  left->addStretch(1);
  b.Shows(nonFantasy, {dynamism});
  b.Shows(nonFantasy, {conquistador}, false);

  // Relations: three buttons, two flags.
  QGroupBox* relations = Group("GroupBox8", "Diplomatic relations", "What relations are between nations on start.");
  auto* relationsLayout = new QGridLayout(relations);
  struct RelationButton {
    const char* name;
    const char* caption;
    const char* hint;
    bool historical;
    bool random;
  };
  const RelationButton kRelations[] = {
      {"RadioButtonHistRelations", "Historical", "If enabled the relations between nations correspond historical.",
       true, false},
      {"RadioButtonRandomRelations", "Random", "If enabled the relations between nations are random.", false, true},
      {"RadioButtonEqualRelations", "Equal", "If enabled the relations between nations are equal on start.", false,
       false},
  };
  constexpr const char* kRelationHint = "left => bad relations, right => good relations: ";
  QSlider* relationSlider =
      b.Slider({"TrackBarRelations", "NationRelationModif", -1, -100, 100, 50, kRelationHint, nullptr});
  QWidget* relationScale = ScaleLabel("-100          -50             0             50         100", kRelationHint);
  std::vector<QRadioButton*> buttons;
  int column = 0;
  for (const RelationButton& r : kRelations) {
    auto* button = new QRadioButton(QString::fromUtf8(r.caption));
    button->setObjectName(QString::fromUtf8(r.name));
    button->setToolTip(QString::fromUtf8(r.hint));
    relationsLayout->addWidget(button, 0, column++);
    buttons.push_back(button);
    const bool historical = r.historical;
    const bool random = r.random;
    QObject::connect(button, &QRadioButton::toggled, button,
                     [&session, historical, random, relationSlider, relationScale](bool checked) {
                       if (!checked) return;
                       session.GenSettings.UseHistDiplMatrix = historical;
                       session.GenSettings.RandomRelations = random;
                       relationSlider->setVisible(!historical);
                       relationScale->setVisible(!historical);
                     });
  }
  b.AddShow([buttons, &session, relationSlider, relationScale] {
    const TGenSettings& s = session.GenSettings;
    const int checked = s.UseHistDiplMatrix ? 0 : (s.RandomRelations ? 1 : 2);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const QSignalBlocker block(buttons[i]);
      buttons[i]->setChecked(static_cast<int>(i) == checked);
    }
    relationSlider->setVisible(checked != 0);
    relationScale->setVisible(checked != 0);
  });
  relationsLayout->addWidget(relationSlider, 1, 0, 1, 3);
  relationsLayout->addWidget(relationScale, 2, 0, 1, 3);
  constexpr const char* kBadBoyHint = "BadBoy value = ";
  relationsLayout->addWidget(SettingBinder::Label("Starting BadBoy", kBadBoyHint), 3, 0, 1, 3);
  relationsLayout->addWidget(b.Slider({"TrackBarBadBoy", "BadBoy", -1, 0, 20, 2, kBadBoyHint, nullptr}), 4, 0, 1, 3);
  relationsLayout->addWidget(ScaleLabel("0     3     7    11   15   20  ", kBadBoyHint), 5, 0, 1, 3);
  right->addWidget(relations);

  QGroupBox* locations = Group("GroupBox7", "Starting Locations");
  auto* locationsLayout = new QVBoxLayout(locations);
  QSlider* startLoc = b.Slider({"TrackBarRandomStartLoc", "RandomStartLoc", -1, 0, 6, 1, nullptr, nullptr});
  locationsLayout->addWidget(startLoc);
  locationsLayout->addWidget(ScaleWords({"Historical", "Slightly randomized", "Random"}));
  const std::vector<QCheckBox*> placement = {
      b.CheckBox("CheckBoxFMajorCoastal", "Force major nations to coastal", "ForceMajortoCoast",
                 "If enabled each major nation starts in coastal province."),
      b.CheckBox("CheckBoxFNavalCoastal", "Force 'naval' nations to coastal", "ForceNavaltoCoast",
                 "If enabled nations with Port specific (e.g Portugal, England ...) start in coastal province."),
      b.CheckBox("CheckBoxDontMoveEurNat", "Don't move Europe / Mediterran. nations", "DontMoveEuroNations",
                 "If enabled the nations from  Europe, Near East and  North Africa start in historical provinces."),
      b.CheckBox("CheckBoxRandomizeUnknownsOnly", "Randomize 'unknown' nations only", "RandomizeUnknownsOnly",
                 "If enabled only nations with Unknown specific (e.g. Aztecs, Incas, Iroques and Bantus) are "
                 "randomized (see file TarvexGenerNations.csv)."),
  };
  for (QCheckBox* box : placement) locationsLayout->addWidget(box);
  // A value above 0 enables the placement options; they stay visible.
  auto enablePlacement = [placement](int value) {
    for (QCheckBox* box : placement) box->setEnabled(value > 0);
  };
  b.SetHint(startLoc, [](int value) { return QString::fromUtf8(StartLocationHint(value, false).c_str()); });
  QObject::connect(startLoc, &QSlider::valueChanged, startLoc, enablePlacement);
  b.AddShowStep([startLoc, enablePlacement] {
    enablePlacement(startLoc->value());
    startLoc->setToolTip(QString::fromUtf8(StartLocationHint(startLoc->value(), true).c_str()));
  });
  right->addWidget(locations);
  right->addStretch(1);
  return tab;
}

}  // namespace tarvex::ui
