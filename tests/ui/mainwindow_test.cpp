// The main window driven as a user drives it: controls found by name, changed
// by clicks, typing and focus changes; what reaches the settings, what is
// shown, the hints, the menus and the boxes.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "main/formgener.h"
#include "gamefolder.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TempDir;
using testing::TestSession;
using ui::FormGener;

// The small world loaded as start-up loads it, and the main window on it.
using Settings = std::vector<std::pair<std::string, std::string>>;

struct Window {
  explicit Window(const Settings& settings = {}) : t(folder.Dir()) {
    for (const auto& [key, value] : settings) t->OverrideSetting(key, value);
    LoadSettings(*t, true);
    form = std::make_unique<FormGener>(*t);
    form->ShowSettings();
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Brings the tab that holds the widget to the front, as a user would.
  QWidget* Reveal(const char* name) const {
    auto* widget = Find<QWidget>(name);
    auto* pages = form->findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->isAncestorOf(widget)) pages->setCurrentIndex(i);
    }
    return widget;
  }
  template <typename T>
  T* Find(const char* name) const {
    T* widget = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
  void Click(const char* name) const {
    Reveal(name);
    auto* button = Find<QAbstractButton>(name);
    // On the box itself: a check box takes clicks on its box and caption only.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  TGenSettings& s() { return t.settings(); }

  GameFolder folder;
  TestSession t;
  std::unique_ptr<FormGener> form;
};

TEST(MainWindow, EveryControlCarriesItsNameCaptionAndHint) {
  Window w;
  struct Control {
    const char* name;
    const char* caption;  // nullptr: not checked
    const char* hintStart;
  };
  const Control controls[] = {
      {"CheckBoxRandomClimate", "Random Climate", "If enabled the climate in provinces"},
      {"CheckBoxClimateAffectsSeas", "Climate affects seas", "If enabled the climate you set"},
      {"CheckBoxUseGalleysAnywhere", "Use galleys in all seas", "If enabled the galleys"},
      {"CheckBoxRandomTerain", "Random Terrain", "If enabled the terrain"},
      {"CheckBoxChangeEurope", "Don't change Europe / Mediterranean", "If enabled the provinces in Europe"},
      {"CheckBoxChangeAsia", "Don't change Asia", "If enabled the provinces in Asia"},
      {"CheckBoxRandomNativToler", "Random native aggressivness", "If enabled the aggresivnes"},
      {"CheckBoxRandomGoods", "Random Goods", "If enabled the trade goods"},
      {"CheckBoxFCoTTrade", "Force CoT to 'trade' nation", "If enabled nations with CoT specific"},
      {"CheckBoxRandomizeGoodsValues", "Randomize prices", "If enabled the basic prices"},
      {"CheckBoxNonfantasyMode", "Don't use FANTASIA mode", "If enabled generated scenario"},
      {"CheckBoxGetConquistador", "Free Conquistador / Explorer on start", "If enabled each nation gets"},
      {"RadioButtonSpecifiedMajors", "Specified", "If enabled, the major nations are specified"},
      {"RadioButtonHistRelations", "Historical", "If enabled the relations between nations correspond"},
      {"CheckBoxRandomizeUnknownsOnly", "Randomize 'unknown' nations only", "If enabled only nations with Unknown"},
      {"RadioButtonStartSizeIndiv", "Individual size", "If enabled nation starting size corresponds"},
      {"CheckBoxDoubleSize", "Double size", "If enabled all individual starting sizes"},
      {"CheckBoxBigFotresses", "Big Fotresses", "If enabled each staring province"},
      {"CheckBoxUseProtestant", "Use advanced religions on start / no relig. events", "If enabled  protestant"},
      {"CheckBoxAIChangesReligion", "AI can change religion", "If disabled AI never changes religion"},
      {"SpeedButton1", "Run!", "Press to generate scenario according your settings."},
  };
  for (const Control& c : controls) {
    auto* button = w.Find<QAbstractButton>(c.name);
    if (button == nullptr) continue;
    EXPECT_EQ(button->text().toStdString(), c.caption) << c.name;
    EXPECT_TRUE(button->toolTip().startsWith(QString::fromUtf8(c.hintStart))) << c.name;
  }
  for (const char* name : {"PageControl1", "TabSheetMap", "TabSheetTrade", "TabSheetNations",
                           "TabSheetNationsAdvanced", "TabSheetReligion", "ProgressBarGener", "GroupBoxGoods",
                           "GroupBoxCoT", "GroupBoxTaxation", "GroupBoxGoodsValues", "GroupBox5",
                           "GroupBoxDynamism", "GroupBox8", "GroupBox7", "GroupBox1", "GroupBox2", "GroupBox3",
                           "GroupBox4", "GroupBox6", "EditMajors", "SpeedButtonMajorsMap", "SpinEditCoTCount",
                           "SpinEditMajorCount", "SpinEditStartingSize", "TrackBarPagan"}) {
    w.Find<QWidget>(name);
  }
  EXPECT_EQ(w.form->windowTitle(), "Tarvex Scenario Generator");
  const QStringList tabs = {"Provinces", "Economy", "Nations (basic)", "Nations (advanced)", "Religion"};
  auto* pages = w.Find<QTabWidget>("PageControl1");
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(pages->tabText(i), tabs[i]);
}

// Each slider shows its field and stores what the user sets, with its scale.
TEST(MainWindow, SlidersShowAndStoreTheirFields) {
  Window w;
  struct Slider {
    const char* name;
    const char* key;
    int item;
    int minimum, maximum;
    int scale;
  };
  const Slider sliders[] = {
      {"TrackBarTemperature", "Temperature", -1, -4, 4, 1},
      {"TrackBarDiversity", "Diversity", -1, -4, 4, 1},
      {"TrackBarNativCombat", "NativCombatModif", -1, -5, 5, 1},
      {"TrackBarGoldMines", "GoodsProb", 4, 0, 105, 1},
      {"TrackBarTaxValue", "TaxValue", -1, 1, 5, 1},
      {"TrackBarRelations", "NationRelationModif", -1, -100, 100, 1},
      {"TrackBarBadBoy", "BadBoy", -1, 0, 20, 1},
      {"TrackBarDynamism", "CommonNationDynamism", -1, 1, 6, 100},
      {"TrackBarMajorAdvantage", "MajorAdvantage", -1, -50, 100, 1},
      {"TrackBarStartFunds", "StartingFunds", -1, 0, 4000, 1},
      {"TrackBarTechGroup", "CommonTechGroup", -1, 1, 4, 1},
      {"TrackBarReligDispersity", "ReligDispersity", -1, 1, 20, 1},
  };
  for (const Slider& s : sliders) {
    SCOPED_TRACE(s.name);
    auto* slider = w.Find<QSlider>(s.name);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), s.minimum);
    EXPECT_EQ(slider->maximum(), s.maximum);
    slider->setFocus();
    slider->setValue(s.minimum);
    QTest::keyClick(slider, Qt::Key_Right);
    const auto stored = s.item < 0 ? GetSettingNumber(w.s(), s.key)
                                   : GetSettingItem(w.s(), s.key, static_cast<std::size_t>(s.item));
    EXPECT_EQ(stored, (s.minimum + 1) * s.scale);
  }
}

TEST(MainWindow, CheckBoxesShowAndHideWhatDependsOnThem) {
  Window w;
  w.Click("CheckBoxRandomClimate");
  EXPECT_FALSE(w.s().IsRandomClimate);
  for (const char* name : {"TrackBarTemperature", "TrackBarHumidity", "CheckBoxClimateAffectsSeas"}) {
    EXPECT_FALSE(w.Shown(name)) << name;
  }
  w.s().Temperature = 3;
  w.Click("CheckBoxRandomClimate");
  EXPECT_TRUE(w.s().IsRandomClimate);
  for (const char* name : {"TrackBarTemperature", "TrackBarHumidity", "CheckBoxClimateAffectsSeas"}) {
    EXPECT_TRUE(w.Shown(name)) << name;
  }
  EXPECT_EQ(w.s().Temperature, 3);  // hiding never resets a setting

  const bool manpower = w.s().IsRandomManpower;
  w.Click("CheckBoxRandomManpower");
  EXPECT_EQ(w.s().IsRandomManpower, !manpower);
  EXPECT_EQ(w.Shown("TrackBarManpower"), !manpower);

  // Fantasy mode is stored inverted and trades the dynamism group for the
  // conquistador box.
  const bool fantasy = w.s().FantasyMode;
  w.Click("CheckBoxNonfantasyMode");
  EXPECT_EQ(w.s().FantasyMode, !fantasy);
  EXPECT_EQ(w.Shown("GroupBoxDynamism"), fantasy);
  EXPECT_EQ(w.Shown("CheckBoxGetConquistador"), !fantasy);
}

TEST(MainWindow, ValueHintsFollowTheSliders) {
  Window w(Settings{{"Temperature", "2"}, {"RandomStartLoc", "3"}, {"StartingArmy", "3"}, {"GoodsProb", "0;0;0;0;104"}});
  EXPECT_EQ(w.Find<QSlider>("TrackBarTemperature")->toolTip(),
            "Temperature of the world: left = cold (snow), righ = warm (tropical): 2");
  EXPECT_EQ(w.Find<QSlider>("TrackBarGoldMines")->toolTip(), "How many provinces will get gold mine: 99");
  EXPECT_EQ(w.Find<QSlider>("TrackBarRandomStartLoc")->toolTip(),
            "Starting provinces are slightly randomized, distance = 4");
  auto* startLoc = w.Find<QSlider>("TrackBarRandomStartLoc");
  startLoc->setValue(4);
  EXPECT_EQ(startLoc->toolTip(), "Starting provinces are slightly randomized, average distance from orig. loc. = 8");
  startLoc->setValue(0);
  EXPECT_EQ(startLoc->toolTip(), "Starting provinces are historical");
  EXPECT_FALSE(w.Find<QWidget>("CheckBoxFMajorCoastal")->isEnabled());
  EXPECT_TRUE(w.Shown("CheckBoxFMajorCoastal"));  // disabled, not hidden
  const QString army = w.Find<QSlider>("TrackBarStartArmy")->toolTip();
  EXPECT_TRUE(army == "How strong army the nations get on start: 4.5" ||
              army == "How strong army the nations get on start: 4,5")
      << army.toStdString();
}

TEST(MainWindow, NationCountReachesAsFarAsNationsWereLoaded) {
  Window w(Settings{{"NationCount", "120"}});
  auto* count = w.Find<QSlider>("TrackBarNatCount");
  EXPECT_EQ(count->maximum(), w.t.world().NationsLoaded);
  EXPECT_EQ(count->value(), w.t.world().NationsLoaded);
  EXPECT_EQ(count->toolTip(), "How many nations is to be generated: " + QString::number(w.t.world().NationsLoaded));
  EXPECT_EQ(w.s().NationCount, 120);
}

TEST(MainWindow, NumberBoxesStoreWhatIsTypedAndClampWhenLeft) {
  Window w(Settings{{"IsRandomCots", "1"}});  // the box shows with random centres of trade
  auto* box = static_cast<ui::SpinEdit*>(w.Reveal("SpinEditCoTCount"));
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());
  box->selectAll();
  QTest::keyClicks(box, "99");
  EXPECT_EQ(w.s().CoTCount, 99);
  w.Find<QWidget>("CheckBoxFCoTMajor")->setFocus();
  EXPECT_EQ(w.s().CoTCount, 30);
  EXPECT_EQ(box->value(), 30);
  // Text that is no number counts as the minimum.
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(w.s().CoTCount, 8);
}

TEST(MainWindow, ReligionSlidersAreBalancedThroughThePaganSlider) {
  Window w(Settings{{"ProvinceCount", "6"}, {"ReligProb", "0;0;200;200;200;51;50;30"}});
  w.s().ProvinceCount = 800;  // the table holds six provinces; the balancing only counts
  auto* catholic = static_cast<QSlider*>(w.Reveal("TrackBarCatholic"));
  catholic->setValue(200);
  EXPECT_EQ(w.s().ReligProb[0], 0);
  EXPECT_EQ(w.s().ReligProb[1], 100);
  EXPECT_EQ(catholic->value(), 100);
  EXPECT_EQ(w.Find<QSlider>("TrackBarPagan")->value(), 0);
  EXPECT_EQ(catholic->toolTip(), "How many provinces is to be catholic: 100");
  catholic->setValue(50);
  EXPECT_EQ(w.s().ReligProb[0], 50);
  EXPECT_EQ(w.Find<QSlider>("TrackBarPagan")->value(), 50);
  EXPECT_FALSE(w.Find<QSlider>("TrackBarPagan")->isEnabled());
}

TEST(MainWindow, StartingSizeIndividualStoresZeroAndDoubleSizeActsOnNations) {
  Window w(Settings{{"StartingCountrySize", "3"}});
  EXPECT_TRUE(w.Find<QRadioButton>("RadioButtonStartSizeEqual")->isChecked());
  EXPECT_FALSE(w.Shown("CheckBoxDoubleSize"));
  w.Click("RadioButtonStartSizeIndiv");
  EXPECT_EQ(w.s().StartingCountrySize, 0);
  EXPECT_TRUE(w.Shown("CheckBoxDoubleSize"));
  EXPECT_FALSE(w.Shown("SpinEditStartingSize"));
  w.Click("RadioButtonStartSizeEqual");
  EXPECT_EQ(w.s().StartingCountrySize, 3);

  w.Click("RadioButtonStartSizeIndiv");
  w.t.world().Nations[1].Size = 7;
  w.Click("CheckBoxDoubleSize");
  EXPECT_TRUE(w.s().IndivSizeDoubled);
  EXPECT_EQ(w.t.world().Nations[1].Size, 10);
  w.Click("CheckBoxDoubleSize");
  EXPECT_FALSE(w.s().IndivSizeDoubled);
  EXPECT_EQ(w.t.world().Nations[1].Size, 5);
}

TEST(MainWindow, ModeTwoAtStartUpHidesReligionButTheCommandShowsIt) {
  Window w(Settings{{"GeneratorMode", "2"}});
  auto* pages = w.Find<QTabWidget>("PageControl1");
  EXPECT_FALSE(pages->isTabVisible(0));
  EXPECT_FALSE(pages->isTabVisible(4));
  EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetNations");
  EXPECT_TRUE(w.Action("Generatescenarioonly1")->isChecked());
  EXPECT_FALSE(w.Action("Generaderandomscenaroi1")->isChecked());
  EXPECT_TRUE(w.Shown("GroupBoxCoT"));
  EXPECT_FALSE(w.Shown("GroupBoxGoods"));

  w.Action("Generatescenarioonly1")->trigger();
  EXPECT_TRUE(pages->isTabVisible(4));
  EXPECT_FALSE(pages->isTabVisible(0));

  // Map only: the question, no copies on No, and the dialog's item hidden.
  w.t.ui.answers = {Button::No};
  w.Action("Generatemaponly1")->trigger();
  EXPECT_EQ(w.s().GeneratorMode, 1);
  ASSERT_EQ(w.t.ui.boxes.size(), 1u);
  EXPECT_EQ(w.t.ui.boxes[0].kind, BoxKind::Confirm);
  EXPECT_FALSE(w.Action("Basicsettings1")->isVisible());
  EXPECT_TRUE(pages->isTabVisible(0));
  EXPECT_FALSE(pages->isTabVisible(2));
  EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetMap");
  w.Action("Generaderandomscenaroi1")->trigger();
  EXPECT_TRUE(w.Action("Basicsettings1")->isVisible());
  EXPECT_EQ(w.s().GeneratorMode, 0);
}

TEST(MainWindow, EditorAndNationStatsMenusSetTheirFlagsAndCheckMarks) {
  Window w;
  w.Action("Enabled1")->trigger();
  EXPECT_TRUE(w.s().EditorEnabled);
  EXPECT_TRUE(w.Action("Enabled1")->isChecked());
  EXPECT_FALSE(w.Action("Disabled1")->isChecked());
  w.Action("Disabled1")->trigger();
  EXPECT_FALSE(w.s().EditorEnabled);
  EXPECT_TRUE(w.Action("Disabled1")->isChecked());

  // The other nations file is read at once.
  auto zud = GameFolder::NationLines();
  zud[1].replace(0, 3, "ZZZ");
  w.folder.WriteLines("Config/TarvexGenerNationsZUD.csv", zud);
  w.Action("UseICGstatistics1")->trigger();
  EXPECT_EQ(w.s().NationStats, 1);
  EXPECT_EQ(w.t.world().Nations[1].Tag, "ZZZ");
  EXPECT_TRUE(w.Action("UseICGstatistics1")->isChecked());
  EXPECT_FALSE(w.Action("Useoriginalstatistics1")->isChecked());
  w.Action("Useoriginalstatistics1")->trigger();
  EXPECT_EQ(w.t.world().Nations[1].Tag, "AAA");
}

TEST(MainWindow, MajorsTextClearsTheMapChoiceOnEveryKeystroke) {
  Window w(Settings{{"IsRandomMajor", "0"}});
  auto* majors = static_cast<QLineEdit*>(w.Reveal("EditMajors"));
  EXPECT_EQ(majors->text(), "AAA;BBB");
  w.t.world().MajorSet.set(2);
  majors->setFocus();
  majors->end(false);
  QTest::keyClick(majors, Qt::Key_Semicolon);
  EXPECT_TRUE(w.t.world().MajorSet.none());
  EXPECT_EQ(w.s().SpecifiedMajors, "AAA;BBB;");
  w.t.world().MajorSet.set(2);
  QTest::keyClick(majors, Qt::Key_Backspace);
  EXPECT_TRUE(w.t.world().MajorSet.none());
  EXPECT_EQ(w.s().SpecifiedMajors, "AAA;BBB");
  // The text is the game's Windows-1252 both ways: 0x80 is the euro sign,
  // which Latin-1 would show as a control character.
  // QTest types ASCII only; a pasted euro sign goes through the same change.
  majors->insert(QString(";%1X").arg(QChar(0x20AC)));
  EXPECT_EQ(w.s().SpecifiedMajors, "AAA;BBB;\x80X");
  w.s().SpecifiedMajors = "\x80\x9CZ";
  w.form->ShowSettings();
  EXPECT_EQ(majors->text(), QString("%1%2Z").arg(QChar(0x20AC)).arg(QChar(0x0153)));
}

TEST(MainWindow, GeneralSettingsStoresOnOkOnly) {
  Window w;
  ui::FormBasic* dialog = w.form->generalSettings();
  dialog->Fill(*w.t);
  EXPECT_EQ(dialog->findChild<QLineEdit*>("EditFilename")->text(), "testworld");
  dialog->findChild<QLineEdit*>("EditFilename")->setText(" my world ");
  dialog->findChild<QLineEdit*>("EditStartYear")->setText("abc");
  dialog->findChild<QLineEdit*>("EditEndYear")->setText("");
  dialog->findChild<QLineEdit*>("EditSeed")->setText("77");
  dialog->Store(*w.t);
  EXPECT_EQ(w.s().ScenarioFileName, " my world ");
  EXPECT_EQ(w.s().StartYear, 1492);
  EXPECT_EQ(w.s().EndYear, 1792);
  EXPECT_EQ(w.t->FixedSeed, 77u);
  // A seed no run can use keeps OK from being pressed.
  dialog->findChild<QLineEdit*>("EditSeed")->setText("4294967296");
  EXPECT_FALSE(dialog->findChild<QPushButton*>("BitBtn1")->isEnabled());
  dialog->findChild<QLineEdit*>("EditSeed")->setText("");
  EXPECT_TRUE(dialog->findChild<QPushButton*>("BitBtn1")->isEnabled());
  dialog->Store(*w.t);
  EXPECT_FALSE(w.t->FixedSeed.has_value());
}

TEST(MainWindow, BackupAndRestoreScenarioThroughTheChosenFolder) {
  Window w;
  TempDir saved("tarvex-saved");
  QString chosen;
  w.form->SetChoosers({[&](const QString&, bool) { return chosen; }, nullptr});
  w.folder.Write("Scenarios/Random.eug", "random");
  chosen = QString::fromStdString(saved.path().string());
  w.Action("Backupscenaio1")->trigger();  // no testworld.eug: Random.eug goes
  EXPECT_TRUE(std::filesystem::exists(saved.path() / "Random.eug"));
  EXPECT_TRUE(std::filesystem::exists(saved.path() / "Goods.csv"));
  EXPECT_TRUE(w.t.ui.Errors().empty());

  // A folder without any scenario: the error, and DB\ as it was.
  TempDir empty("tarvex-empty");
  chosen = QString::fromStdString(empty.path().string());
  w.Action("Restorescenario1")->trigger();
  EXPECT_EQ(w.t.ui.Errors(), std::vector<std::string>{"No scenario found in: " + empty.path().string()});
  // A cancelled chooser does nothing.
  chosen.clear();
  w.t.ui.Clear();
  w.Action("Restorescenario1")->trigger();
  EXPECT_TRUE(w.t.ui.boxes.empty());
}

TEST(MainWindow, PresetSavedAndLoadedGivesTheSameControls) {
  Window w;
  TempDir presets("tarvex-presets");
  const QString file = QString::fromStdString((presets.path() / "preset.csv").string());
  w.form->SetChoosers({nullptr, [&](const QString&, bool) { return file; }});
  static_cast<QSlider*>(w.Reveal("TrackBarTemperature"))->setValue(-3);
  w.Click("CheckBoxRandomClimate");
  w.Action("SaveSettingsAs1")->trigger();

  Window other;
  other.form->SetChoosers({nullptr, [&](const QString&, bool) { return file; }});
  other.Action("LoadSettings1")->trigger();
  EXPECT_TRUE(other.t.ui.Errors().empty());
  EXPECT_EQ(other.Find<QSlider>("TrackBarTemperature")->value(), -3);
  EXPECT_FALSE(other.Find<QCheckBox>("CheckBoxRandomClimate")->isChecked());
  EXPECT_FALSE(other.Shown("TrackBarTemperature"));
  for (const SettingKey& key : SettingKeys()) {
    EXPECT_EQ(FormatSettingValue(key, other.s()), FormatSettingValue(key, w.s())) << key.name;
  }
}

TEST(MainWindow, RunShowsItsSeedAndOkInTheClosingQuestionEndsTheProgram) {
  Window w(Settings{{"GeneratorMode", "1"}});
  w.t->FixedSeed = 4242;
  w.t.ui.answers = {Button::Cancel};
  w.Click("SpeedButton1");
  EXPECT_EQ(w.Find<QLabel>("LabelSeed")->text(), "Seed: 4242");
  EXPECT_TRUE(w.form->isVisible());  // Cancel: the window stays
  EXPECT_EQ(w.t.ui.progress.back(), 0);
  w.t.ui.answers = {Button::Ok};
  w.Click("SpeedButton1");
  EXPECT_FALSE(w.form->isVisible());
}

TEST(MainWindow, RestoreOrigFilesQuitsOnlyAfterEveryFileCameBack) {
  Window w;
  w.Action("Restoreorigfiles1")->trigger();  // no backup at all
  EXPECT_EQ(w.t.ui.Errors().size(), 1u);
  EXPECT_TRUE(w.form->isVisible());
  for (const auto& name : testing::kDatabaseFiles) w.folder.Write("Backup/" + name, "backed up");
  w.t.ui.answers = {Button::Ok};
  w.Action("Restoreorigfiles1")->trigger();
  EXPECT_FALSE(w.form->isVisible());
}

}  // namespace
}  // namespace tarvex
