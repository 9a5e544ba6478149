// Presets: a settings file saved from the settings in use and loaded back.
#include "presetfile.h"

#include <gtest/gtest.h>

#include "gamefolder.h"

namespace tarvex {
namespace {

using testing::CrLf;
using testing::GameFolder;
using testing::TempDir;
using testing::TestSession;

TEST(PresetFile, ReplacesOnlyTheValuesAndKeepsEverythingElse) {
  GameFolder folder;
  TestSession t(folder.Dir());
  t->SettingsText = CrLf({"My heading;with;fields", "# a note;Temperature;9", "Temperature; 2 ;colder world",
                          "Temperature;4;a second line of the key stays", "TerainProbs;1;2;3;4;5",
                          "ScenarioName;Old name;the title"}) +
                    "Humidity;1";  // no line end after the last line
  t.settings().Temperature = -3;
  t.settings().TerainProbs = {10, 20, 30, 40, 50};
  t.settings().ScenarioName = "New name";
  t.settings().Humidity = -1;
  const std::string text = BuildPresetText(*t);
  const auto lines = testing::SplitCrLf(text);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"My heading;with;fields", "# a note;Temperature;9", "Temperature;-3;colder world",
                                      "Temperature;4;a second line of the key stays", "TerainProbs;10;20;30;40;50",
                                      "ScenarioName;New name;the title", "Humidity;-1"}));
  // Every other key of the table follows, once each, with its value.
  EXPECT_EQ(lines.size(), 7 + SettingKeys().size() - 4);
  EXPECT_NE(text.find("\r\nAge;0\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n"));
}

TEST(PresetFile, SavedAndLoadedGivesTheSameSettings) {
  GameFolder folder;
  TestSession first(folder.Dir());
  ASSERT_TRUE(LoadSettings(*first, true));
  TGenSettings& s = first.settings();
  s.Temperature = 3;
  s.NationCount = 7;
  s.IsRandomGoods = !s.IsRandomGoods;
  s.ReligNames[7] = "conciliar";
  s.GoodsProb[4] = 99;
  s.GoodsAsiaModif[2] = 77;  // read again by every load
  s.SpecifiedMajors = "AAA;BBB;";
  s.ScenarioName = "Saved world";
  TempDir presets("tarvex-presets");
  const auto path = presets.path() / "my preset.csv";
  ASSERT_TRUE(SavePresetFile(*first, path));

  TestSession second(folder.Dir());
  ASSERT_TRUE(LoadSettings(*second, true));
  ASSERT_TRUE(LoadPresetFile(*second, path)) << second.ui.Errors()[0];
  for (const SettingKey& key : SettingKeys()) {
    EXPECT_EQ(FormatSettingValue(key, second.settings()), FormatSettingValue(key, first.settings())) << key.name;
  }
  // Later loads (a run's reload) read the preset too, and the game's own
  // settings file was never written.
  second.settings().GoodsAsiaModif[2] = 0;
  LoadSettings(*second, false);
  EXPECT_EQ(second.settings().GoodsAsiaModif[2], 77);
  EXPECT_EQ(folder.Read("Config/TarvexGener.csv"), CrLf(GameFolder::SettingsLines()));
}

TEST(PresetFile, AMissingPresetIsReportedByName) {
  GameFolder folder;
  TestSession t(folder.Dir());
  EXPECT_FALSE(LoadPresetFile(*t, folder.Path("nowhere.csv")));
  EXPECT_EQ(t.ui.Errors(), std::vector<std::string>{"File nowhere.csv not found"});
}

}  // namespace
}  // namespace tarvex
