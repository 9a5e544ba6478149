/*
 * Tests the seeded random generator, the integer clamp helpers, the region tests that place a
 * province id in the settings' id ranges, and the lookup of the province nearest a map point. Each
 * test builds its own generator, settings or world, so none depends on another's state.
 */
#include "regions.h"

#include <gtest/gtest.h>

#include "random.h"

namespace tarvex {
namespace {

TEST(RandomGenerator, SameSeedSameSequenceOnEveryPlatform) {
  RandomGenerator a;
  RandomGenerator b;
  a.SetSeed(12345);
  b.SetSeed(12345);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) {
    first.push_back(a.Random(1000));
    EXPECT_EQ(first.back(), b.Random(1000));
  }
  // The sequence itself is part of the file format of a repeatable run: a seed
  // printed on one machine must give the same world on another.
  EXPECT_EQ(first, (std::vector<int>{328, 736, 782, 566, 146, 879, 565, 583}));
  a.SetSeed(12346);
  std::vector<int> other;
  for (int i = 0; i < 8; ++i) other.push_back(a.Random(1000));
  EXPECT_NE(first, other);
}

TEST(RandomGenerator, StaysInRangeAndCoversItEvenly) {
  RandomGenerator rng;
  rng.SetSeed(7);
  // A bound of zero or below gives 0.
  EXPECT_EQ(rng.Random(0), 0);
  EXPECT_EQ(rng.Random(-5), 0);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    EXPECT_EQ(rng.Random(1), 0);
    const int v = rng.Random(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++counts[static_cast<std::size_t>(v)];
  }
  // 60000 draws over six values expect 10000 each, and 400 allows 4% either way.
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
  for (int i = 0; i < 1000; ++i) {
    // Even the largest int as bound must give no negative value.
    const int v = rng.Random(2147483647);
    ASSERT_GE(v, 0);
  }
}

TEST(RandomGenerator, RandomizeRecordsTheSeedItUsed) {
  RandomGenerator a;
  a.Randomize();
  RandomGenerator b;
  b.SetSeed(a.Seed());
  // 24 × 60 × 60 × 1000 = 86,400,000, the milliseconds of one day.
  EXPECT_LT(a.Seed(), 24u * 60 * 60 * 1000);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Random(1 << 20), b.Random(1 << 20));
}

TEST(Clamp, LowerBoundWins) {
  EXPECT_EQ(ClampInt(14, 1, 9), 9);
  EXPECT_EQ(ClampInt(0, 1, 9), 1);
  // With lower bound 5 above upper bound 3, the lower bound is returned.
  EXPECT_EQ(ClampInt(4, 5, 3), 5);
  EXPECT_EQ(ClampInt(5, 1, 9), 5);
  EXPECT_EQ(MinOf(3, -2), -2);
  EXPECT_EQ(MaxOf(3, -2), 3);
}

TEST(Regions, BoundsAreIncludedAndGapsBelongToNoRegion) {
  TGenSettings s;
  s.EuropeRangeMin = 10;
  s.EuropeRangeMax = 20;
  s.NearEastRangeMin = 25;
  s.NearEastRangeMax = 30;
  s.NorthAfricaRangeMin = 31;
  s.NorthAfricaRangeMax = 35;
  s.AsiaRangeMin = 40;
  s.AsiaRangeMax = 50;
  struct Case {
    int id;
    bool european;
    bool asian;
  };
  // 25 and 35 lie in the Near East and North Africa ranges and count as European. 22 falls in the
  // gap 21..24 and 51 lies past Asia, so no region takes either.
  const Case cases[] = {{9, false, false},  {10, true, false}, {20, true, false},  {22, false, false},
                        {25, true, false},  {35, true, false}, {40, false, true},  {50, false, true},
                        {51, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto id = static_cast<std::int16_t>(c.id);
    EXPECT_EQ(IsEuropeanProvince(s, id), c.european);
    EXPECT_EQ(IsAsianProvince(s, id), c.asian);
    EXPECT_EQ(IsOutsideEuropeAndAsia(s, id), !c.european && !c.asian);
  }
}

TEST(FindProvinceAt, TakesTheLowestIdWithinTheFirstBoundThatHasOne) {
  auto world = std::make_unique<World>();
  TGenSettings s;
  s.ProvinceCount = 12;
  for (int p = 1; p <= 12; ++p) {
    world->Provinces[p].MapX = static_cast<std::int16_t>(5000 + 1000 * p);
    world->Provinces[p].MapY = 5000;
  }
  world->Provinces[7].MapX = 1000;
  world->Provinces[7].MapY = 1000;
  world->Provinces[12].MapX = 1020;
  world->Provinces[12].MapY = 1014;
  EXPECT_EQ(FindProvinceAt(*world, s, 1029, 1000), 7);   // 29 from 7, 5 from 12
  // 7 is exactly 30 away and is not taken, so the bound is strict; 12 lies within 30 and is taken.
  EXPECT_EQ(FindProvinceAt(*world, s, 1030, 1000), 12);  // 7 is no longer within 30
  // Nothing lies within 30 of this point, so the wider bound of 100 is searched, and 7, 80 away,
  // is taken.
  EXPECT_EQ(FindProvinceAt(*world, s, 1000, 1080), 7);   // within 100 of 7 only
  EXPECT_EQ(FindProvinceAt(*world, s, 1000, 1200), 0);
  s.ProvinceCount = 6;
  // Only ids up to ProvinceCount are searched, and 1 to 6 all lie far off at y = 5000.
  EXPECT_EQ(FindProvinceAt(*world, s, 1020, 1014), 0);   // 7 and 12 are not counted
}

}  // namespace
}  // namespace tarvex
