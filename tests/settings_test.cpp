/*
 * Tests the settings key table, the key-file reader and LoadSettings. Each SettingKey has a name,
 * a kind, a group and a field function returning a SettingFieldRef: a pointer to one field, or a
 * span over an array. This lets one reader and the typed Get and Set functions reach every setting
 * by name. ReadSettingKey and ReadSettingLine fill one key's field from text, taking a fallback
 * when the key is missing or empty. LoadSettings reads the Config files into the session's
 * settings and world, applies overrides as if they were the first key lines, shows problems as
 * message boxes and returns whether the load was clean.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;

// Each key must have a unique name and a field no other key shares; the visitor reduces a pointer
// or a span to an address for that check. Families carry their index in the name: Temper-4 and
// Humid4 map to slots 0 and 8, so climate names are offset by 4, while GoodsClimate8 and TaxStab1
// map directly to slots 8 and 1.
TEST(SettingKeys, EveryKeyHasItsOwnFieldAndFamiliesAreIndexedByTheirNumber) {
  TGenSettings settings;
  std::set<std::string> names;
  std::set<const void*> fields;
  for (const SettingKey& key : SettingKeys()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    const void* address = std::visit(
        [](auto ref) -> const void* {
          if constexpr (std::is_pointer_v<decltype(ref)>) {
            return ref;
          } else {
            return ref.data();
          }
        },
        key.field(settings));
    EXPECT_TRUE(fields.insert(address).second) << key.name << " shares a field";
  }
  const auto at = [&](const char* name) {
    const SettingKey* key = FindSettingKeyInfo(name);
    EXPECT_NE(key, nullptr) << name;
    return key ? key->field(settings) : SettingFieldRef{};
  };
  EXPECT_EQ(std::get<std::span<std::int16_t>>(at("Temper-4ClimateModif")).data(), settings.TemperClimateModif[0].data());
  EXPECT_EQ(std::get<std::span<std::int8_t>>(at("Humid4ClimateNew")).data(), settings.HumidClimateNew[8].data());
  EXPECT_EQ(std::get<std::span<std::int16_t>>(at("GoodsClimate8Modif")).data(), settings.GoodsClimateModif[8].data());
  EXPECT_EQ(std::get<std::span<std::int8_t>>(at("TaxStab1")).data(), settings.TaxStab[1].data());
  EXPECT_EQ(std::get<std::string*>(at("SpecifiedMajors")), &settings.SpecifiedMajors);
  EXPECT_EQ(FindSettingKeyInfo("SpecifiedMajors")->kind, SettingKind::RawList);
  EXPECT_EQ(FindSettingKeyInfo("Temperature")->group, 1);
  EXPECT_EQ(FindSettingKeyInfo("TerainProbs")->group, 2);
  // Names match exactly, so a trailing space finds nothing.
  EXPECT_EQ(FindSettingKeyInfo("Temperature "), nullptr);
}

// Reads the given key lines (after a heading) through the key table.
TGenSettings ReadKeys(const std::vector<std::string>& lines, TGenSettings settings = {}) {
  // A heading goes first because a key on the first line is never found. Every key is read from
  // the same text into a copy of the given settings, so the caller sees which fields and items a
  // read replaces.
  std::vector<std::string> file = {"Key;Value;Comment"};
  file.insert(file.end(), lines.begin(), lines.end());
  const std::string text = testing::CrLf(file);
  for (const SettingKey& key : SettingKeys()) ReadSettingKey(key, text, settings);
  return settings;
}

// Spaces around a number are dropped. A number, flag or text stops at the next ';' and ignores
// what follows. TerainProbs takes its five items from consecutive fields, while a raw list keeps
// the rest of the line, semicolons included.
TEST(SettingsFile, ReadsTheDocumentedExampleLines) {
  const TGenSettings s = ReadKeys({"Temperature; -2 ;colder world", "Age;3;older world;more text",
                                   "IsRandomClimate;1", "ScenarioName;A new world;", "TerainProbs;30;20;15;10;5",
                                   "SpecifiedMajors;AAA;BBB;CCC"});
  EXPECT_EQ(s.Temperature, -2);
  EXPECT_EQ(s.Age, 3);
  EXPECT_TRUE(s.IsRandomClimate);
  EXPECT_EQ(s.ScenarioName, "A new world");
  EXPECT_EQ(s.TerainProbs, (std::array<std::int16_t, 5>{30, 20, 15, 10, 5}));
  EXPECT_EQ(s.SpecifiedMajors, "AAA;BBB;CCC");
}

TEST(SettingsFile, MissingAndEmptyKeysTakeTheirFallbacks) {
  // Prefilled lists show that a missing or empty list overwrites only its first item.
  TGenSettings before;
  before.ReligNames.fill("old");
  before.TerainProbs.fill(7);
  const TGenSettings s = ReadKeys({"IsRandomTerain;0", "ClimateAffectsSeas;", "UseGalleysAnywhere;;x",
                                   "Humidity ;3", "ScenarioFileName;", "TerainProbs;"},
                                  before);
  EXPECT_EQ(s.Temperature, -1);        // missing number
  EXPECT_EQ(s.Humidity, -1);           // a blank before ';' hides the key
  EXPECT_TRUE(s.IsRandomClimate);      // missing flag
  EXPECT_FALSE(s.IsRandomTerain);      // 0
  EXPECT_FALSE(s.ClimateAffectsSeas);  // empty value
  EXPECT_FALSE(s.UseGalleysAnywhere);  // empty value, then a comment
  EXPECT_EQ(s.ScenarioFileName, "");
  EXPECT_EQ(s.ReligNames[0], "");  // missing list: one empty item
  EXPECT_EQ(s.ReligNames[1], "old");
  EXPECT_EQ(s.TerainProbs, (std::array<std::int16_t, 5>{0, 7, 7, 7, 7}));
}

// ReligNames has room for eight names, so the ninth is dropped, and a short TechGroupNames list
// leaves its last item as it was. Numbers wrap to their field width: 70000 - 65536 = 4464 and 200
// - 256 = -56.
TEST(SettingsFile, ListsStopAtTheirCapacityAndNumbersKeepTheirLowBits) {
  TGenSettings before;
  before.TechGroupNames.fill("old");
  const TGenSettings s = ReadKeys({"ReligNames;a;b;c;d;e;f;g;h;i", "TechGroupNames;x;y;z", "StartYear;70000",
                                   "Temperature;200", "GoodsProb;" + std::string(200, '1')},
                                  before);
  EXPECT_EQ(s.ReligNames[7], "h");
  EXPECT_EQ(s.TechGroupNames, (std::array<std::string, 4>{"x", "y", "z", "old"}));
  EXPECT_EQ(s.StartYear, 4464);
  EXPECT_EQ(s.Temperature, -56);
  // The key line is cut at 200 characters: the number that remains is too
  // large for any integer and reads as 0.
  EXPECT_EQ(s.GoodsProb[0], 0);
}

TEST(SettingsFile, KeyOnTheFirstLineIsNeverFound) {
  // With no heading before it, Temperature sits on the first line and keeps the missing-key
  // fallback -1, while Age on the second line reads 2.
  const std::string text = "Temperature;3\r\nAge;2\r\n";
  TGenSettings s;
  ReadSettingKey(*FindSettingKeyInfo("Temperature"), text, s);
  ReadSettingKey(*FindSettingKeyInfo("Age"), text, s);
  EXPECT_EQ(s.Temperature, -1);
  EXPECT_EQ(s.Age, 2);
}

// The test folder gives six provinces and three nations, plus names, sea zones, borders and owners
// from the other Config tables.
TEST(LoadSettings, FullLoadFillsSettingsAndEveryWorldTable) {
  GameFolder folder;
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  EXPECT_TRUE(t.ui.boxes.empty()) << t.ui.Texts()[0];
  EXPECT_EQ(t.settings().ProvinceCount, 6);
  EXPECT_EQ(t.settings().ScenarioName, "Test World");
  EXPECT_EQ(t.world().Provinces[6].Name, "Verdant Shore");
  EXPECT_EQ(t.world().Provinces[11].Name, "Special Five");
  EXPECT_EQ(t.world().SeaZones[2].Name, "Warm Bay");
  EXPECT_EQ(t.world().NationsLoaded, 3);
  EXPECT_EQ(t.world().Provinces[4].Adjacent[2], 1466);
  EXPECT_EQ(t.world().Provinces[1].Owner, 1);
}

// Either missing file gives one error naming that file and leaves the settings, the world and
// SettingsText as they were.
TEST(LoadSettings, MissingFilesChangeNothing) {
  struct Case {
    const char* removed;
    const char* message;
  };
  const Case cases[] = {{"Config/TarvexGener.csv", "File TarvexGener.csv not found"},
                        {"Config/TarvexGenerNations.csv", "File TarvexGenerNations.csv not found"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    GameFolder folder;
    folder.Remove(c.removed);
    TestSession t(folder.Dir());
    t.settings().Temperature = 4;
    t.world().Provinces[1].Name = "kept";
    LoadSettings(*t, true);
    EXPECT_EQ(t.ui.Errors(), std::vector<std::string>{c.message});
    EXPECT_EQ(t.settings().Temperature, 4);
    EXPECT_EQ(t.world().Provinces[1].Name, "kept");
    EXPECT_TRUE(t->SettingsText.empty());
  }
}

// The missing keys are named in table order, in one message with their count, and Temperature then
// holds its fallback -1.
TEST(LoadSettings, MissingKeysAreNamedInOneMessage) {
  GameFolder folder;
  auto lines = GameFolder::SettingsLines();
  for (const char* key : {"Temperature;", "TerainProbs;", "TaxStab5;"}) {
    std::erase_if(lines, [&](const std::string& line) { return line.rfind(key, 0) == 0; });
  }
  folder.WriteLines("Config/TarvexGener.csv", lines);
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  const std::string prefix = "Settings file \"" + DisplayPath(folder.Path("Config/TarvexGener.csv")) + "\" lacks ";
  EXPECT_EQ(t.ui.Errors(), std::vector<std::string>{prefix +
                                                    "3 keys, which take their fallback values: Temperature, "
                                                    "TerainProbs, TaxStab5."});
  EXPECT_EQ(t.settings().Temperature, -1);
  // A partial load reads group 2 only, so it names only group 2 keys.
  t.ui.Clear();
  LoadSettings(*t, false);
  EXPECT_EQ(t.ui.Errors(), std::vector<std::string>{prefix +
                                                    "2 keys, which take their fallback values: TerainProbs, "
                                                    "TaxStab5."});
  // An override supplies a key the file lacks.
  t.ui.Clear();
  t->OverrideSetting("TerainProbs", "1");
  t->OverrideSetting("TaxStab5", "1");
  LoadSettings(*t, false);
  EXPECT_TRUE(t.ui.boxes.empty());
}

// An empty file lacks every key. The message names the first ten in table order and the rest only
// as a count, and the fallback ProvinceCount of -1 then fails its range check in a second message.
TEST(LoadSettings, EmptySettingsFileNamesTheFirstTenMissingKeys) {
  GameFolder folder;
  folder.Write("Config/TarvexGener.csv", "");
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  ASSERT_GE(t.ui.Errors().size(), 2u);
  const std::string first = t.ui.Errors()[0];
  EXPECT_NE(first.find("lacks " + std::to_string(SettingKeys().size()) + " keys"), std::string::npos) << first;
  EXPECT_NE(first.find(": ScenarioFileName, ScenarioName, StartYear,"), std::string::npos) << first;
  EXPECT_NE(first.find(" and " + std::to_string(SettingKeys().size() - 10) + " more."), std::string::npos) << first;
  EXPECT_NE(t.ui.Errors()[1].find("ProvinceCount -1 is outside"), std::string::npos);
}

// The partial load keeps Temperature as set in memory and rereads TerainProbs and province
// climates from the files, but leaves the borders alone.
TEST(LoadSettings, PartialLoadKeepsTheWindowsValuesAndRereadsTheRest) {
  GameFolder folder;
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  t.settings().Temperature = 3;
  t.settings().TerainProbs[0] = 99;
  t.world().Provinces[2].Climate = 8;
  t.world().Provinces[1].Adjacent[0] = 5;
  LoadSettings(*t, false);
  EXPECT_EQ(t.settings().Temperature, 3);
  EXPECT_EQ(t.settings().TerainProbs[0], 30);
  EXPECT_EQ(t.world().Provinces[2].Climate, 2);
  EXPECT_EQ(t.world().Provinces[1].Adjacent[0], 5);  // borders are reread by the run itself
}

// The flag line is replaced by IndivSizeDoubled;1 at the end of the file. The sizes read must stay
// inside 1..10, and two of them sit at the ends of that range.
TEST(LoadSettings, DoubledSizesStayWithinOneToTen) {
  GameFolder folder;
  auto lines = GameFolder::SettingsLines();
  lines.push_back("IndivSizeDoubled;1");
  std::erase(lines, "IndivSizeDoubled;0");
  folder.WriteLines("Config/TarvexGener.csv", lines);
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  EXPECT_EQ(t.world().Nations[1].Size, 6);
  EXPECT_EQ(t.world().Nations[2].Size, 10);
  EXPECT_EQ(t.world().Nations[3].Size, 1);
}

// A second override of a key replaces the first. Overrides are applied again at the partial load,
// so the 50 set in memory goes back to 1.
TEST(LoadSettings, OverridesCountAsTheFirstKeyLinesAtEveryLoad) {
  GameFolder folder;
  TestSession t(folder.Dir());
  t->OverrideSetting("Temperature", "2");
  t->OverrideSetting("TerainProbs", "1;2;3;4;5");
  t->OverrideSetting("Temperature", "-3");
  LoadSettings(*t, true);
  EXPECT_EQ(t.settings().Temperature, -3);
  EXPECT_EQ(t.settings().TerainProbs, (std::array<std::int16_t, 5>{1, 2, 3, 4, 5}));
  t.settings().TerainProbs[0] = 50;
  LoadSettings(*t, false);
  EXPECT_EQ(t.settings().TerainProbs[0], 1);
  EXPECT_TRUE(t.ui.boxes.empty());
}

// A file holding only a heading and no line end still takes the override.
TEST(LoadSettings, OverridesWorkOnAFileWithoutLineEnds) {
  GameFolder folder;
  folder.Write("Config/TarvexGener.csv", "just a heading");
  TestSession t(folder.Dir());
  t->OverrideSetting("ScenarioName", "Given");
  LoadSettings(*t, true);
  EXPECT_EQ(t.settings().ScenarioName, "Given");
}

// A count beyond its table (ProvinceCount outside 1..895 or SeaCount outside 0..600) is refused
// with a message naming the file, key, value and range. Both counts keep what the first load gave.
TEST(LoadSettings, CountsBeyondTheTablesAreRefusedAndThePreviousValueKept) {
  struct Case {
    const char* key;
    const char* value;
    const char* limit;
  };
  const Case cases[] = {{"ProvinceCount", "896", "1..895"},
                        {"ProvinceCount", "-1", "1..895"},
                        {"SeaCount", "601", "0..600"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    GameFolder folder;
    TestSession t(folder.Dir());
    LoadSettings(*t, true);
    ASSERT_TRUE(t.ui.boxes.empty());
    const auto provinces = t.settings().ProvinceCount;
    const auto seas = t.settings().SeaCount;
    t->OverrideSetting(c.key, c.value);
    LoadSettings(*t, true);
    ASSERT_FALSE(t.ui.Errors().empty());
    const std::string message = t.ui.Errors()[0];
    EXPECT_NE(message.find(DisplayPath(folder.Path("Config/TarvexGener.csv"))), std::string::npos) << message;
    EXPECT_NE(message.find(std::string(c.key) + " " + c.value + " is outside " + c.limit), std::string::npos)
        << message;
    EXPECT_EQ(t.settings().ProvinceCount, provinces);
    EXPECT_EQ(t.settings().SeaCount, seas);
  }
}

// In each case, the return value of LoadSettings matches whether any error was shown. A missing
// key, cut-short nations, a short border table and a missing settings file each make it false.
TEST(LoadSettings, TellsWhetherTheLoadWasClean) {
  struct Case {
    const char* name;
    std::function<void(GameFolder&)> damage;
    bool clean;
  };
  const std::vector<Case> cases = {
      {"untouched", [](GameFolder&) {}, true},
      {"a key missing",
       [](GameFolder& f) {
         auto lines = GameFolder::SettingsLines();
         lines.erase(lines.begin() + 3);
         f.WriteLines("Config/TarvexGener.csv", lines);
       },
       false},
      {"nations cut short", [](GameFolder& f) { f.Write("Config/TarvexGenerNations.csv", "Tag;Name\r\nAAA;A"); }, false},
      {"borders short", [](GameFolder& f) { f.Write("Config/TarvexGenerProvinceAdjIndex.tbl", "x"); }, false},
      {"no settings file", [](GameFolder& f) { f.Remove("Config/TarvexGener.csv"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    c.damage(folder);
    TestSession t(folder.Dir());
    EXPECT_EQ(LoadSettings(*t, true), c.clean);
    EXPECT_EQ(t.ui.Errors().empty(), c.clean);
    // A clean load after a broken one is clean again.
    if (!c.clean) continue;
    EXPECT_TRUE(LoadSettings(*t, false));
  }
}

// Setters check the value against the field: 128 is beyond the 8-bit Temperature, 40000 is beyond
// the 16-bit StartYear, and a flag takes only 0 or 1. A refused value leaves the field as it was.
// Keys match case-sensitively and by kind, so a list key takes no single number and a text key
// gives none.
TEST(SettingAccess, NumbersListsAndTextsByKey) {
  TGenSettings s;
  EXPECT_TRUE(SetSettingNumber(s, "Temperature", -4));
  EXPECT_EQ(s.Temperature, -4);
  EXPECT_EQ(GetSettingNumber(s, "Temperature"), -4);
  EXPECT_TRUE(SetSettingNumber(s, "StartYear", 1492));
  EXPECT_EQ(s.StartYear, 1492);
  EXPECT_TRUE(SetSettingNumber(s, "IsRandomClimate", 1));
  EXPECT_TRUE(s.IsRandomClimate);
  EXPECT_EQ(GetSettingNumber(s, "IsRandomClimate"), 1);
  // Values that do not fit the field are refused and change nothing.
  EXPECT_FALSE(SetSettingNumber(s, "Temperature", 128));
  EXPECT_FALSE(SetSettingNumber(s, "StartYear", 40000));
  EXPECT_FALSE(SetSettingNumber(s, "IsRandomClimate", 2));
  EXPECT_EQ(s.Temperature, -4);
  EXPECT_TRUE(s.IsRandomClimate);
  // Keys of another kind, and unknown keys.
  EXPECT_FALSE(GetSettingNumber(s, "ScenarioName").has_value());
  EXPECT_FALSE(SetSettingNumber(s, "GoodsProb", 1));
  EXPECT_FALSE(GetSettingNumber(s, "temperature").has_value());

  // GoodsProb has kGoodsCount items, with index 17 inside and index 18 beyond the list; keys
  // holding a single value report 0 items.
  EXPECT_EQ(SettingItemCount("GoodsProb"), static_cast<std::size_t>(kGoodsCount));
  EXPECT_EQ(SettingItemCount("ReligNames"), static_cast<std::size_t>(kNationReligionCount));
  EXPECT_EQ(SettingItemCount("Temperature"), 0u);
  EXPECT_TRUE(SetSettingItem(s, "GoodsProb", 17, 250));
  EXPECT_EQ(s.GoodsProb[17], 250);
  EXPECT_EQ(GetSettingItem(s, "GoodsProb", 17), 250);
  EXPECT_FALSE(SetSettingItem(s, "GoodsProb", 18, 1));
  EXPECT_FALSE(GetSettingItem(s, "GoodsProb", 18).has_value());

  // A raw list takes a whole text, semicolons included. A text list is set only item by item, and
  // index 8 lies past the end of ReligNames.
  EXPECT_TRUE(SetSettingText(s, "ScenarioName", "Monde neuf"));
  EXPECT_EQ(GetSettingText(s, "ScenarioName"), "Monde neuf");
  EXPECT_TRUE(SetSettingText(s, "SpecifiedMajors", "AAA;BBB;"));
  EXPECT_EQ(s.SpecifiedMajors, "AAA;BBB;");
  EXPECT_FALSE(SetSettingText(s, "ReligNames", "x"));
  EXPECT_TRUE(SetSettingTextItem(s, "ReligNames", 7, "conciliar"));
  EXPECT_EQ(GetSettingTextItem(s, "ReligNames", 7), "conciliar");
  EXPECT_FALSE(GetSettingTextItem(s, "ReligNames", 8).has_value());
}

// What FormatSettingValue writes, the settings reader reads back unchanged,
// for every key of the table.
TEST(SettingAccess, FormattedValuesReadBackTheSame) {
  // A linear congruential step gives the same pseudo-random values on every run, and (seed >> 8)
  // modulo the width, plus lo, keeps each value within lo..hi.
  TGenSettings written;
  std::uint32_t seed = 7;
  auto next = [&](int lo, int hi) {
    seed = seed * 1103515245u + 12345u;
    return lo + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  };
  // Every setter that fits is tried on each key and item. A value a field cannot take is refused
  // and leaves the default, which must still read back the same.
  for (const SettingKey& key : SettingKeys()) {
    for (std::size_t i = 0; i < SettingItemCount(key.name); ++i) {
      SetSettingItem(written, key.name, i, next(-128, 127));
      SetSettingTextItem(written, key.name, i, "item" + std::to_string(next(0, 99)));
    }
    if (key.kind == SettingKind::Flag) SetSettingNumber(written, key.name, next(0, 1));
    if (key.kind == SettingKind::Number8) SetSettingNumber(written, key.name, next(-128, 127));
    if (key.kind == SettingKind::Number16) SetSettingNumber(written, key.name, next(-32768, 32767));
    if (key.kind == SettingKind::Text) SetSettingText(written, key.name, "text " + std::to_string(next(0, 9)));
    if (key.kind == SettingKind::RawList) SetSettingText(written, key.name, "AAA;BBB;CCC");
  }
  TGenSettings read;
  for (const SettingKey& key : SettingKeys()) {
    SCOPED_TRACE(key.name);
    // Each key is formatted, parsed back from a "name;value" line into a fresh settings object,
    // and formatted again; equal text shows the round trip holds for every key.
    const std::string value = FormatSettingValue(key, written);
    ASSERT_TRUE(ReadSettingLine(key, key.name + ";" + value, read));
    EXPECT_EQ(FormatSettingValue(key, read), value);
  }
}

}  // namespace
}  // namespace tarvex
