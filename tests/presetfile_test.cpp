// Presets: a settings file saved from the settings in use and loaded back.
#include "presetfile.h"

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"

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


// What a user may pick by mistake is refused with one error box naming it,
// and nothing of the settings in use changes.
TEST(PresetFile, AFileThatIsNoSettingsFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::string file;  // relative to the game folder
    std::string bytes;
    const char* reason;
  };
  const std::vector<std::string> settings = GameFolder::SettingsLines();
  const std::vector<std::string> firstTen(settings.begin(), settings.begin() + 11);
  std::vector<std::string> noHeading(settings.begin() + 1, settings.end());
  const Case cases[] = {
      {"a game table", "DB/Province.csv", "", "it is one of the game's own tables"},
      {"an empty file", "empty.csv", "", "it is empty"},
      {"blank lines only", "blank.csv", "\r\n \r\n", "it is empty"},
      {"a truncated preset", "truncated.csv", CrLf(firstTen), "settings keys"},
      {"a preset without its heading", "noheading.csv", CrLf(noHeading),
       "its first line is a setting, where a settings file has its heading"},
      {"another table of the tool", "Config/TarvexGenerNations.csv", "", "settings keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder folder;
    if (!c.bytes.empty() || c.file == "empty.csv") folder.Write(c.file, c.bytes);
    TestSession t(folder.Dir());
    ASSERT_TRUE(LoadSettings(*t, true));
    t.settings().Temperature = 3;  // a change of the user's in the window
    const TGenSettings before = t.settings();
    const std::string textBefore = t->SettingsText;
    EXPECT_FALSE(LoadPresetFile(*t, folder.Path(c.file)));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].kind, BoxKind::Error);
    EXPECT_NE(t.ui.boxes[0].text.find(DisplayPath(folder.Path(c.file))), std::string::npos) << t.ui.boxes[0].text;
    EXPECT_NE(t.ui.boxes[0].text.find(c.reason), std::string::npos) << t.ui.boxes[0].text;
    for (const SettingKey& key : SettingKeys()) {
      EXPECT_EQ(FormatSettingValue(key, t.settings()), FormatSettingValue(key, before)) << key.name;
    }
    EXPECT_EQ(t->SettingsText, textBefore);
    EXPECT_TRUE(t->SettingsFile.empty());  // later loads still read the game's settings file
  }
}

TEST(PresetFile, KeysAPresetLacksKeepTheirValuesAndAreNamedOnce) {
  GameFolder folder;
  std::vector<std::string> lines;
  for (const std::string& line : GameFolder::SettingsLines()) {
    if (!line.starts_with("Temperature;") && !line.starts_with("TerainProbs;")) lines.push_back(line);
  }
  for (std::string& line : lines) {
    if (line.starts_with("Humidity;")) line = "Humidity;-2";
  }
  folder.WriteLines("lacking.csv", lines);
  TestSession t(folder.Dir());
  ASSERT_TRUE(LoadSettings(*t, true));
  t.settings().Temperature = 3;
  t.settings().TerainProbs = {9, 8, 7, 6, 5};
  ASSERT_TRUE(LoadPresetFile(*t, folder.Path("lacking.csv")));
  EXPECT_EQ(t.settings().Humidity, -2);  // the rest is loaded
  EXPECT_EQ(t.settings().Temperature, 3);
  EXPECT_EQ(t.settings().TerainProbs, (std::array<std::int16_t, 5>{9, 8, 7, 6, 5}));
  ASSERT_EQ(t.ui.boxes.size(), 1u);
  EXPECT_EQ(t.ui.boxes[0].kind, BoxKind::Information);
  EXPECT_NE(t.ui.boxes[0].text.find("lacks 2 settings"), std::string::npos) << t.ui.boxes[0].text;
  EXPECT_NE(t.ui.boxes[0].text.find("Temperature, TerainProbs"), std::string::npos) << t.ui.boxes[0].text;
  EXPECT_EQ(t->SettingOverrides.size(), 0u);  // no --set was made up

  // The reload after a run reads the preset again: the tables it lacks keep
  // their values there too, without an error box.
  t.ui.Clear();
  t.settings().Humidity = 1;
  ASSERT_TRUE(LoadSettings(*t, false));
  EXPECT_EQ(t.settings().TerainProbs, (std::array<std::int16_t, 5>{9, 8, 7, 6, 5}));
  EXPECT_EQ(t.settings().Humidity, 1);  // a value set in the window stays
  EXPECT_TRUE(t.ui.boxes.empty()) << t.ui.boxes[0].text;

  // A preset that has the keys gives its own values: nothing kept leaks.
  folder.WriteLines("whole.csv", GameFolder::SettingsLines());
  ASSERT_TRUE(LoadPresetFile(*t, folder.Path("whole.csv")));
  EXPECT_TRUE(t->PresetKeptValues.empty());
  EXPECT_NE(t.settings().TerainProbs, (std::array<std::int16_t, 5>{9, 8, 7, 6, 5}));
  ASSERT_TRUE(LoadSettings(*t, false));
  EXPECT_NE(t.settings().TerainProbs, (std::array<std::int16_t, 5>{9, 8, 7, 6, 5}));
}

TEST(PresetFile, AModeTheWindowCannotShowKeepsTheModeInUse) {
  GameFolder folder;
  std::vector<std::string> lines = GameFolder::SettingsLines();
  for (std::string& line : lines) {
    if (line.starts_with("GeneratorMode;")) line = "GeneratorMode;7";
  }
  folder.WriteLines("mode.csv", lines);
  TestSession t(folder.Dir());
  ASSERT_TRUE(LoadSettings(*t, true));
  t.settings().GeneratorMode = 2;
  ASSERT_TRUE(LoadPresetFile(*t, folder.Path("mode.csv")));
  EXPECT_EQ(t.settings().GeneratorMode, 2);
  ASSERT_EQ(t.ui.boxes.size(), 1u);
  EXPECT_NE(t.ui.boxes[0].text.find("GeneratorMode (7 is no generator mode)"), std::string::npos);
}

// A preset whose tables do not load (here more provinces than the
// statistics hold) leaves everything as it was.
TEST(PresetFile, ALoadThatFailsLeavesTheSettingsAndTablesAsTheyWere) {
  GameFolder folder;
  std::vector<std::string> lines = GameFolder::SettingsLines();
  for (std::string& line : lines) {
    if (line.starts_with("ProvinceCount;")) line = "ProvinceCount;40";
    if (line.starts_with("Temperature;")) line = "Temperature;-4";
  }
  folder.WriteLines("broken.csv", lines);
  TestSession t(folder.Dir());
  ASSERT_TRUE(LoadSettings(*t, true));
  const TGenSettings before = t.settings();
  const auto provinceBefore = t.world().Provinces[1].Name;
  EXPECT_FALSE(LoadPresetFile(*t, folder.Path("broken.csv")));
  EXPECT_FALSE(t.ui.Errors().empty());
  EXPECT_NE(t.ui.Errors().back().find("were not loaded"), std::string::npos);
  for (const SettingKey& key : SettingKeys()) {
    EXPECT_EQ(FormatSettingValue(key, t.settings()), FormatSettingValue(key, before)) << key.name;
  }
  EXPECT_EQ(t.world().Provinces[1].Name, provinceBefore);
  EXPECT_TRUE(t->SettingsFile.empty());
}

TEST(PresetFile, SavedNamesGetTheSettingsExtension) {
  EXPECT_EQ(WithSettingsExtension("dir/preset1"), std::filesystem::path("dir/preset1.csv"));
  EXPECT_EQ(WithSettingsExtension("dir/preset1.csv"), std::filesystem::path("dir/preset1.csv"));
  EXPECT_EQ(WithSettingsExtension("dir/my.preset"), std::filesystem::path("dir/my.preset"));
}

}  // namespace
}  // namespace tarvex
