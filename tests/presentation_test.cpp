// The main window's presentation rules and its controls' declarations,
// without windows.
#include "controldeclarations.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "gamefolder.h"

namespace tarvex::ui {
namespace {

// Each mode's command layout is checked field by field against a table. The start-up layouts are
// then checked where they differ from the command ones: mode 1 shows the general settings at
// start-up though its command hides them, and mode 2 hides the fifth tab at start-up though its
// command shows it.
TEST(ModeLayouts, StartUpAndCommandsDifferOnlyWhereIntended) {
  using T = SettingsTab;
  // One expected layout: tabs holds the five tab flags, groups the four group flags, and checked
  // the mode whose button is ticked.
  struct Case {
    int mode;
    T active;
    std::array<bool, 5> tabs;
    std::array<bool, 4> groups;
    bool general;
    int checked;
  };
  const Case commands[] = {
      {0, T::NationsBasic, {true, true, true, true, true}, {true, true, true, true}, true, 0},
      {1, T::Provinces, {true, true, false, false, false}, {true, false, false, false}, false, 1},
      {2, T::NationsBasic, {false, true, true, true, true}, {false, true, false, false}, true, 2},
  };
  for (const Case& c : commands) {
    const ModeLayout l = CommandLayout(c.mode);
    EXPECT_EQ(l.activeTab, c.active) << c.mode;
    EXPECT_EQ(l.tabShown, c.tabs) << c.mode;
    EXPECT_EQ(l.groupShown, c.groups) << c.mode;
    EXPECT_EQ(l.generalSettingsShown, c.general) << c.mode;
    EXPECT_EQ(l.checkedMode, c.checked) << c.mode;
  }
  EXPECT_TRUE(StartupLayout(1).generalSettingsShown);
  EXPECT_FALSE(StartupLayout(2).tabShown[4]);  // "Religion" hidden at start-up in mode 2
  EXPECT_TRUE(CommandLayout(2).tabShown[4]);
  // Values below 0, just past 2 and far past it all fall back alike: no mode ticked, the first tab
  // active and every tab shown.
  for (const int unknown : {-1, 3, 120}) {
    const ModeLayout l = StartupLayout(unknown);
    EXPECT_EQ(l.checkedMode, -1);  // no mode ticked: "Run!" refuses it
    EXPECT_EQ(l.activeTab, T::NationsBasic);
    EXPECT_EQ(l.tabShown, (std::array<bool, 5>{true, true, true, true, true}));
  }
}

// BalanceReligions(s, slider, value) returns the value the moved slider keeps. It sets item 0, the
// pagan share, to what the other items leave of ProvinceCount.
TEST(ReligionBalancing, PaganTakesWhatIsLeftAndTheMovedSliderYieldsWhenNothingIs) {
  TGenSettings s;
  s.ProvinceCount = 800;
  s.ReligProb = {0, 105, 56, 22, 59, 99, 23, 30};
  EXPECT_EQ(BalanceReligions(s, 1, 105), 105);
  // The 364 is items 1 to 6, 105 + 56 + 22 + 59 + 99 + 23; item 7's 30 is not subtracted.
  EXPECT_EQ(s.ReligProb[0], 437);  // 800 - 364 + 1

  // Items 2..6 take 701, so Catholic has room for 100 only.
  s.ReligProb = {0, 0, 200, 200, 200, 51, 50, 30};
  // With the same + 1, 800 - 701 + 1 = 100, so the 200 asked for is cut to 100 and pagan is left
  // 0.
  EXPECT_EQ(BalanceReligions(s, 1, 200), 100);
  EXPECT_EQ(s.ReligProb[0], 0);
  EXPECT_EQ(s.ReligProb[1], 100);
  EXPECT_EQ(s.ReligProb[7], 30);  // the eighth item is no slider's

  // More provinces than the pagan slider shows.
  s.ProvinceCount = 895;
  // With every item 0, pagan would get 896, which its slider cannot show, so it stops at
  // kPaganSliderMax.
  s.ReligProb = {0, 0, 0, 0, 0, 0, 0, 0};
  BalanceReligions(s, 3, 0);
  EXPECT_EQ(s.ReligProb[0], kPaganSliderMax);
}

// Unticked to ticked doubles each loaded nation's size within 1..10: 7 → 14 → 10, 0 → 1, 1 → 2, 5
// → 10. Ticked to unticked halves it, never below 1: 10 → 5, 1 → 1, 2 → 1. A size cut at 10
// therefore does not come back.
TEST(SizeDoubling, DoublesHalvesAndKeepsOneToTen) {
  World w;
  w.NationsLoaded = 4;
  const std::int8_t sizes[] = {7, 0, 1, 5};
  for (int n = 1; n <= 4; ++n) w.Nations[static_cast<std::size_t>(n)].Size = sizes[n - 1];
  SwitchSizeDoubling(w, false, true);
  EXPECT_EQ(w.Nations[1].Size, 10);
  EXPECT_EQ(w.Nations[2].Size, 1);
  EXPECT_EQ(w.Nations[3].Size, 2);
  EXPECT_EQ(w.Nations[4].Size, 10);
  SwitchSizeDoubling(w, true, true);  // no change of the box: nothing
  EXPECT_EQ(w.Nations[3].Size, 2);
  SwitchSizeDoubling(w, true, false);
  EXPECT_EQ(w.Nations[1].Size, 5);  // 7 came back as 5
  EXPECT_EQ(w.Nations[2].Size, 1);
  EXPECT_EQ(w.Nations[3].Size, 1);
}

TEST(Hints, StartLocationGoldMinesArmyAndYears) {
  // Levels 0 and 6 give fixed texts. In between, the average distance shown is 2 to the power
  // level − 1, so 3 gives 4 and 5 gives 16. Level 1 with true as the second argument reads as a
  // plain distance.
  EXPECT_EQ(StartLocationHint(0, true), "Starting provinces are historical");
  EXPECT_EQ(StartLocationHint(6, false), "Starting provinces are random");
  EXPECT_EQ(StartLocationHint(1, true), "Starting provinces are slightly randomized, distance = 1");
  EXPECT_EQ(StartLocationHint(5, false),
            "Starting provinces are slightly randomized, average distance from orig. loc. = 16");
  EXPECT_EQ(StartLocationHint(3, false),
            "Starting provinces are slightly randomized, average distance from orig. loc. = 4");
  // Each expected number is value × 100 / 105 with the fraction dropped: 10 → 9.52 → 9, and 104 →
  // 99.05 → 99.
  EXPECT_EQ(GoldMinesShown(0), 0);
  EXPECT_EQ(GoldMinesShown(10), 9);
  EXPECT_EQ(GoldMinesShown(104), 99);
  EXPECT_EQ(GoldMinesShown(105), 100);
  // The strength is n × 1.5, written with the given decimal separator; whole results get none, so
  // 3 gives 4,5 and 30 gives 45.
  EXPECT_EQ(ArmyStrength(1, '.'), "1.5");
  EXPECT_EQ(ArmyStrength(2, '.'), "3");
  EXPECT_EQ(ArmyStrength(3, ','), "4,5");
  EXPECT_EQ(ArmyStrength(30, ','), "45");
  struct Year {
    const char* text;
    int value;
  };
  // Blanks round the number and a leading + or - are accepted. Empty text, letters, trailing junk,
  // a lone sign and 99999 all give the fallback, 1492.
  const Year years[] = {{"1700", 1700}, {" 1600 ", 1600}, {"-5", -5}, {"abc", 1492}, {"", 1492},
                        {"12a", 1492},  {"-", 1492},      {"99999", 1492}, {"+7", 7}};
  for (const Year& y : years) EXPECT_EQ(YearFromText(y.text, 1492), y.value) << y.text;
}


TEST(ControlDeclarations, EveryControlFitsTheKeyTable) {
  // CheckDeclarations returns one message per misfit, so the real table must give none.
  EXPECT_EQ(CheckDeclarations(ControlDeclarations()), std::vector<std::string>{});
}

// A declaration that does not fit the key table is named, whatever is wrong.
TEST(ControlDeclarations, AMisfitIsNamed) {
  struct Case {
    const char* what;
    std::function<void(ControlDeclaration&)> spoil;
    const char* control;
    const char* expected;
  };
  // In the choice case the spoilt key sits in the second button's first store, and the message
  // names that button, not the choice.
  const Case cases[] = {
      {"misspelt key", [](ControlDeclaration& c) { c.key = "Temprature"; }, "TrackBarTemperature",
       "TrackBarTemperature: \"Temprature\" is not a settings key"},
      {"check box on a number", [](ControlDeclaration& c) { c.key = "Temperature"; }, "CheckBoxRandomClimate",
       "CheckBoxRandomClimate: Temperature is no flag"},
      {"range too wide for 8 bits", [](ControlDeclaration& c) { c.maximum = 200; }, "TrackBarTemperature",
       "TrackBarTemperature: -4..200 does not fit Temperature"},
      {"item past the list", [](ControlDeclaration& c) { c.item = 18; }, "TrackBarGoldMines",
       "TrackBarGoldMines: \"GoodsProb\" item 18 is not a settings key"},
      {"misspelt key of a choice", [](ControlDeclaration& c) { c.buttons[1].stores[0].key = "RandomRelation"; },
       "ChoiceRelations", "RadioButtonRandomRelations: \"RandomRelation\" is not a settings key"},
      {"text on a flag", [](ControlDeclaration& c) { c.key = "IsRandomMajor"; }, "EditMajors",
       "EditMajors: \"IsRandomMajor\" is not a text key"},
  };
  for (const Case& c : cases) {
    // A fresh table per case means exactly one declaration is spoilt, so exactly one message is
    // expected.
    std::vector<ControlDeclaration> declarations = ControlDeclarations();
    const auto spoilt = std::find_if(declarations.begin(), declarations.end(),
                                     [&](const ControlDeclaration& d) { return std::string_view(d.name) == c.control; });
    ASSERT_NE(spoilt, declarations.end()) << c.control;
    c.spoil(*spoilt);
    EXPECT_EQ(CheckDeclarations(declarations), std::vector<std::string>{c.expected}) << c.what;
  }
}

// RangeOfKey gives the lowest and highest value any control of the key can store, or nothing when
// no control stores the key as a number.
TEST(ControlDeclarations, TheRangeOfAKeyIsWhatItsControlsCanStore) {
  struct Case {
    const char* key;
    int minimum, maximum;
  };
  const Case cases[] = {
      {"Temperature", -4, 4},
      {"CommonNationDynamism", 100, 600},  // the slider's 1..6 times 100
      {"StartingCountrySize", 0, 5},       // the box's 1..5 and "Individual size"'s 0
      {"NationCount", 1, kNationCapacity},  // the slider reaches as far as nations load
      {"UseHistDiplMatrix", 0, 1},
      {"IsRandomCots", 0, 1},
      {"BadBoy", 0, 20},
  };
  for (const Case& c : cases) {
    const auto range = RangeOfKey(c.key);
    ASSERT_TRUE(range.has_value()) << c.key;
    EXPECT_EQ(range->minimum, c.minimum) << c.key;
    EXPECT_EQ(range->maximum, c.maximum) << c.key;
  }
  // No control stores these as a number of their own.
  for (const char* key : {"GoodsProb", "ScenarioName", "GeneratorMode", "ProvinceCount"}) {
    EXPECT_FALSE(RangeOfKey(key).has_value()) << key;
  }
}

// UnusedMajorTags splits the text at ';' and skips empty entries. It returns, in order, each entry
// that is not a loaded nation's tag.
TEST(MajorsText, TagsTheRunWouldNotUseAreNamed) {
  World world;
  world.NationsLoaded = 3;
  world.Nations[1].Tag = "AAA";
  world.Nations[2].Tag = "CRC";
  world.Nations[3].Tag = "BBB";
  EXPECT_EQ(UnusedMajorTags("zzz;CRC;qq", world), (std::vector<std::string>{"zzz", "qq"}));
  EXPECT_EQ(UnusedMajorTags("AAA;;BBB;", world), std::vector<std::string>{});
  EXPECT_EQ(UnusedMajorTags(" AAA", world), std::vector<std::string>{" AAA"});  // compared exactly, as the run does
  // CRC is loaded, yet it is named here because it comes after eight entries; the other cases show
  // that a loaded tag otherwise passes.
  EXPECT_EQ(UnusedMajorTags("AAA;AAA;AAA;AAA;AAA;AAA;AAA;AAA;CRC", world), std::vector<std::string>{"CRC"});
  EXPECT_EQ(UnusedMajorTags("", world), std::vector<std::string>{});
}

}  // namespace
}  // namespace tarvex::ui
