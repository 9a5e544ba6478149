/*
 * Tests for the generation steps, run on worlds held in memory. MemoryWorld builds a Session whose
 * terrain weights and modifier tables are all 100 and whose generator is seeded with 99. Each test
 * sets a few settings and province fields, calls one Generate step, and checks counts, ranges or
 * draws replayed from the same seed. The TicketList tests pin down the weight-to-ticket rounding
 * and the drawing that every weighted step relies on. Provinces and sea zones are indexed from 1
 * up to ProvinceCount or SeaCount.
 */
#include "steps.h"
#include "ticketlist.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "recordingui.h"

namespace tarvex {
namespace {

using testing::RecordingUi;

// A world held in memory only: the generation steps read no file.
struct MemoryWorld {
  explicit MemoryWorld(int provinces, int seas = 0) : session(std::make_unique<Session>(ui)) {
    TGenSettings& s = settings();
    s.ProvinceCount = static_cast<std::int16_t>(provinces);
    s.SeaCount = static_cast<std::int16_t>(seas);
    // Equal weights, and modifier tables of 100 that leave a weight as it is, so a test changes
    // only the factor it is about.
    s.TerainProbs = {100, 100, 100, 100, 100};
    s.AgeMountainsModif.fill(100);
    s.CoastalTerainModif.fill(100);
    s.InlandTerainModif.fill(100);
    for (auto& list : s.TerainClimateModif) list.fill(100);
    // The fixed seed makes every run repeat, and NativeCombatFollowsEachDrawExactly replays this
    // same seed to predict each draw.
    session->rng.SetSeed(99);
  }
  TGenSettings& settings() { return session->GenSettings; }
  TProvince& province(int p) { return session->world.Provinces[p]; }
  TSeaZone& sea(int i) { return session->world.SeaZones[i]; }
  // A count of each value of one int8 field over provinces 1..ProvinceCount, for comparing
  // frequencies.
  std::map<int, int> Count(std::int8_t TProvince::*field) {
    std::map<int, int> counts;
    for (int p = 1; p <= settings().ProvinceCount; ++p) ++counts[province(p).*field];
    return counts;
  }

  // ui must stay declared above session: members are built in declaration order, and the session
  // is constructed from ui.
  RecordingUi ui;
  std::unique_ptr<Session> session;
};

TEST(TicketList, WeightsGiveTicketsRoundedHalfToEven) {
  // Tickets are the weight divided by ten, rounded half to even: 15 gives 1.5 and so 2, 25 gives
  // 2.5 and so 2, 35 gives 4, 45 gives 4, 32767 gives 3277. A negative weight gives 0.
  const std::pair<int, int> cases[] = {{-20, 0}, {0, 0}, {4, 0}, {5, 0}, {6, 1}, {14, 1},
                                       {15, 2}, {25, 2}, {35, 4}, {36, 4}, {45, 4}, {32767, 3277}};
  for (const auto& [weight, tickets] : cases) EXPECT_EQ(TicketsForWeight(weight), tickets) << weight;
  // The product is truncated toward zero: 7 x 150 / 100 = 10.5 gives 10, and -10.5 gives -10.
  EXPECT_EQ(ScaleByPercent(7, 150), 10);  // 10.5 truncated
  EXPECT_EQ(ScaleByPercent(-7, 150), -10);
}

TEST(TicketList, DrawsInAscendingValueOrderAndKeepsTheValueWhenEmpty) {
  TicketList<4> tickets;
  RandomGenerator rng;
  rng.SetSeed(5);
  // With no tickets, Draw returns the value passed in, here 3.
  EXPECT_EQ(tickets.Draw(rng, 3), 3);
  tickets.Add(4, 1);
  tickets.Add(1, 3);
  std::map<int, int> seen;
  // Value 1 holds 3 of the 4 tickets, so about 3000 of 4000 draws should give it.
  for (int i = 0; i < 4000; ++i) ++seen[tickets.Draw(rng, -1)];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1], 3000, 150);
  EXPECT_NEAR(seen[4], 1000, 150);
}

TEST(GenerateClimate, TablesOfZeroNeverChangeAndOfHundredAlwaysChange) {
  MemoryWorld w(200);
  auto& s = w.settings();
  s.IsRandomClimate = true;
  s.Temperature = -4;
  s.Humidity = 2;
  s.TemperClimateModif[0] = {0, 0, 0, 0, 0, 100, 0, 0, 0};
  s.TemperClimateNew[0] = {0, 0, 0, 0, 0, 7, 0, 0, 0};
  s.HumidClimateModif[6] = {0, 0, 0, 0, 0, 0, 0, 100, 0};
  s.HumidClimateNew[6] = {0, 0, 0, 0, 0, 0, 0, 3, 0};
  // Odd provinces start at climate 2, and 2 has a 0 in both tables, so they stay 2. Even ones
  // start at 5.
  for (int p = 1; p <= 200; ++p) w.province(p).Climate = static_cast<std::int8_t>(p % 2 == 0 ? 5 : 2);
  GenerateClimate(*w.session);
  // 5 becomes 7 by temperature, and the humidity roll sees the new climate.
  EXPECT_EQ(w.Count(&TProvince::Climate), (std::map<int, int>{{2, 100}, {3, 100}}));
  // With random climate off, the step must leave the climate as it is.
  s.IsRandomClimate = false;
  w.province(1).Climate = 5;
  GenerateClimate(*w.session);
  EXPECT_EQ(w.province(1).Climate, 5);
}

TEST(GenerateClimate, SeasFreezeByColdnessNeverStormWhenFrozenAndTwoZonesStay) {
  MemoryWorld w(1, 180);
  auto& s = w.settings();
  s.IsRandomClimate = true;
  s.ClimateAffectsSeas = true;
  s.TemperClimateModif[4].fill(100);
  s.TemperClimateNew[4].fill(6);
  s.HumidStormModif[4] = 180;  // every draw over 180 zones is below it
  s.TemperIceModif[4] = 50;
  for (int i = 1; i <= 180; ++i) {
    w.sea(i).Climate = 1;
    // Coldness 60 is above TemperIceModif 50 for every third zone; the others, at 10, stay below
    // it.
    w.sea(i).Coldness = static_cast<std::int8_t>(i % 3 == 0 ? 60 : 10);
    w.sea(i).HasIce = i == 171;
  }
  // The first call checks that seas are left alone while ClimateAffectsSeas is off.
  s.ClimateAffectsSeas = false;
  GenerateClimate(*w.session);
  EXPECT_EQ(w.sea(1).Climate, 1);
  EXPECT_FALSE(w.sea(1).HasStorm);
  s.ClimateAffectsSeas = true;
  GenerateClimate(*w.session);
  for (int i = 1; i <= 180; ++i) {
    SCOPED_TRACE(i);
    // Exactly zones 171 and 173 keep their climate and get no storm; 171 also keeps the ice it
    // started with.
    if (i == 171 || i == 173) {
      EXPECT_EQ(w.sea(i).Climate, 1);
      EXPECT_EQ(w.sea(i).HasIce, i == 171);
      EXPECT_FALSE(w.sea(i).HasStorm);
      continue;
    }
    // Every other zone turns to climate 6; the cold ones freeze, and only the zones without ice
    // get a storm.
    EXPECT_EQ(w.sea(i).Climate, 6);
    EXPECT_EQ(w.sea(i).HasIce, i % 3 == 0);
    EXPECT_EQ(w.sea(i).HasStorm, i % 3 != 0);
  }
}

TEST(GenerateTerrain, FrequenciesFollowTheWeights) {
  MemoryWorld w(800);
  auto& s = w.settings();
  s.IsRandomTerain = true;
  // Weights 400, 300, 200 and 100 give 40, 30, 20 and 10 of 100 tickets: 320, 240, 160 and 80 of
  // 800 provinces. Weight 0 gives none.
  s.TerainProbs = {400, 300, 200, 100, 0};
  GenerateTerrain(*w.session);
  const auto counts = w.Count(&TProvince::Terrain);
  EXPECT_NEAR(counts.at(0), 320, 45);
  EXPECT_NEAR(counts.at(1), 240, 40);
  EXPECT_NEAR(counts.at(2), 160, 35);
  EXPECT_NEAR(counts.at(3), 80, 25);
  EXPECT_EQ(counts.count(4), 0u);
}

TEST(GenerateTerrain, EachFactorScalesItsWeight) {
  struct Case {
    const char* name;
    std::function<void(TGenSettings&, TProvince&)> set;
    int expected;
  };
  const Case cases[] = {
      {"only one weight", [](TGenSettings& s, TProvince&) { s.TerainProbs = {0, 0, 0, 50, 0}; }, 3},
      {"old world has no mountains",
       [](TGenSettings& s, TProvince&) {
         s.TerainProbs = {0, 0, 80, 0, 0};
         s.Age = 4;
         s.AgeMountainsModif[8] = 0;
         s.TerainProbs[4] = 20;
       },
       4},
      {"coast", [](TGenSettings& s, TProvince& p) { p.IsCoastal = true; s.CoastalTerainModif = {0, 0, 0, 0, 100}; }, 4},
      {"inland", [](TGenSettings& s, TProvince&) { s.InlandTerainModif = {0, 100, 0, 0, 0}; }, 1},
      {"climate",
       [](TGenSettings& s, TProvince& p) {
         p.Climate = 6;
         // Climate 6 takes each terrain's weight to 0 except terrain 3, scaled to 300.
         for (auto& list : s.TerainClimateModif) list[6] = 0;
         s.TerainClimateModif[3][6] = 300;
       },
       3},
      {"no ticket keeps the terrain", [](TGenSettings& s, TProvince& p) { s.TerainProbs.fill(4); p.Terrain = 2; }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryWorld w(1);
    w.settings().IsRandomTerain = true;
    c.set(w.settings(), w.province(1));
    GenerateTerrain(*w.session);
    EXPECT_EQ(w.province(1).Terrain, c.expected);
  }
}

TEST(GenerateTerrain, DiversityMakesNeighboursAlikeAndZeroMakesThemIndependent) {
  // A chain of provinces, each bordering the next.
  auto alikeShare = [](int bonus) {
    MemoryWorld w(600);
    auto& s = w.settings();
    s.IsRandomTerain = true;
    s.Diversity = 0;
    s.TerainDiversityModif[4] = static_cast<std::int16_t>(bonus);
    for (int p = 1; p <= 600; ++p) {
      // Each province borders the one before it; province 1 borders province 2. The starting
      // terrains cycle through 0..4.
      w.province(p).Adjacent = {static_cast<std::int16_t>(p > 1 ? p - 1 : 2), 0};
      w.province(p).Terrain = static_cast<std::int8_t>(p % 5);
    }
    GenerateTerrain(*w.session);
    int alike = 0;
    for (int p = 2; p <= 600; ++p) alike += w.province(p).Terrain == w.province(p - 1).Terrain;
    return alike / 599.0;
  };
  // With no bonus the five terrains have equal chances, so about one neighbour in five matches.
  EXPECT_NEAR(alikeShare(0), 0.2, 0.06);
  // Five weights of 100 give 10 tickets each, 50 in all. The bonus of 2000 adds 200 tickets to the
  // neighbour's terrain: 210 of 250.
  EXPECT_NEAR(alikeShare(2000), 210.0 / 250.0, 0.05);  // 210 of 250 tickets
}

TEST(GenerateProvinceValues, StayWithinTheirRanges) {
  for (const int modifier : {-5, 0, 5}) {
    SCOPED_TRACE(modifier);
    MemoryWorld w(500);
    auto& s = w.settings();
    s.IsRandomColonDiff = s.IsRandomTradeNegotiation = s.IsRandomNativTolerance = true;
    s.IsRandomNativPopulation = s.IsRandomNativCombat = true;
    s.ColonDifficultyModif = s.TradeNegotiationModif = s.NativToleranceModif = static_cast<std::int8_t>(modifier);
    s.NativPopulationModif = s.NativCombatModif = static_cast<std::int8_t>(modifier);
    GenerateProvinceValues(*w.session);
    std::map<int, int> colon;
    for (int p = 1; p <= 500; ++p) {
      const TProvince& v = w.province(p);
      ++colon[v.ColonDifficulty];
      EXPECT_GE(v.TradeNegotiation, 1);
      EXPECT_LE(v.TradeNegotiation, 9);
      EXPECT_GE(v.NativTolerance, 1);
      EXPECT_LE(v.NativTolerance, 9);
      EXPECT_GE(v.NativCombat, 0);
      EXPECT_LE(v.NativCombat, 3);
      EXPECT_EQ(v.NativPresent, v.NativCombat != 0);
      if (v.NativPresent) {
        EXPECT_GE(v.NativPopulation, 5);
        EXPECT_LE(v.NativPopulation, 127);
      } else {
        EXPECT_EQ(v.NativPopulation, 0);
      }
    }
    // Colonisation difficulty always reaches 1; at modifier -5 its top is 4, otherwise 9.
    EXPECT_EQ(colon.begin()->first, 1);
    EXPECT_EQ(colon.rbegin()->first, modifier == -5 ? 4 : 9);
  }
}

TEST(GenerateProvinceValues, NativeCombatFollowsEachDrawExactly) {
  // Draw r of Random(2 x modifier + 20) -> combat: 0 alone gives no natives,
  // 1..6 give 1, 7..12 give 2, 13 and more give 3.
  const auto combatOfDraw = [](int r) { return r == 0 ? 0 : r <= 6 ? 1 : r <= 12 ? 2 : 3; };
  const struct {
    int modifier;
    std::set<int> values;  // Random(10) never reaches 13
  } cases[] = {{-5, {0, 1, 2}}, {0, {0, 1, 2, 3}}, {5, {0, 1, 2, 3}}};
  // Only native combat is random here, so the step takes one draw per province, in order 1..400,
  // and a fresh generator seeded with 99 predicts each one.
  for (const auto& [modifier, values] : cases) {
    SCOPED_TRACE(modifier);
    MemoryWorld w(400);
    w.settings().IsRandomNativCombat = true;
    w.settings().NativCombatModif = static_cast<std::int8_t>(modifier);
    // A population of 30 from the file must survive every draw but 0.
    for (int p = 1; p <= 400; ++p) w.province(p).NativPopulation = 30;
    GenerateProvinceValues(*w.session);
    RandomGenerator replay;
    replay.SetSeed(99);
    std::set<int> seen;
    for (int p = 1; p <= 400; ++p) {
      const int expected = combatOfDraw(replay.Random(2 * modifier + 20));
      seen.insert(expected);
      ASSERT_EQ(w.province(p).NativCombat, expected) << "province " << p;
      EXPECT_EQ(w.province(p).NativPresent, expected != 0);
      EXPECT_EQ(w.province(p).NativPopulation, expected == 0 ? 0 : 30);
    }
    // Every value the range allows was met, so each band of draws was checked.
    EXPECT_EQ(seen, values);
  }
}

TEST(GenerateProvinceValues, NativeRulesAtTheEndsOfTheSliders) {
  MemoryWorld w(300);
  auto& s = w.settings();
  s.IsRandomNativPopulation = true;
  s.NativPopulationModif = -5;
  GenerateProvinceValues(*w.session);
  for (int p = 1; p <= 300; ++p) {
    // At the lowest population modifier, every province gets a population of 5, natives present
    // and combat 1.
    EXPECT_EQ(w.province(p).NativPopulation, 5);
    EXPECT_TRUE(w.province(p).NativPresent);
    EXPECT_EQ(w.province(p).NativCombat, 1);
  }
  // Native combat alone: a draw of 0 takes the file's population away.
  MemoryWorld c(kMaxProvinceCount);
  c.settings().IsRandomNativCombat = true;
  for (int p = 1; p <= kMaxProvinceCount; ++p) c.province(p).NativPopulation = 40;
  GenerateProvinceValues(*c.session);
  int lost = 0;
  for (int p = 1; p <= kMaxProvinceCount; ++p) {
    if (c.province(p).NativCombat == 0) {
      ++lost;
      EXPECT_EQ(c.province(p).NativPopulation, 0);
    } else {
      EXPECT_EQ(c.province(p).NativPopulation, 40);
    }
  }
  // A draw of 0 from Random(20) has a chance of 1 in 20, about 45 of 895 provinces.
  EXPECT_GT(lost, 15);  // about one in twenty of 895
  EXPECT_LT(lost, 90);
}

TEST(GenerateManpowerAndIncome, FollowOwnersTerrainAndModifiers) {
  MemoryWorld w(400);
  auto& s = w.settings();
  s.IsRandomManpower = true;
  s.IsRandomIncome = true;
  s.TerainManpowerModif = {10, 10, 0, 10, 10, 30};
  for (int p = 1; p <= 400; ++p) {
    w.province(p).Terrain = static_cast<std::int8_t>(p % 5);
    w.province(p).Owner = static_cast<std::int16_t>(p % 7 == 0 ? 3 : 0);
  }
  GenerateManpowerAndIncome(*w.session);
  int ownedAboveUnowned = 0;
  for (int p = 1; p <= 400; ++p) {
    const TProvince& v = w.province(p);
    const int base = v.Owner != 0 ? 30 : (v.Terrain == 2 ? 0 : 10);
    EXPECT_GE(v.Manpower, 2);
    // Manpower lies in [2, 2 x base + 2). Income lies between manpower and twice manpower.
    EXPECT_LT(v.Manpower, 2 * base + 2 + (base == 0));
    EXPECT_GE(v.Income, v.Manpower);
    EXPECT_LT(v.Income, 2 * v.Manpower);
    // Unowned provinces reach at most 2 x 10 + 1 = 21, so only owned ones can pass 21.
    ownedAboveUnowned += v.Owner != 0 && v.Manpower > 21;
  }
  EXPECT_GT(ownedAboveUnowned, 10);

  s.ManpowerModif = -5;
  GenerateManpowerAndIncome(*w.session);
  // The lowest modifier sets every province's manpower to 2.
  for (int p = 1; p <= 400; ++p) EXPECT_EQ(w.province(p).Manpower, 2);

  // The income of a province whose manpower (from the file) is 0.
  s.IsRandomManpower = false;
  w.province(1).Manpower = 0;
  GenerateManpowerAndIncome(*w.session);
  EXPECT_EQ(w.province(1).Income, 0);
}

TEST(GenerateManpowerAndIncome, QuotientIsExactInIntegers) {
  // Modifier 1 multiplies by 6/5: a draw of 5 gives exactly 6, never 5.
  MemoryWorld w(895);
  auto& s = w.settings();
  s.IsRandomIncome = true;
  s.IncomeModif = 1;
  for (int p = 1; p <= 895; ++p) w.province(p).Manpower = 5;
  GenerateManpowerAndIncome(*w.session);
  for (int p = 1; p <= 895; ++p) {
    // (Random(5) + 5) x 6 / 5 for draws 0..4: 6, 7, 8, 9, 10.
    EXPECT_GE(w.province(p).Income, 6);
    EXPECT_LE(w.province(p).Income, 10);
  }
  std::map<int, int> counts = w.Count(&TProvince::Income);
  // Exactly five distinct incomes show that the scaling keeps the five draws apart in integers.
  EXPECT_EQ(counts.size(), 5u);
}

struct GoodsWorld : MemoryWorld {
  explicit GoodsWorld(int provinces) : MemoryWorld(provinces) {
    auto& s = settings();
    s.IsRandomGoods = true;
    // The stored goods value is the list index plus one: Grain is 1, Gold is 5, Fish 6, Furs 7.
    const char* names[] = {"Grain", "Wine", "Wool", "Cloth", "Gold", "Fish", "Furs", "Salt", "Naval",
                           "Metal", "Spices", "Tea", "Sugar", "Tobacco", "Cotton", "Ivory", "Slaves", "Copper"};
    for (int g = 0; g < kGoodsCount; ++g) s.GoodsNames[static_cast<std::size_t>(g)] = names[g];
    // Every weight starts at 0, so each test draws only among the goods it sets.
    s.GoodsProb.fill(0);
    // Seven mine values; the last, 300, does not fit in 8 bits.
    s.MineValueGenerator = {1, 2, 3, 4, 5, 6, 300};
  }
};

TEST(GenerateGoods, OnlyWeightsThatGiveTicketsAreDrawn) {
  GoodsWorld w(600);
  auto& s = w.settings();
  s.GoodsProb[0] = 5;   // no ticket
  s.GoodsProb[1] = 14;  // one ticket
  s.GoodsProb[2] = 15;  // two tickets
  GenerateGoods(*w.session);
  const auto counts = w.Count(&TProvince::Goods);
  EXPECT_EQ(counts.count(1), 0u);
  // One ticket against two: wine in about a third of 600 provinces, wool in about two thirds.
  EXPECT_NEAR(counts.at(2), 200, 40);
  EXPECT_NEAR(counts.at(3), 400, 40);
}

TEST(GenerateGoods, ContinentListsScaleTheFirstRangeThatHoldsTheProvince) {
  GoodsWorld w(30);
  auto& s = w.settings();
  s.IsContinentSpecifs = true;
  s.GoodsProb[0] = 100;
  s.GoodsProb[1] = 100;
  s.AmericaRangeMin = 1;
  s.AmericaRangeMax = 10;
  // The ranges overlap at provinces 5..10. These take the America list, so no grain; 11..20 fall
  // only in Europe, so no wine. Provinces 21..30 are not checked.
  s.EuropeRangeMin = 5;
  s.EuropeRangeMax = 20;
  s.GoodsAmericaModif.fill(100);
  s.GoodsAmericaModif[0] = 0;  // America has no grain
  s.GoodsEuropaModif.fill(100);
  s.GoodsEuropaModif[1] = 0;  // Europe has no wine
  GenerateGoods(*w.session);
  for (int p = 1; p <= 30; ++p) {
    SCOPED_TRACE(p);
    if (p <= 10) {
      EXPECT_EQ(w.province(p).Goods, 2);
    } else if (p <= 20) {
      EXPECT_EQ(w.province(p).Goods, 1);
    }
  }
}

TEST(GenerateGoods, CoastClimateAndTerrainScaleWhenDependent) {
  GoodsWorld w(40);
  auto& s = w.settings();
  s.IsGoodsTerrainDependency = true;
  s.GoodsProb[5] = 100;  // fish
  s.GoodsProb[6] = 100;  // furs
  s.GoodsCoastalModif.fill(100);
  s.GoodsInlandModif.fill(100);
  s.GoodsInlandModif[5] = 0;
  for (auto& list : s.GoodsClimateModif) list.fill(100);
  s.GoodsClimateModif[4][6] = 0;  // no furs in the tropics
  for (auto& list : s.GoodsTerainModif) list.fill(100);
  for (int p = 1; p <= 40; ++p) {
    w.province(p).IsCoastal = p <= 20;
    w.province(p).Climate = static_cast<std::int8_t>(p <= 20 && p % 2 == 0 ? 4 : 0);
  }
  GenerateGoods(*w.session);
  for (int p = 1; p <= 40; ++p) {
    SCOPED_TRACE(p);
    if (p > 20) {
      // Fish is scaled to 0 inland, so every inland province gets furs.
      EXPECT_EQ(w.province(p).Goods, 7);
    }
    if (p <= 20 && p % 2 == 0) {
      // Coastal provinces in climate 4 lose furs and get fish. Odd coastal provinces may get
      // either.
      EXPECT_EQ(w.province(p).Goods, 6);
    }
  }
}

TEST(GenerateGoods, GoldProvincesAndOnlyThoseGetAMine) {
  GoodsWorld w(400);
  auto& s = w.settings();
  s.GoodsProb[4] = 100;
  s.GoodsProb[0] = 100;
  // Every province starts with mine value 9, so a non-gold province reading 0 shows the step
  // cleared it.
  for (int p = 1; p <= 400; ++p) w.province(p).MineValue = 9;
  GenerateGoods(*w.session);
  std::map<int, int> mines;
  for (int p = 1; p <= 400; ++p) {
    const TProvince& v = w.province(p);
    if (v.Goods == 5) {
      ++mines[v.MineValue];
    } else {
      EXPECT_EQ(v.MineValue, 0);
    }
  }
  // Every value of the generator list turns up, the last one cut to 8 bits.
  EXPECT_EQ(mines.size(), 7u);
  // 300 cut to 8 bits is 300 - 256 = 44.
  EXPECT_TRUE(mines.count(44));
}

TEST(BuildExploredList, ListsEveryIdThenTheSpecialOnes) {
  MemoryWorld w(3, 2);
  BuildExploredList(*w.session);
  // An unexplored world leaves the list empty.
  EXPECT_EQ(w.session->world.ExploredList, "");
  w.settings().WorldIsExplored = true;
  BuildExploredList(*w.session);
  // Ids 1..5 cover the 3 provinces and 2 seas, then the fixed ids; each id is followed by a space,
  // the last one included.
  EXPECT_EQ(w.session->world.ExploredList, "1 2 3 4 5 1466 1467 1468 1469 1470 ");
}

}  // namespace
}  // namespace tarvex
