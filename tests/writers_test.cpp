/*
 * Tests the writers of the game's database tables: Province.csv merged from generated province and
 * sea-zone values with a fixed template, the goods price table, and the tax-and-stability table. A
 * small fixture of two provinces and one sea zone gives whole expected rows. The goods and tax
 * tests drive their builders straight from settings, with worked numbers for each modifier.
 */
#include "writers.h"

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;

// Splits on CRLF; as the expected rows below show, text after the last CRLF comes back with "<no
// line end>" appended.
std::vector<std::string> Lines(const std::string& text) { return testing::SplitCrLf(text); }

// Goods and religion numbers count from 1 into the name arrays: Goods 1 is GoodsNames[0] "Grain",
// Goods 5 is GoodsNames[4] "Gold", and Religion 2 is ReligNames[1] "catholic". The sea zone is
// written after the two provinces, as row 3.
struct SmallTable {
  SmallTable() : t(folder.Dir()) {
    TGenSettings& s = t.settings();
    s.ProvinceCount = 2;
    s.SeaCount = 1;
    s.ReligNames[1] = "catholic";
    s.GoodsNames[0] = "Grain";
    s.GoodsNames[4] = "Gold";
    TProvince& p = t.world().Provinces[1];
    p.Name = "Northmark";
    p.IsCoastal = true;
    p.Religion = 2;
    p.CarriedValue1 = 3;
    p.Climate = 2;
    p.Manpower = 4;
    p.Income = 5;
    p.Terrain = 1;
    p.Goods = 1;
    p.CarriedFlag = true;
    p.ColonDifficulty = 2;
    p.TradeNegotiation = 1;
    TProvince& gold = t.world().Provinces[2];
    // Goldhill starts as a full copy of Northmark, so only the fields overridden below differ
    // between the two rows.
    gold = p;
    gold.Name = "Goldhill";
    gold.IsCoastal = false;
    gold.Goods = 5;
    gold.MineValue = 7;
    gold.NativTolerance = -1;
    TSeaZone& z = t.world().SeaZones[1];
    z.Name = "Grey Sea";
    z.Climate = 1;
    z.HasIce = true;
  }
  GameFolder folder;
  TestSession t;
};

TEST(ProvinceDatabase, MergesGeneratedColumnsWithTheTemplateLineByLine) {
  SmallTable table;
  // The two header lines and the last two lines pass through unchanged. The three lines between
  // them give, in order, the suffixes appended after each generated row, and the missing final
  // CRLF stays missing.
  table.folder.Write("Config/TarvexGenerFixedProvince.csv",
                     "Id;Name;...;Extra\r\nheader two\r\nP;Q;R\r\nS\r\nX;Y\r\ntrailer one\r\ntrailer two");
  ASSERT_TRUE(WriteProvinceDatabase(*table.t));
  const std::vector<std::string> expected = {
      "Id;Name;...;Extra",
      "header two",
      "1;Northmark;coastal;catholic;3;2;0;0;0;4;5;1;0;0;Grain;1;0;2;0;0;0;1;0;P;Q;R",
      "2;Goldhill;inland;catholic;3;2;0;0;0;4;5;1;1;7;Gold;0;0;2;0;0;0;1;-1;S",
      "3;Grey Sea;inland;0;0;1;1;0;0;0;0;5;0;0;nothing;0;-3;0;0;0;0;0;0;X;Y",
      "trailer one",
      "trailer two<no line end>",
  };
  EXPECT_EQ(Lines(table.folder.Read("DB/Province.csv")), expected);
  EXPECT_EQ(table.t.ui.progress, (std::vector<int>{8, 9}));
}

TEST(ProvinceDatabase, ShortTemplateGivesEmptySuffixesAndGalleysCanBeForced) {
  SmallTable table;
  table.t.settings().UseGalleysAnywhere = true;
  // The empty text after the CRLF counts as the second header line, which is why lines[1] is
  // empty. With no template rows left, each row ends in an empty suffix after ';'. Forcing galleys
  // turns the sea row's ninth field from 0 to 1.
  table.folder.Write("Config/TarvexGenerFixedProvince.csv", "only header\r\n");
  ASSERT_TRUE(WriteProvinceDatabase(*table.t));
  const auto lines = Lines(table.folder.Read("DB/Province.csv"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[4], "3;Grey Sea;inland;0;0;1;1;0;1;0;0;5;0;0;nothing;0;-3;0;0;0;0;0;0;");
}

TEST(ProvinceDatabase, WithoutTemplateTheTableStaysUntouched) {
  SmallTable table;
  table.folder.Remove("Config/TarvexGenerFixedProvince.csv");
  const std::string before = table.folder.Read("DB/Province.csv");
  EXPECT_FALSE(WriteProvinceDatabase(*table.t));
  EXPECT_EQ(table.folder.Read("DB/Province.csv"), before);
  EXPECT_TRUE(table.t.ui.boxes.empty());
}

struct EconomySettings {
  EconomySettings() {
    for (std::size_t g = 0; g < s.GoodsNames.size(); ++g) {
      s.GoodsNames[g] = "good" + std::to_string(g + 1);
      s.GoodsValues[g] = 10;
    }
    s.GoodsNames[4] = "Gold";
    s.GoodsValues[4] = 40;
    s.GoodsNames[14] = "Cotton";
    s.GoodsValues[14] = 8;
    s.GoodsTradePost[14] = 1;
    s.GoodsNames[1] = "Éau-de-vie";
    s.GoodsValues[1] = 20;
    s.GoodsValueModifier = 3;
  }
  TGenSettings s;
};

TEST(GoodsTable, ScalesClampsAndKeepsGoldAsSet) {
  struct Case {
    int modifier;
    const char* good1;
    const char* good2;
    const char* cotton;
  };
  // With the middle modifier 3 the prices stay as set (10, 20, 8); at 1 they become 3, 6 and 3,
  // and at 5 they become 16, 25 and 13. Gold keeps 40 in each case, cotton keeps its trade post
  // flag, and names come out upper-case.
  const Case cases[] = {
      {3, "GOOD1;10;0;0;0", "\xC3\x89" "AU-DE-VIE;20;0;0;0", "COTTON;8;0;1;0"},
      {1, "GOOD1;3;0;0;0", "\xC3\x89" "AU-DE-VIE;6;0;0;0", "COTTON;3;0;1;0"},
      {5, "GOOD1;16;0;0;0", "\xC3\x89" "AU-DE-VIE;25;0;0;0", "COTTON;13;0;1;0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modifier);
    GameFolder folder;
    TestSession t(folder.Dir());
    t.settings() = EconomySettings().s;
    t.settings().GoodsValueModifier = static_cast<std::int8_t>(c.modifier);
    const auto lines = Lines(BuildGoodsTable(*t));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Goods;Base Resource Value;Mine;TradePost;NumOfSlaves");
    EXPECT_EQ(lines[1], c.good1);
    EXPECT_EQ(lines[2], c.good2);
    EXPECT_EQ(lines[5], "GOLD;40;0;0;0");
    EXPECT_EQ(lines[15], c.cotton);
    EXPECT_EQ(lines[19], "NOTHING;0;0;0;0");
  }
}

TEST(GoodsTable, RandomisedPricesMoveByAtMostFiveAndNeverGold) {
  GameFolder folder;
  TestSession t(folder.Dir());
  t.settings() = EconomySettings().s;
  t.settings().RandomizeGoodsValues = true;
  t.settings().GoodsValues[4] = 2;
  std::set<std::string> seen;
  // Over forty runs the good priced 10 stays within 5..15 and gold stays at its set 2; more than
  // five distinct rows show that the prices really vary.
  for (int run = 0; run < 40; ++run) {
    const auto lines = Lines(BuildGoodsTable(*t));
    EXPECT_EQ(lines[5], "GOLD;2;0;0;0");
    const int value = std::stoi(lines[1].substr(lines[1].find(';') + 1));
    EXPECT_GE(value, 5);
    EXPECT_LE(value, 15);
    seen.insert(lines[1]);
  }
  EXPECT_GT(seen.size(), 5u);
}

TEST(TaxTable, RepeatsTheChosenListShiftedByTheTaxLevel) {
  TGenSettings s;
  // TaxStab[2] is chosen by the impact 2 and written from stability 3 down to -3, so the list
  // appears reversed. Each tax step away from 3 shifts every modifier by 10: at 5 the 15 becomes
  // 35, and at 1 the -30 becomes -50. Impact 9 takes TaxStab[5], giving 1 - 20 = -19.
  s.TaxStab[2] = {-30, -20, -10, 0, 5, 10, 15};
  s.TaxStabilImpact = 2;
  s.TaxValue = 3;
  EXPECT_EQ(BuildTaxStabilityTable(s), "Stability;Modifier(%)\r\n3;15\r\n2;10\r\n1;5\r\n0;0\r\n-1;-10\r\n-2;-20\r\n-3;-30\r\n");
  s.TaxValue = 5;
  EXPECT_EQ(Lines(BuildTaxStabilityTable(s))[1], "3;35");
  s.TaxValue = 1;
  EXPECT_EQ(Lines(BuildTaxStabilityTable(s))[7], "-3;-50");
  s.TaxStabilImpact = 9;  // outside the five lists: the last one
  s.TaxStab[5].fill(1);
  EXPECT_EQ(Lines(BuildTaxStabilityTable(s))[1], "3;-19");
}

}  // namespace
}  // namespace tarvex
