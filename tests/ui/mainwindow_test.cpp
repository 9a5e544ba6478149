// The main window driven as a user drives it: controls found by name, changed
// by clicks, typing and focus changes; what reaches the settings, what is
// shown, the hints, the menus and the boxes.
#include <fstream>
#include <map>
#include <iterator>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QLocale>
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
#include "controldeclarations.h"
#include "main/folderchooser.h"
#include "main/spinedit.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TempDir;
using testing::TestSession;
using ui::ControlDeclaration;
using ui::ControlKind;
using ui::FormGener;

// The small world loaded as start-up loads it, and the main window on it.
using Settings = std::vector<std::pair<std::string, std::string>>;

// The members are built in declaration order, so `folder` already exists when `t` is handed its
// directory. Moving `folder` below `t` would give the session a path that is not yet built.
struct Window {
  // Each override reaches the session before LoadSettings runs and before the form first shows the
  // settings, so the window opens already showing the overridden values.
  explicit Window(const Settings& settings = {}) : t(folder.Dir()) {
    for (const auto& [key, value] : settings) t->OverrideSetting(key, value);
    LoadSettings(*t, true);
    form = std::make_unique<FormGener>(*t);
    form->ShowSettings();
    form->show();
    form->activateWindow();
    // Tests that type keys or move the focus need an active window. A wait that times out is
    // recorded as a failure, but construction still finishes.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Brings the tab that holds the widget to the front, as a user would.
  QWidget* Reveal(const char* name) const {
    // When the name is missing, Find has already reported the failure. isAncestorOf then finds no
    // page, and the current tab stays as it was.
    auto* widget = Find<QWidget>(name);
    auto* pages = form->findChild<QTabWidget*>("PageControl1");
    // Every page is checked, not just up to the first match. A widget lies under at most one page,
    // so at most one index is set, and a widget outside the tab widget changes nothing.
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->isAncestorOf(widget)) pages->setCurrentIndex(i);
    }
    return widget;
  }
  template <typename T>
  T* Find(const char* name) const {
    // findChild searches all descendants, not only direct children, so widgets nested in group
    // boxes and tab pages are found by name alone.
    T* widget = form->findChild<T*>(QString::fromUtf8(name));
    // A missing widget is reported as a failure that carries its name, and nullptr is still
    // returned, so the test goes on to its next check.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  // isHidden reads the widget's own hidden flag. It ignores whether its tab page is in front, so a
  // control on a page behind another still counts as shown.
  bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
  void Click(const char* name) const {
    // The page holding the button is brought forward first, as a user would have to do before
    // clicking it.
    Reveal(name);
    auto* button = Find<QAbstractButton>(name);
    // On the box itself: a check box takes clicks on its box and caption only.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // This is the session's own settings object, the one the form writes to, so tests read each
  // change as soon as a control makes it.
  TGenSettings& s() { return t.settings(); }

  GameFolder folder;
  TestSession t;
  std::unique_ptr<FormGener> form;
};

// A complete settings file holding `settings`.
void WritePreset(const std::filesystem::path& path, const TGenSettings& settings) {
  // The heading line comes first, then one line per known key as name;value. Every line ends with
  // CR LF, which the settings reader expects.
  std::string text = "Key;Value;Comment\r\n";
  for (const SettingKey& key : SettingKeys()) text += key.name + ";" + FormatSettingValue(key, settings) + "\r\n";
  // Binary mode writes the CR LFs unchanged. The temporary stream is flushed and closed at the end
  // of the statement, before any load reads the file.
  std::ofstream(path, std::ios::binary) << text;
}

// The value of a number key (or item) as a settings file holds it.
std::int64_t SavedNumber(const std::filesystem::path& path, const char* key, int item) {
  // The whole file is read, and only the one key is parsed into fresh settings, so other keys in
  // the file cannot affect the result.
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TGenSettings read;
  EXPECT_TRUE(ReadSettingKey(*FindSettingKeyInfo(key), text, read)) << key;
  // An item below zero means the key is one number; otherwise it is the index of an entry in a
  // list key such as GoodsProb.
  const auto value = item < 0 ? GetSettingNumber(read, key) : GetSettingItem(read, key, static_cast<std::size_t>(item));
  // A key that cannot be read comes back as -9999, a value no control stores, so the comparison
  // fails visibly instead of matching a default.
  return value.value_or(-9999);
}

std::string SavedText(const std::filesystem::path& path, const char* key) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TGenSettings read;
  // The result of the read is not checked here; a missing key gives an empty string.
  ReadSettingKey(*FindSettingKeyInfo(key), text, read);
  return GetSettingText(read, key).value_or("");
}

TEST(MainWindow, EveryControlCarriesItsNameCaptionAndHint) {
  Window w;
  struct Control {
    const char* name;
    const char* caption;  // nullptr: not checked
    const char* hintStart;
  };
  // Only the start of each hint is compared, so longer hint texts can change without breaking this
  // test; captions are compared in full.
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
    // A missing control has already been reported by Find; skipping it lets the remaining rows
    // still be checked.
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
    // Find is called only to check that the widget exists; a missing name fails inside Find.
    w.Find<QWidget>(name);
  }
  EXPECT_EQ(w.form->windowTitle(), "Tarvex Scenario Generator");
  // Every declared key is in the key table and every name shown or hidden
  // is a widget: otherwise start-up stops with an error box.
  EXPECT_EQ(w.form->Problems(), std::vector<std::string>{});
  // The tab captions are checked by position, so reordering the pages fails here.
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
  // Each slider is set to its minimum, then moved one step right with the keyboard. The stored
  // value must be one step up, times the scale. For TrackBarDynamism (minimum 1, scale 100) that
  // is 2 × 100 = 200.
  for (const Slider& s : sliders) {
    SCOPED_TRACE(s.name);
    auto* slider = w.Find<QSlider>(s.name);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), s.minimum);
    EXPECT_EQ(slider->maximum(), s.maximum);
    // The slider gets the focus first, so the arrow key is handled as a user's key press.
    slider->setFocus();
    slider->setValue(s.minimum);
    QTest::keyClick(slider, Qt::Key_Right);
    // Sliders with an item store into one entry of a list key: TrackBarGoldMines writes entry 4 of
    // GoodsProb.
    const auto stored = s.item < 0 ? GetSettingNumber(w.s(), s.key)
                                   : GetSettingItem(w.s(), s.key, static_cast<std::size_t>(s.item));
    EXPECT_EQ(stored, (s.minimum + 1) * s.scale);
  }
}

TEST(MainWindow, CheckBoxesShowAndHideWhatDependsOnThem) {
  Window w;
  // The test world starts with random climate on. The first click turns it off and hides the
  // climate controls, and the second click turns it back on and shows them again.
  w.Click("CheckBoxRandomClimate");
  EXPECT_FALSE(w.s().IsRandomClimate);
  for (const char* name : {"TrackBarTemperature", "TrackBarHumidity", "CheckBoxClimateAffectsSeas"}) {
    EXPECT_FALSE(w.Shown(name)) << name;
  }
  // The setting is changed while its slider is hidden, to show that showing the slider again keeps
  // the value.
  w.s().Temperature = 3;
  w.Click("CheckBoxRandomClimate");
  EXPECT_TRUE(w.s().IsRandomClimate);
  for (const char* name : {"TrackBarTemperature", "TrackBarHumidity", "CheckBoxClimateAffectsSeas"}) {
    EXPECT_TRUE(w.Shown(name)) << name;
  }
  EXPECT_EQ(w.s().Temperature, 3);  // hiding never resets a setting

  // Manpower is checked against whatever the world starts with, so the test holds whichever way
  // the default is set.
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
  // The overrides pick values whose hints are easy to check. A stored 104 in entry 4 of GoodsProb
  // is expected to show as 99 in the gold mine hint, not as the raw value.
  Window w(Settings{{"Temperature", "2"}, {"RandomStartLoc", "3"}, {"StartingArmy", "3"}, {"GoodsProb", "0;0;0;0;104"}});
  EXPECT_EQ(w.Find<QSlider>("TrackBarTemperature")->toolTip(),
            "Temperature of the world: left = cold (snow), righ = warm (tropical): 2");
  EXPECT_EQ(w.Find<QSlider>("TrackBarGoldMines")->toolTip(), "How many provinces will get gold mine: 99");
  EXPECT_EQ(w.Find<QSlider>("TrackBarRandomStartLoc")->toolTip(),
            "Starting provinces are slightly randomized, distance = 4");
  // One slider gives three hint texts, depending on its position: 3, 4, and 0 (historical).
  auto* startLoc = w.Find<QSlider>("TrackBarRandomStartLoc");
  startLoc->setValue(4);
  EXPECT_EQ(startLoc->toolTip(), "Starting provinces are slightly randomized, average distance from orig. loc. = 8");
  startLoc->setValue(0);
  EXPECT_EQ(startLoc->toolTip(), "Starting provinces are historical");
  EXPECT_FALSE(w.Find<QWidget>("CheckBoxFMajorCoastal")->isEnabled());
  EXPECT_TRUE(w.Shown("CheckBoxFMajorCoastal"));  // disabled, not hidden
  // The decimal separator follows the locale the test runs under, so both 4.5 and 4,5 are
  // accepted.
  const QString army = w.Find<QSlider>("TrackBarStartArmy")->toolTip();
  EXPECT_TRUE(army == "How strong army the nations get on start: 4.5" ||
              army == "How strong army the nations get on start: 4,5")
      << army.toStdString();
}

TEST(MainWindow, NationCountReachesAsFarAsNationsWereLoaded) {
  // 120 asks for more nations than the small world loads. The slider is held to the number loaded,
  // but the setting keeps 120: showing a clamped value writes nothing back.
  Window w(Settings{{"NationCount", "120"}});
  auto* count = w.Find<QSlider>("TrackBarNatCount");
  EXPECT_EQ(count->maximum(), w.t.world().NationsLoaded);
  EXPECT_EQ(count->value(), w.t.world().NationsLoaded);
  EXPECT_EQ(count->toolTip(), "How many nations is to be generated: " + QString::number(w.t.world().NationsLoaded));
  EXPECT_EQ(w.s().NationCount, 120);
}

TEST(MainWindow, NumberBoxesStoreWhatIsTypedAndClampWhenLeft) {
  // Typing 99 is stored at once, before any check. Only when the focus leaves is the value held to
  // the range: 99 becomes 30 in both the setting and the box.
  Window w(Settings{{"IsRandomCots", "1"}});  // the box shows with random centres of trade
  auto* box = static_cast<ui::SpinEdit*>(w.Reveal("SpinEditCoTCount"));
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());
  box->selectAll();
  QTest::keyClicks(box, "99");
  EXPECT_EQ(w.s().CoTCount, 99);
  // Moving the focus to another control is what makes the box clamp.
  w.Find<QWidget>("CheckBoxFCoTMajor")->setFocus();
  EXPECT_EQ(w.s().CoTCount, 30);
  EXPECT_EQ(box->value(), 30);
  // Text that is no number counts as the minimum.
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  // With the text erased, the setting falls to 8, the box's minimum.
  EXPECT_EQ(w.s().CoTCount, 8);
}

TEST(MainWindow, ReligionSlidersAreBalancedThroughThePaganSlider) {
  // ReligProb entry 0 is the pagan share, and entry 1 the catholic share, which TrackBarCatholic
  // moves.
  Window w(Settings{{"ProvinceCount", "6"}, {"ReligProb", "0;0;200;200;200;51;50;30"}});
  w.s().ProvinceCount = 800;  // the table holds six provinces; the balancing only counts
  auto* catholic = static_cast<QSlider*>(w.Reveal("TrackBarCatholic"));
  // Asking catholic for 200 is held to 100, with pagan at 0. Lowering catholic to 50 then raises
  // pagan from 0 to 50, so pagan takes up the difference.
  catholic->setValue(200);
  EXPECT_EQ(w.s().ReligProb[0], 0);
  EXPECT_EQ(w.s().ReligProb[1], 100);
  EXPECT_EQ(catholic->value(), 100);
  EXPECT_EQ(w.Find<QSlider>("TrackBarPagan")->value(), 0);
  EXPECT_EQ(catholic->toolTip(), "How many provinces is to be catholic: 100");
  catholic->setValue(50);
  EXPECT_EQ(w.s().ReligProb[0], 50);
  EXPECT_EQ(w.Find<QSlider>("TrackBarPagan")->value(), 50);
  // The pagan slider only shows the balance; the user cannot move it.
  EXPECT_FALSE(w.Find<QSlider>("TrackBarPagan")->isEnabled());
}

TEST(MainWindow, StartingSizeIndividualStoresZeroAndDoubleSizeActsOnNations) {
  Window w(Settings{{"StartingCountrySize", "3"}});
  // A starting size of 3 selects the equal-size choice. Individual size stores 0, and choosing
  // equal again brings back the 3 from before.
  EXPECT_TRUE(w.Find<QRadioButton>("RadioButtonStartSizeEqual")->isChecked());
  EXPECT_FALSE(w.Shown("CheckBoxDoubleSize"));
  w.Click("RadioButtonStartSizeIndiv");
  EXPECT_EQ(w.s().StartingCountrySize, 0);
  EXPECT_TRUE(w.Shown("CheckBoxDoubleSize"));
  EXPECT_FALSE(w.Shown("SpinEditStartingSize"));
  w.Click("RadioButtonStartSizeEqual");
  EXPECT_EQ(w.s().StartingCountrySize, 3);

  w.Click("RadioButtonStartSizeIndiv");
  // Doubling acts on the loaded nations straight away. Nation 1's size of 7 is expected to become
  // 10 when ticked, and 5 when unticked, not the 7 it started from.
  w.t.world().Nations[1].Size = 7;
  w.Click("CheckBoxDoubleSize");
  EXPECT_TRUE(w.s().IndivSizeDoubled);
  EXPECT_EQ(w.t.world().Nations[1].Size, 10);
  w.Click("CheckBoxDoubleSize");
  EXPECT_FALSE(w.s().IndivSizeDoubled);
  EXPECT_EQ(w.t.world().Nations[1].Size, 5);
}

TEST(MainWindow, ModeTwoAtStartUpHidesReligionButTheCommandShowsIt) {
  // Mode 2 starts with the Provinces (0) and Religion (4) tabs hidden and the Nations tab in
  // front.
  Window w(Settings{{"GeneratorMode", "2"}});
  auto* pages = w.Find<QTabWidget>("PageControl1");
  EXPECT_FALSE(pages->isTabVisible(0));
  EXPECT_FALSE(pages->isTabVisible(4));
  EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetNations");
  EXPECT_TRUE(w.Action("Generatescenarioonly1")->isChecked());
  EXPECT_FALSE(w.Action("Generaderandomscenaroi1")->isChecked());
  EXPECT_TRUE(w.Shown("GroupBoxCoT"));
  EXPECT_FALSE(w.Shown("GroupBoxGoods"));

  // Choosing scenario-only mode again shows the Religion tab, while the Provinces tab stays
  // hidden, so the command and start-up do not hide the same tabs.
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
  // Random scenario mode (0) brings back the general settings item that map-only mode hid.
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
  // Switching back reads the original file again, and the first nation regains its own tag.
  w.Action("Useoriginalstatistics1")->trigger();
  EXPECT_EQ(w.t.world().Nations[1].Tag, "AAA");
}

TEST(MainWindow, MajorsTextClearsTheMapChoiceOnEveryKeystroke) {
  Window w(Settings{{"IsRandomMajor", "0"}});
  auto* majors = static_cast<QLineEdit*>(w.Reveal("EditMajors"));
  EXPECT_EQ(majors->text(), "AAA;BBB");
  // A map choice is put in before each key press, to show that every single key stroke clears it,
  // not only the first.
  w.t.world().MajorSet.set(2);
  majors->setFocus();
  // The cursor goes to the end of the text, so the typed semicolon is appended to "AAA;BBB".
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
  // The other direction: the byte 0x9C read from a settings file shows in the box as œ (U+0153),
  // and 0x80 shows as the euro sign.
  w.s().SpecifiedMajors = "\x80\x9CZ";
  w.form->ShowSettings();
  EXPECT_EQ(majors->text(), QString("%1%2Z").arg(QChar(0x20AC)).arg(QChar(0x0153)));
}

TEST(MainWindow, GeneralSettingsStoresOnOkOnly) {
  Window w;
  ui::FormBasic* dialog = w.form->generalSettings();
  // Fill copies the settings into the dialog, and Store copies them back. Nothing reaches the
  // session between the two, which stands in for pressing OK.
  dialog->Fill(*w.t);
  EXPECT_EQ(dialog->findChild<QLineEdit*>("EditFilename")->text(), "testworld");
  dialog->findChild<QLineEdit*>("EditFilename")->setText(" my world ");
  dialog->findChild<QLineEdit*>("EditStartYear")->setText("abc");
  dialog->findChild<QLineEdit*>("EditEndYear")->setText("");
  dialog->findChild<QLineEdit*>("EditSeed")->setText("77");
  dialog->Store(*w.t);
  // The file name is kept exactly as typed, with its spaces. Year text that is not a number, or
  // that is empty, is expected to come back as 1492 and 1792.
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
  // An empty seed field clears the fixed seed, so later runs choose their own.
  EXPECT_FALSE(w.t->FixedSeed.has_value());
}

TEST(MainWindow, BackupAndRestoreScenarioThroughTheChosenFolder) {
  Window w;
  TempDir saved("tarvex-saved");
  QString chosen;
  // The first chooser picks scenario folders and the second picks settings files. This test needs
  // only the first, and `chosen` is read each time the chooser is called.
  w.form->SetChoosers({[&](const QString&, bool) { return chosen; }, nullptr});
  w.folder.Write("Scenarios/Random.eug", "random");
  chosen = QString::fromStdString(saved.path().string());
  // With no testworld.eug present, the backup takes Random.eug, and it copies the database files
  // (Goods.csv among them) as well.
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
  // The temperature is moved before random climate is switched off, so the saved file holds a
  // value the control has to show once it is hidden.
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
  // Every key, not only the two changed, must format the same after the load, so the file carries
  // the whole settings.
  for (const SettingKey& key : SettingKeys()) {
    EXPECT_EQ(FormatSettingValue(key, other.s()), FormatSettingValue(key, w.s())) << key.name;
  }
}

TEST(MainWindow, RunShowsItsSeedAndOkInTheClosingQuestionEndsTheProgram) {
  // Map-only mode with a backup already in place means the first box of the run is the closing
  // question.
  Window w(Settings{{"GeneratorMode", "1"}});
  w.folder.Write("Backup/Goods.csv", "backed up");  // a backup exists: the run asks nothing first
  w.t->FixedSeed = 4242;
  // Cancel to the closing question leaves the window open, and the progress bar is expected back
  // at 0.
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
  // With no backup folder there is one error box and the window stays. Once every database file
  // has a backup, Ok closes it.
  w.Action("Restoreorigfiles1")->trigger();  // no backup at all
  EXPECT_EQ(w.t.ui.Errors().size(), 1u);
  EXPECT_TRUE(w.form->isVisible());
  for (const auto& name : testing::kDatabaseFiles) w.folder.Write("Backup/" + name, "backed up");
  w.t.ui.answers = {Button::Ok};
  w.Action("Restoreorigfiles1")->trigger();
  EXPECT_FALSE(w.form->isVisible());
}



// Answered No at start-up, the backup question comes once more before the
// first run overwrites the game's files, and not again after that.
TEST(MainWindow, TheFirstRunWithoutABackupAsksForItAgain) {
  Window w(Settings{{"GeneratorMode", "1"}});
  w.t.ui.answers = {Button::Yes, Button::Ok, Button::Cancel};  // back up, its note, the closing question
  w.Click("SpeedButton1");
  ASSERT_GE(w.t.ui.boxes.size(), 2u);
  EXPECT_EQ(w.t.ui.boxes[0].kind, BoxKind::Confirm);
  EXPECT_TRUE(w.t.ui.boxes[0].text.starts_with("Welcome to Tarvex Scenario Generator.")) << w.t.ui.boxes[0].text;
  // The game's own files went into the backup before the run replaced them.
  EXPECT_EQ(w.folder.Read("Backup/Province.csv"), "original Province.csv\r\n");

  // Removing the backup again does not bring the question back: it is asked at most once per
  // session, not each time a backup is missing.
  w.folder.Remove("Backup");
  w.t.ui.Clear();
  w.t.ui.answers = {Button::Cancel};
  w.Click("SpeedButton1");
  for (const auto& box : w.t.ui.boxes) EXPECT_EQ(box.text.find("Welcome"), std::string::npos);
}

// A file that is no settings file is refused with one box; the controls,
// the menus and the settings stay as they were.
TEST(MainWindow, AFileThatIsNoSettingsFileLeavesTheWindowAsItWas) {
  // BadBoy is moved to 7 and the settings are copied, so any change a refused load made would show
  // against this copy.
  Window w(Settings{{"GeneratorMode", "2"}});
  static_cast<QSlider*>(w.Reveal("TrackBarBadBoy"))->setValue(7);
  const TGenSettings before = w.s();
  for (const char* file : {"DB/Province.csv", "Config/TarvexGenerNations.csv"}) {
    SCOPED_TRACE(file);
    // `path` lives until the end of each pass, and the chooser, which captures it by reference, is
    // only called during that pass.
    const QString path = QString::fromStdString(w.folder.Path(file).string());
    w.form->SetChoosers({nullptr, [&](const QString&, bool) { return path; }});
    w.t.ui.Clear();
    w.Action("LoadSettings1")->trigger();
    ASSERT_EQ(w.t.ui.boxes.size(), 1u);
    EXPECT_EQ(w.t.ui.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(w.Find<QSlider>("TrackBarBadBoy")->value(), 7);
    // Mode 2 was loaded at start-up, so the scenario-only item must stay ticked after each refused
    // file.
    EXPECT_TRUE(w.Action("Generatescenarioonly1")->isChecked());
    EXPECT_FALSE(w.Action("Generaderandomscenaroi1")->isChecked());
    for (const SettingKey& key : SettingKeys()) {
      EXPECT_EQ(FormatSettingValue(key, w.s()), FormatSettingValue(key, before)) << key.name;
    }
  }
}

// After a load the menus' ticks, the tabs and what "Run!" reads agree.
TEST(MainWindow, AfterALoadTheMenusTabsAndSettingsAgree) {
  Window w;
  TempDir presets("tarvex-presets");
  // The preset starts from the window's own settings, so only the three fields set below differ
  // from what is in use.
  TGenSettings s = w.s();
  s.GeneratorMode = 1;
  s.EditorEnabled = true;
  s.NationStats = 1;
  const auto file = presets.path() / "mapOnly.csv";
  WritePreset(file, s);
  w.form->SetChoosers({nullptr, [&](const QString&, bool) { return QString::fromStdString(file.string()); }});
  w.Action("LoadSettings1")->trigger();
  auto* pages = w.Find<QTabWidget>("PageControl1");
  EXPECT_EQ(w.s().GeneratorMode, 1);
  EXPECT_TRUE(w.Action("Generatemaponly1")->isChecked());
  EXPECT_FALSE(w.Action("Generaderandomscenaroi1")->isChecked());
  EXPECT_FALSE(pages->isTabVisible(2));
  EXPECT_TRUE(w.Action("Enabled1")->isChecked());
  EXPECT_TRUE(w.Action("UseICGstatistics1")->isChecked());
  EXPECT_FALSE(w.Action("Useoriginalstatistics1")->isChecked());

  // A mode no menu item stands for keeps the mode in use, and says so.
  s.GeneratorMode = -1;
  WritePreset(file, s);
  w.t.ui.Clear();
  w.Action("LoadSettings1")->trigger();
  EXPECT_EQ(w.s().GeneratorMode, 1);
  EXPECT_TRUE(w.Action("Generatemaponly1")->isChecked());
  ASSERT_EQ(w.t.ui.boxes.size(), 1u);
  EXPECT_EQ(w.t.ui.boxes[0].kind, BoxKind::Information);
}

TEST(MainWindow, PresetDialogsOpenWhereTheLastPresetWas) {
  // The remembered preset folder is cleared before and after, so this test starts without one and
  // leaves none behind for other tests.
  QSettings().remove("presets/folder");
  Window w;
  TempDir presets("tarvex-presets");
  QString started;
  const QString chosen = QString::fromStdString((presets.path() / "mine").string());
  w.form->SetChoosers({nullptr, [&](const QString& start, bool) {
                         started = start;
                         return chosen;
                       }});
  // With nothing remembered, the save dialog starts in the game folder, and ".csv" is added to the
  // name "mine".
  w.Action("SaveSettingsAs1")->trigger();
  EXPECT_EQ(started, QString::fromStdString(w.folder.Dir().string()));  // the game folder the first time
  EXPECT_TRUE(std::filesystem::exists(presets.path() / "mine.csv"));
  w.form->SetChoosers({nullptr, [&](const QString& start, bool) {
                         started = start;
                         return QString();
                       }});
  // The next dialog starts in the folder of the preset just saved. The chooser cancels, so nothing
  // is loaded.
  w.Action("LoadSettings1")->trigger();
  EXPECT_EQ(started, QString::fromStdString(presets.path().string()));
  QSettings().remove("presets/folder");
}

// No control moves when a box is ticked or a choice made: a hidden control
// keeps its place.
TEST(MainWindow, TogglingABoxMovesNoControl) {
  // Random centres of trade and random goods are switched on, so the controls they show are in the
  // layout from the start.
  Window w(Settings{{"IsRandomCots", "1"}, {"IsRandomGoods", "1"}});
  // Fixing the window's size keeps it from growing or shrinking when controls appear, which would
  // move every control with it.
  w.form->setFixedSize(w.form->sizeHint());
  std::vector<QAbstractButton*> switches;
  // The switches are every button of each choice, plus each enabled check box that shows or hides
  // something; disabled boxes cannot be clicked into a change.
  for (const ControlDeclaration& d : ui::ControlDeclarations()) {
    if (d.kind == ControlKind::Choice) {
      for (const ui::ChoiceButton& b : d.buttons) switches.push_back(w.Find<QAbstractButton>(b.name));
    } else if ((!d.shows.empty() || !d.hides.empty()) && d.enabled) {
      switches.push_back(w.Find<QAbstractButton>(d.name));
    }
  }
  auto geometries = [&] {
    std::map<QWidget*, QRect> shown;
    for (QWidget* widget : w.form->findChildren<QWidget*>()) {
      // Only named, visible widgets are compared, and their places are taken in form coordinates,
      // so a move of any parent counts too.
      if (!widget->objectName().isEmpty() && widget->isVisible()) {
        shown[widget] = QRect(widget->mapTo(w.form.get(), QPoint(0, 0)), widget->size());
      }
    }
    return shown;
  };
  for (QAbstractButton* button : switches) {
    SCOPED_TRACE(button->objectName().toStdString());
    w.Reveal(button->objectName().toUtf8().constData());
    // Events are processed before and after each click, so pending layout work has finished before
    // the places are read.
    QApplication::processEvents();
    const auto before = geometries();
    w.Click(button->objectName().toUtf8().constData());
    QApplication::processEvents();
    const auto after = geometries();
    int compared = 0;
    for (const auto& [widget, rect] : after) {
      const auto found = before.find(widget);
      // Widgets that appear or vanish with the click have no place on both sides, so they are
      // skipped.
      if (found == before.end()) continue;
      ++compared;
      EXPECT_EQ(found->second, rect) << widget->objectName().toStdString();
    }
    // More than five widgets must be compared each time, so a click that hid nearly everything
    // cannot pass without checking.
    EXPECT_GT(compared, 5);
  }
}

TEST(MainWindow, TheFixedWindowHasNoMaximiseButtonAndThePaganCountIsShownAsText) {
  // The pagan share of 437 is expected verbatim as the label text beside the slider.
  Window w(Settings{{"ReligProb", "437;105;56;22;59;99;23;0"}, {"IsRandomReligProv", "1"}});
  EXPECT_FALSE(w.form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  w.Reveal("TrackBarPagan");
  auto* count = w.Find<QLabel>("ValueTrackBarPagan");
  EXPECT_TRUE(count->isVisible());
  EXPECT_EQ(count->text(), "437");
  // Beside its slider, on the same line.
  auto* pagan = w.Find<QSlider>("TrackBarPagan");
  const QRect slider(pagan->mapTo(w.form.get(), QPoint(0, 0)), pagan->size());
  const QRect text(count->mapTo(w.form.get(), QPoint(0, 0)), count->size());
  // The label must start right of the slider's right edge, and their vertical centres may differ
  // by less than one slider height.
  EXPECT_GE(text.left(), slider.right());
  EXPECT_LT(std::abs(text.center().y() - slider.center().y()), slider.height());
  // Moving catholic changes the pagan share, and the label must follow ReligProb entry 0 again.
  w.s().ProvinceCount = 800;
  static_cast<QSlider*>(w.Reveal("TrackBarCatholic"))->setValue(100);
  EXPECT_EQ(count->text(), QString::number(w.s().ReligProb[0]));
}

TEST(MainWindow, UnknownMajorTagsAreMarkedInTheBox) {
  Window w(Settings{{"IsRandomMajor", "0"}});
  auto* majors = static_cast<QLineEdit*>(w.Reveal("EditMajors"));
  EXPECT_FALSE(majors->property("marked").toBool());  // AAA;BBB are both nations
  majors->selectAll();
  majors->setFocus();
  // Tags are matched exactly: "zzz" and "qq" are unknown, so the hint ends with both, in the order
  // typed, while "AAA" is a nation and is left out.
  QTest::keyClicks(majors, "zzz;AAA;qq");
  EXPECT_TRUE(majors->property("marked").toBool());
  EXPECT_TRUE(majors->toolTip().endsWith("zzz, qq")) << majors->toolTip().toStdString();
  EXPECT_TRUE(majors->toolTip().startsWith("Which major nations are to be generated"));
  // An empty box is marked as well, and its hint says it is empty.
  majors->setText("");
  EXPECT_TRUE(majors->property("marked").toBool());
  EXPECT_TRUE(majors->toolTip().contains("empty"));
  majors->setText("BBB");
  EXPECT_FALSE(majors->property("marked").toBool());

  // Other nation stats, other tags: the mark follows at once.
  auto zud = GameFolder::NationLines();
  // The box still reads "BBB". After the stats switch it is expected marked, so the check runs
  // again on the new nation list without any edit.
  zud[2].replace(0, 3, "ZZZ");
  w.folder.WriteLines("Config/TarvexGenerNationsZUD.csv", zud);
  w.Action("UseICGstatistics1")->trigger();
  EXPECT_TRUE(majors->property("marked").toBool());
}

// The map editor's nation pickers follow a switch of nation stats.
TEST(MainWindow, SwitchingNationStatsRebuildsTheMapEditorsPickers) {
  Window w;
  auto zud = GameFolder::NationLines();
  zud[1].replace(0, 3, "ZZZ");
  w.folder.WriteLines("Config/TarvexGenerNationsZUD.csv", zud);
  ui::FormMap* map = w.form->mapEditor();
  // The editor is built and shown once before the switch, so the test shows that the pickers are
  // rebuilt, not just filled the first time they open.
  map->show();
  map->hide();
  w.Action("UseICGstatistics1")->trigger();
  map->show();
  auto* picker = map->findChild<QComboBox*>("ComboBoxM1");
  ASSERT_NE(picker, nullptr);
  bool found = false;
  for (int i = 0; i < picker->count(); ++i) found |= picker->itemText(i).contains("ZZZ");
  EXPECT_TRUE(found);
  map->hide();
}

// The menu bar as it reads, Help last; and no key serves two items, since Qt
// runs neither of two items that share a shortcut.
TEST(MainWindow, TheMenuBarEndsWithHelpAndNoShortcutServesTwoItems) {
  Window w;
  QStringList captions;
  for (QAction* action : w.form->menuBar()->actions()) captions << action->text();
  EXPECT_EQ(captions, QStringList({"&Generator Mode", "General &settings", "&Nation stats", "Map &Editor", "&File",
                                   "&Report", "&Help"}));
  std::map<QString, QString> owners;
  for (QAction* action : w.form->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      const QString text = key.toString();
      // emplace keeps the first owner of a key. `fresh` is false when an earlier action already
      // holds the same key text.
      const auto [at, fresh] = owners.emplace(text, action->objectName());
      EXPECT_TRUE(fresh) << text.toStdString() << " serves " << at->second.toStdString() << " and "
                         << action->objectName().toStdString();
    }
  }
}

TEST(MainWindow, MenusCarryTheDesktopsShortcuts) {
  Window w(Settings{{"GeneratorMode", "1"}});
  // The shortcuts are compared with the desktop's own bindings, so the test holds on every
  // platform whatever keys those are.
  EXPECT_EQ(w.Action("Quit1")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
  EXPECT_EQ(w.Action("LoadSettings1")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Open));
  EXPECT_EQ(w.Action("SaveSettingsAs1")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Save));
  EXPECT_EQ(w.Action("Run1")->shortcut(), QKeySequence(Qt::Key_F5));
  // Shown in the menus: each item is in the File menu.
  auto* file = w.Find<QMenu>("File1");
  for (const char* name : {"Run1", "LoadSettings1", "SaveSettingsAs1", "Quit1"}) {
    EXPECT_TRUE(file->actions().contains(w.Action(name))) << name;
  }
  // F5 runs whichever control has the focus.
  w.folder.Write("Backup/Goods.csv", "backed up");
  w.t->FixedSeed = 5;
  w.t.ui.answers = {Button::Cancel};
  // The focus sits on a check box, to show F5 reaches the run from a control that is not the Run
  // button.
  w.Find<QWidget>("CheckBoxRandomClimate")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
  EXPECT_EQ(w.Find<QLabel>("LabelSeed")->text(), "Seed: 5");
  w.Action("Quit1")->trigger();
  EXPECT_FALSE(w.form->isVisible());
}

TEST(MainWindow, BackupScenarioCreatesATypedFolderAndSaysItIsDone) {
  Window w;
  TempDir parent("tarvex-chooser");
  ui::FolderChooser chooser(nullptr, "Backup scenario", QString::fromStdString(parent.path().string()), true);
  chooser.show();
  auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  // A name that is not yet a folder is typed. The Open button must be enabled for it, and pressing
  // it creates the folder.
  name->setText("my new world");
  QApplication::processEvents();
  auto* buttons = chooser.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->button(QDialogButtonBox::Open)->isEnabled());
  buttons->button(QDialogButtonBox::Open)->click();
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_TRUE(std::filesystem::is_directory(parent.path() / "my new world"));
  EXPECT_EQ(std::filesystem::path(chooser.Chosen().toStdString()), parent.path() / "my new world");

  w.folder.Write("Scenarios/testworld.eug", "scenario");
  // The chooser's result is then used for a real backup, which must land in the new folder and
  // name it in the status bar.
  w.form->SetChoosers({[&](const QString&, bool) { return chooser.Chosen(); }, nullptr});
  w.Action("Backupscenaio1")->trigger();
  EXPECT_TRUE(std::filesystem::exists(parent.path() / "my new world" / "testworld.eug"));
  EXPECT_TRUE(w.form->statusBar()->currentMessage().contains("my new world"));
}

// ---------------------------------------------------------------------------
// The round trip of every declared control: a settings file holding a value
// other than the test world's is loaded through "Load settings..."; the
// control must show it (position or check, its dependents, its hint, its
// scale); then it is changed as a user changes it and "Save settings as..."
// must hold what the control then shows, which loads back to the same.

bool Names(const std::vector<const char*>& names, const std::string& name) {
  // Names are compared by content, not by pointer, so names written out in separate places still
  // match.
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Sets what shows and enables `widget` (the check boxes, sliders and choice
// buttons that govern it or a group around it), leaving `ownKey` to the case.
void RequireShown(TGenSettings& s, QWidget* widget, std::string_view ownKey) {
  // The walk goes up from the widget through every named parent, since a control may be hidden by
  // a switch on a group box around it.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const std::string name = w->objectName().toStdString();
    if (name.empty()) continue;
    for (const ControlDeclaration& d : ui::ControlDeclarations()) {
      const bool inverted = d.kind == ControlKind::InvertedCheckBox;
      // The key under test is never changed here, so the value the case set for it stands.
      // Inverted boxes store 0 for ticked.
      if ((d.kind == ControlKind::CheckBox || inverted) && ownKey != d.key) {
        if (Names(d.shows, name)) SetSettingNumber(s, d.key, inverted ? 0 : 1);
        if (Names(d.hides, name)) SetSettingNumber(s, d.key, inverted ? 1 : 0);
      }
      // A slider that enables the widget is set to its maximum, so it sits at its far end and not
      // at zero.
      if (Names(d.enables, name) && ownKey != d.key) SetSettingNumber(s, d.key, d.maximum);
      if (d.kind != ControlKind::Choice) continue;
      for (const ui::ChoiceButton& b : d.buttons) {
        if (!Names(b.shows, name)) continue;
        for (const ui::ChoiceStore& store : b.stores) {
          // The first choice button that shows the widget has its stores written, and the break
          // keeps a later button from overwriting them.
          if (ownKey != store.key) SetSettingNumber(s, store.key, store.fromControl != nullptr ? 2 : store.value);
        }
        break;
      }
    }
  }
}

// The words a scale shows, in order.
QStringList ScaleShown(QWidget* scale) {
  QStringList words;
  // findChildren returns the labels in child order, which is taken here as the order the scale
  // shows them.
  for (QLabel* label : scale->findChildren<QLabel*>()) words << label->text();
  return words;
}

QStringList ScaleDeclared(const char* words) {
  const QString text = QString::fromUtf8(words);
  // A '|' separates words that contain spaces; otherwise spaces separate them. For example,
  // "cold|very warm" gives two words, and "low mid high" gives three.
  return text.contains('|') ? text.split('|') : text.split(' ', Qt::SkipEmptyParts);
}

// The first character of the locale's decimal point is passed to ValueHint, so expected hints
// match the window (4.5 or 4,5).
char Separator() { return QLocale().decimalPoint().at(0).toLatin1(); }

struct RoundTrip {
  RoundTrip() {
    // Save is given dir/saved and Load is given `loadFrom`, which is set before each load, so one
    // chooser serves both commands.
    w.form->SetChoosers({nullptr, [this](const QString&, bool save) {
                           return QString::fromStdString((save ? dir.path() / "saved" : loadFrom).string());
                         }});
  }
  void Load(const TGenSettings& settings) {
    loadFrom = dir.path() / "loaded.csv";
    WritePreset(loadFrom, settings);
    w.t.ui.Clear();
    w.Action("LoadSettings1")->trigger();
    // Each load must raise no box; the text of the first box is printed to help find why one
    // appeared.
    EXPECT_TRUE(w.t.ui.boxes.empty()) << (w.t.ui.boxes.empty() ? "" : w.t.ui.boxes[0].text);
  }
  std::filesystem::path Save() {
    w.Action("SaveSettingsAs1")->trigger();
    const auto saved = dir.path() / "saved.csv";  // ".csv" added to the name typed
    EXPECT_TRUE(std::filesystem::exists(saved));
    return saved;
  }
  void LoadBack(const std::filesystem::path& saved) {
    loadFrom = saved;
    w.t.ui.Clear();
    w.Action("LoadSettings1")->trigger();
  }
  // Checks what the control and those it governs show.
  void ExpectShows(const ControlDeclaration& d) {
    QWidget* control = w.Find<QWidget>(d.name);
    const QString name = QString::fromUtf8(d.name);
    // Check boxes carry their caption on the box itself. Other controls need a label named "Label"
    // plus the control name, hidden whenever the control is.
    if (d.caption != nullptr && d.kind != ControlKind::CheckBox && d.kind != ControlKind::InvertedCheckBox) {
      auto* caption = w.form->findChild<QLabel*>("Label" + name);
      ASSERT_NE(caption, nullptr) << "caption";
      EXPECT_EQ(caption->text(), QString::fromUtf8(d.caption));
      EXPECT_EQ(caption->isHidden(), control->isHidden()) << "caption";
    }
    if (d.scaleWords != nullptr) {
      auto* scale = w.form->findChild<QWidget*>("Scale" + name);
      ASSERT_NE(scale, nullptr) << "scale";
      EXPECT_EQ(ScaleShown(scale), ScaleDeclared(d.scaleWords)) << "scale";
      EXPECT_EQ(scale->isHidden(), control->isHidden()) << "scale";
    }
    // Only buttons have shows or hides in these checks, and whether each target is shown must
    // follow the check mark.
    auto* button = qobject_cast<QAbstractButton*>(control);
    for (const char* target : d.shows) EXPECT_EQ(w.Shown(target), button->isChecked()) << target;
    for (const char* target : d.hides) EXPECT_EQ(w.Shown(target), !button->isChecked()) << target;
  }
  void ExpectSlider(const ControlDeclaration& d, int position, bool atStart) {
    auto* slider = w.Find<QSlider>(d.name);
    EXPECT_EQ(slider->value(), position);
    // A hint without a rule is the fixed declared text. Otherwise the expected hint is rebuilt
    // from the position, whether it is the value just loaded, and the locale's separator.
    const std::string hint = d.hintRule == ui::HintRule::None ? std::string(d.hint ? d.hint : "")
                                                               : ui::ValueHint(d, position, atStart, Separator());
    EXPECT_EQ(slider->toolTip().toStdString(), hint);
    if (d.valueText) {
      auto* text = w.form->findChild<QLabel*>("Value" + QString::fromUtf8(d.name));
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->text(), QString::number(position));
      EXPECT_EQ(text->isHidden(), slider->isHidden());
    }
    // Each control the slider enables must be enabled exactly when the position is above zero.
    for (const char* name : d.enables) EXPECT_EQ(w.Find<QWidget>(name)->isEnabled(), position > 0) << name;
    ExpectShows(d);
  }

  // `w` is declared last, so it is destroyed first, and the window is gone before the temporary
  // folder is removed.
  TempDir dir{"tarvex-roundtrip"};
  std::filesystem::path loadFrom;
  Window w;
};

void RoundTripCheckBox(const ControlDeclaration& d) {
  RoundTrip r;
  TGenSettings s = r.w.s();
  // `loaded` is true when the setting is zero now, so the file always holds the opposite of what
  // the window shows at start.
  const bool loaded = !(*GetSettingNumber(s, d.key) != 0);
  SetSettingNumber(s, d.key, loaded ? 1 : 0);
  RequireShown(s, r.w.Find<QWidget>(d.name), d.key);
  r.Load(s);
  r.w.Reveal(d.name);
  auto* box = r.w.Find<QCheckBox>(d.name);
  const bool inverted = d.kind == ControlKind::InvertedCheckBox;
  // An inverted box is ticked when its setting is 0, so the check mark is `loaded` flipped for
  // inverted boxes.
  EXPECT_EQ(box->isChecked(), loaded != inverted);
  EXPECT_EQ(box->toolTip().toStdString(), d.hint ? d.hint : "");
  r.ExpectShows(d);
  const bool expected = d.enabled ? !loaded : loaded;  // a disabled box only shows
  r.w.Click(d.name);
  r.ExpectShows(d);
  const auto saved = r.Save();
  EXPECT_EQ(SavedNumber(saved, d.key, -1), expected ? 1 : 0);
  r.LoadBack(saved);
  EXPECT_EQ(box->isChecked(), expected != inverted);
  r.ExpectShows(d);
}

void RoundTripSlider(const ControlDeclaration& d) {
  RoundTrip r;
  auto* slider = r.w.Find<QSlider>(d.name);
  TGenSettings s = r.w.s();
  // The loaded position is one step above the minimum, or two when the slider already sits there,
  // so the load always moves it. A slider from -4 resting at -3 loads -2.
  const int position = slider->value() == slider->minimum() + 1 ? slider->minimum() + 2 : slider->minimum() + 1;
  if (d.item < 0) {
    // The stored value is the position times the scale: position 2 on a scale of 100 stores 200.
    SetSettingNumber(s, d.key, position * d.scale);
  } else {
    SetSettingItem(s, d.key, static_cast<std::size_t>(d.item), position * d.scale);
  }
  RequireShown(s, slider, d.key);
  r.Load(s);
  r.w.Reveal(d.name);
  r.ExpectSlider(d, position, true);
  // A display slider only shows its value; once the load is checked there is nothing to move.
  if (d.kind == ControlKind::DisplaySlider) {
    EXPECT_FALSE(slider->isEnabled());
    return;
  }
  slider->setFocus();
  // Right moves one step up, or Left one step down when already at the maximum, so the step stays
  // in range.
  QTest::keyClick(slider, position < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
  const int moved = slider->value();
  // The religion balancing may pull a slider back; every other one moves.
  if (d.rule != ui::ControlRule::BalanceReligion) {
    EXPECT_NE(moved, position);
  }
  r.ExpectSlider(d, moved, false);
  const auto saved = r.Save();
  EXPECT_EQ(SavedNumber(saved, d.key, d.item), moved * d.scale);
  r.LoadBack(saved);
  r.ExpectSlider(d, moved, true);
}

void RoundTripNumberBox(const ControlDeclaration& d) {
  RoundTrip r;
  auto* box = r.w.Find<ui::SpinEdit>(d.name);
  TGenSettings s = r.w.s();
  // As for sliders, the loaded value is chosen to differ from what the box already shows.
  const int loaded = box->value() == d.minimum + 1 ? d.minimum + 2 : d.minimum + 1;
  SetSettingNumber(s, d.key, loaded);
  RequireShown(s, box, d.key);
  r.Load(s);
  r.w.Reveal(d.name);
  EXPECT_EQ(box->value(), loaded);
  EXPECT_TRUE(r.w.Shown(d.name));
  // Arrow steps as far as the range goes, and one more: the box stays at its end.
  box->setFocus();
  // The loop presses Up one more time than the steps to the maximum: loaded 9 with maximum 30
  // gives 22 presses, and the box must stop at 30.
  for (int step = loaded; step <= d.maximum; ++step) QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(box->value(), d.maximum);
  EXPECT_EQ(GetSettingNumber(r.w.s(), d.key), d.maximum);
  const auto saved = r.Save();
  EXPECT_EQ(SavedNumber(saved, d.key, -1), d.maximum);
  r.LoadBack(saved);
  EXPECT_EQ(box->value(), d.maximum);
}

// Every button of a choice is loaded once and clicked once.
void RoundTripChoice(const ControlDeclaration& d) {
  const std::size_t count = d.buttons.size();
  // Each button is loaded once, and the next one in turn, wrapping at the end, is clicked. With
  // two buttons: load 0, click 1; then load 1, click 0.
  for (std::size_t loaded = 0; loaded < count; ++loaded) {
    const ui::ChoiceButton& from = d.buttons[loaded];
    const ui::ChoiceButton& to = d.buttons[(loaded + 1) % count];
    SCOPED_TRACE(std::string(from.name) + " loaded, " + to.name + " clicked");
    RoundTrip r;
    TGenSettings s = r.w.s();
    for (const ui::ChoiceStore& store : from.stores) {
      // A store read from a number box gets 3 here, and other stores get their declared value, so
      // loading selects the button `from`.
      SetSettingNumber(s, store.key, store.fromControl != nullptr ? 3 : store.value);
    }
    // A choice may have no key of its own, and an empty key then holds back none of the governing
    // settings.
    RequireShown(s, r.w.Find<QWidget>(from.name), d.key != nullptr ? d.key : "");
    r.Load(s);
    r.w.Reveal(from.name);
    auto expectChecked = [&](const ui::ChoiceButton& checked) {
      for (const ui::ChoiceButton& b : d.buttons) {
        // Buttons are compared by address, so exactly one button of the choice may be checked.
        EXPECT_EQ(r.w.Find<QRadioButton>(b.name)->isChecked(), &b == &checked) << b.name;
      }
      for (const ui::ChoiceButton& b : d.buttons) {
        // Every target of every button must be shown exactly when the checked button lists it, so
        // targets of other buttons are hidden.
        for (const char* target : b.shows) EXPECT_EQ(r.w.Shown(target), Names(checked.shows, target)) << target;
      }
    };
    expectChecked(from);
    r.w.Click(to.name);
    expectChecked(to);
    const auto saved = r.Save();
    for (const ui::ChoiceStore& store : to.stores) {
      // A store tied to a number box saves the box's value at save time, not a fixed value.
      const int value = store.fromControl != nullptr ? r.w.Find<ui::SpinEdit>(store.fromControl)->value() : store.value;
      EXPECT_EQ(SavedNumber(saved, store.key, -1), value) << store.key;
    }
    r.LoadBack(saved);
    expectChecked(to);
  }
}

void RoundTripText(const ControlDeclaration& d) {
  RoundTrip r;
  TGenSettings s = r.w.s();
  SetSettingText(s, d.key, "BBB;AAA");
  RequireShown(s, r.w.Find<QWidget>(d.name), d.key);
  r.Load(s);
  auto* edit = static_cast<QLineEdit*>(r.w.Reveal(d.name));
  EXPECT_EQ(edit->text(), "BBB;AAA");
  EXPECT_TRUE(r.w.Shown(d.name));
  edit->setFocus();
  // The cursor goes to the end, so the typed ";CCC" is appended to the loaded "BBB;AAA".
  edit->end(false);
  QTest::keyClicks(edit, ";CCC");
  const auto saved = r.Save();
  EXPECT_EQ(SavedText(saved, d.key), "BBB;AAA;CCC");
  r.LoadBack(saved);
  EXPECT_EQ(edit->text(), "BBB;AAA;CCC");
}

TEST(MainWindowRoundTrip, EveryDeclaredControlShowsWhatIsLoadedAndSavesWhatItShows) {
  // Every declared control gets its own new windows, so no case sees the changes of an earlier
  // one.
  for (const ControlDeclaration& d : ui::ControlDeclarations()) {
    SCOPED_TRACE(d.name);
    switch (d.kind) {
      case ControlKind::CheckBox:
      case ControlKind::InvertedCheckBox: RoundTripCheckBox(d); break;
      case ControlKind::Slider:
      case ControlKind::DisplaySlider: RoundTripSlider(d); break;
      case ControlKind::NumberBox: RoundTripNumberBox(d); break;
      case ControlKind::Choice: RoundTripChoice(d); break;
      case ControlKind::Text: RoundTripText(d); break;
    }
  }
}

}  // namespace
}  // namespace tarvex
