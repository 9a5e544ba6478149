/*
 * Tests of how LoadSettings and ReadProvinceStats fill the world's province and sea-zone tables
 * from the province and sea CSV files that GameFolder writes. Each test builds a fresh game
 * folder, may rewrite one of its files, opens a TestSession on it and checks the tables
 * afterwards. Records map by position: record k, on file line k+1 after the heading, lands in
 * Provinces[k] or SeaZones[k].
 */
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;

// Province 3 comes from record k = 3 of ProvinceLines: odd k is coastal, climate 3 % 9 = 3,
// terrain 3 % 5 = 3, native population 100 × 3 = 300, X 1000 + 200 × 3 = 1600 and Y 500 + 100 × 3
// = 800. Grain and catholic read as 1 and 2, their 1-based places in the settings' GoodsNames and
// ReligNames lists.
TEST(ReadProvinceStats, ReadsEveryColumnOfBothFiles) {
  GameFolder folder;
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  const TProvince& p = t.world().Provinces[3];
  EXPECT_EQ(p.Name, "Sandreach");
  EXPECT_TRUE(p.IsCoastal);
  EXPECT_EQ(p.Religion, 2);
  EXPECT_EQ(p.CarriedValue1, 3);
  EXPECT_EQ(p.Climate, 3);
  EXPECT_EQ(p.Manpower, 3);
  EXPECT_EQ(p.Income, 4);
  EXPECT_EQ(p.Terrain, 3);
  EXPECT_EQ(p.MineValue, 0);
  EXPECT_EQ(p.Goods, 1);
  EXPECT_EQ(p.PortSeaZone, 7);
  EXPECT_TRUE(p.CarriedFlag);
  EXPECT_EQ(p.ColonDifficulty, 2);
  EXPECT_EQ(p.NativPopulation, 300);
  EXPECT_EQ(p.NativCombat, 1);
  EXPECT_FALSE(p.NativPresent);
  EXPECT_EQ(p.TradeNegotiation, 3);
  EXPECT_EQ(p.NativTolerance, 1);
  EXPECT_EQ(p.MapX, 1600);
  EXPECT_EQ(p.MapY, 800);
  EXPECT_FALSE(t.world().Provinces[2].IsCoastal);
  const TSeaZone& z = t.world().SeaZones[1];
  EXPECT_EQ(z.Name, "Grey Sea");
  EXPECT_EQ(z.Climate, 1);
  EXPECT_TRUE(z.HasIce);
  EXPECT_FALSE(z.HasStorm);
  EXPECT_FALSE(z.GalleysAllowed);
  EXPECT_EQ(z.Coldness, 40);
}

// Coast words must match exactly. Goods words match regardless of case but not with a trailing
// blank. A religion whose case differs, or one only nations use, leaves the old value. Sea flags
// accept blanks around the 1, and a non-number reads as false. Religion and goods are preset
// before loading so an unchanged value can be told from a newly read one; Gold is 5th in
// GoodsNames, hence 5.
TEST(ReadProvinceStats, WordsAreComparedAsDocumented) {
  GameFolder folder;
  auto lines = GameFolder::ProvinceLines();
  auto withFields = [](std::string coast, std::string religion, std::string goods) {
    return "Test;" + coast + ";" + religion + ";1;1;1;1;1;0;" + goods + ";0;1;0;0;0;0;0;0;0;0;10;10";
  };
  lines[1] = withFields("Coastal", "catholic", "GOLD");
  lines[2] = withFields(" coastal", "Catholic", "gold");
  lines[3] = withFields("coastal", "sunworship", "Gold ");
  folder.WriteLines("Config/TarvexGenerProvince.csv", lines);
  auto sea = GameFolder::SeaLines();
  sea[1] = "Ice;1; 1 ;1 ;x;5";
  folder.WriteLines("Config/TarvexGenerSea.csv", sea);
  TestSession t(folder.Dir());
  t.world().Provinces[2].Religion = 5;
  t.world().Provinces[3].Religion = 6;
  t.world().Provinces[3].Goods = 9;
  LoadSettings(*t, true);
  EXPECT_FALSE(t.world().Provinces[1].IsCoastal);
  EXPECT_FALSE(t.world().Provinces[2].IsCoastal);
  EXPECT_TRUE(t.world().Provinces[3].IsCoastal);
  EXPECT_EQ(t.world().Provinces[1].Goods, 5);     // capitals match
  EXPECT_EQ(t.world().Provinces[2].Goods, 5);
  EXPECT_EQ(t.world().Provinces[3].Goods, 9);     // a trailing blank does not
  EXPECT_EQ(t.world().Provinces[2].Religion, 5);  // case differs: unchanged
  EXPECT_EQ(t.world().Provinces[3].Religion, 6);  // the nation-only religion never
  EXPECT_TRUE(t.world().SeaZones[1].HasIce);
  EXPECT_TRUE(t.world().SeaZones[1].HasStorm);
  EXPECT_FALSE(t.world().SeaZones[1].GalleysAllowed);
}

// Loads the settings once, then overwrites the climate of provinces 1 to 6 and both sea zones with
// 8 and gives the provinces owner 2, so each test can see which entries a later ReadProvinceStats
// restores from the file.
class ProtectedRegions : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadSettings(*t, true);
    ASSERT_TRUE(t.ui.boxes.empty());
    for (int p = 1; p <= 6; ++p) {
      t.world().Provinces[p].Climate = 8;
      t.world().Provinces[p].Owner = 2;
    }
    for (int i = 1; i <= 2; ++i) t.world().SeaZones[i].Climate = 8;
  }
  std::vector<int> Climates() const {
    std::vector<int> c;
    for (int p = 1; p <= 6; ++p) c.push_back(t.session->world.Provinces[p].Climate);
    for (int i = 1; i <= 2; ++i) c.push_back(t.session->world.SeaZones[i].Climate);
    return c;
  }
  // folder is declared before t, so it already exists when t's initializer calls folder.Dir().
  GameFolder folder;
  TestSession t{folder.Dir()};
};

// In the settings, Europe covers provinces 1 to 2 and the Near East covers province 3. The
// expected list is provinces 1..6 and then sea zones 1..2; restored entries take the file's
// climates (k % 9 for province k, 1 for Grey Sea).
TEST_F(ProtectedRegions, EuropeRestoresEuropeAndTheMediterraneanAndKeepsOwners) {
  ReadProvinceStats(*t, true, false);
  // Provinces 1..3 are Europe and the Near East; sea zone 1 is game id 7.
  EXPECT_EQ(Climates(), (std::vector<int>{1, 2, 3, 8, 8, 8, 1, 8}));
  EXPECT_EQ(t.world().Provinces[5].Owner, 2);
  EXPECT_EQ(t.world().Provinces[1].Owner, 2);
}

// With only Asia, provinces 4 and 5 and both sea zones get their file climates back, and a
// restored province's owner is reset to 0.
TEST_F(ProtectedRegions, AsiaRestoresAsiaAndEverySeaAndClearsOwners) {
  ReadProvinceStats(*t, false, true);
  EXPECT_EQ(Climates(), (std::vector<int>{8, 8, 8, 4, 5, 8, 1, 4}));
  EXPECT_EQ(t.world().Provinces[5].Owner, 0);
}

// Unlike Asia alone, the second sea zone keeps the overwritten 8 here.
TEST_F(ProtectedRegions, BothRestoreBothRegions) {
  ReadProvinceStats(*t, true, true);
  EXPECT_EQ(Climates(), (std::vector<int>{1, 2, 3, 4, 5, 8, 1, 8}));
}

// Each case spoils the province file in one way. The first error must name the file and the
// problem, records read before the bad one must stay, province 5 must keep its earlier name, and
// the sea file must load anyway.
TEST(ReadProvinceStats, BadFilesAreReportedAndEarlierRecordsKept) {
  struct Case {
    std::string name;
    std::function<void(std::vector<std::string>&)> spoil;
    std::string problem;
  };
  const Case cases[] = {
      {"truncated", [](auto& l) { l.resize(5); }, "\" ends after 4 of the 11 province records expected."},
      {"empty", [](auto& l) { l.clear(); }, "\" ends after 0 of the 11 province records expected."},
      {"short record", [](auto& l) { l[5] = "Short;inland;catholic"; }, "\", line 6: the record holds 3 of its 22 fields."},
      {"long line", [](auto& l) { l[5] += std::string(500, ';'); }, "\", line 6: the line is longer than 500 characters."},
      {"long field", [](auto& l) { l[5] = std::string(101, 'N') + l[5]; }, "\", line 6: field 1 is longer than 100 characters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    auto lines = GameFolder::ProvinceLines();
    c.spoil(lines);
    folder.WriteLines("Config/TarvexGenerProvince.csv", lines);
    TestSession t(folder.Dir());
    t.world().Provinces[5].Name = "before";
    LoadSettings(*t, true);
    ASSERT_FALSE(t.ui.Errors().empty());
    EXPECT_EQ(t.ui.Errors()[0], "File \"" + DisplayPath(folder.Path("Config/TarvexGenerProvince.csv")) + c.problem);
    // Province 4 is checked only when the file still reaches past record 4, so not in the
    // truncated and empty cases.
    if (lines.size() > 5) {
      EXPECT_EQ(t.world().Provinces[4].Name, "Steppegate");
    }
    EXPECT_EQ(t.world().Provinces[5].Name, "before");
    // The sea file is read all the same.
    EXPECT_EQ(t.world().SeaZones[2].Name, "Warm Bay");
  }
}

// ProvinceCount 895 makes the reader expect 895 + 5 = 900 records, so index 900 is the last one
// filled; MapX is set to k to show that the last record landed there.
TEST(ReadProvinceStats, LargestCountFillsTheWholeTable) {
  GameFolder folder;
  auto settings = GameFolder::SettingsLines();
  std::erase(settings, "ProvinceCount;6");
  settings.push_back("ProvinceCount;895");
  folder.WriteLines("Config/TarvexGener.csv", settings);
  std::vector<std::string> lines = {"heading"};
  for (int k = 1; k <= 900; ++k) {
    lines.push_back("P" + std::to_string(k) + ";inland;pagan;0;0;0;0;0;0;Grain;0;0;0;0;0;0;0;0;0;0;" +
                    std::to_string(k) + ";0");
  }
  folder.WriteLines("Config/TarvexGenerProvince.csv", lines);
  // The adjacency tables are rewritten with one empty list per counted province.
  folder.WriteAdjacency(std::vector<std::vector<std::int32_t>>(895));
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  EXPECT_EQ(t.world().Provinces[900].Name, "P900");
  EXPECT_EQ(t.world().Provinces[900].MapX, 900);
}

}  // namespace
}  // namespace tarvex
