// Religions, majors, start locations and starting territories on a square
// map held in memory: ids row by row, each province bordering the four
// around it, the edge provinces coastal on one sea zone.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "steps.h"
#include "recordingui.h"
#include "writers.h"

namespace tarvex {
namespace {

using testing::RecordingUi;

struct GridWorld {
  // ui is declared before session, so it exists when the Session is created; the Session is held
  // by pointer and reached through the helpers below.
  explicit GridWorld(int gridSide, int nations = 0) : side(gridSide), session(std::make_unique<Session>(ui)) {
    TGenSettings& s = settings();
    s.ProvinceCount = static_cast<std::int16_t>(side * side);
    s.SeaCount = 2;
    // This is the first id past the land, so island draws start off the grid. The region ranges at
    // -1 contain no province id.
    s.IslandsRangeMin = static_cast<std::int16_t>(side * side + 1);
    s.EuropeRangeMin = s.EuropeRangeMax = s.NearEastRangeMin = s.NearEastRangeMax = -1;
    s.NorthAfricaRangeMin = s.NorthAfricaRangeMax = s.AsiaRangeMin = s.AsiaRangeMax = -1;
    s.NationCount = static_cast<std::int16_t>(nations);
    s.RandomStartLoc = 3;
    for (int row = 0; row < side; ++row) {
      for (int col = 0; col < side; ++col) {
        TProvince& p = province(Id(row, col));
        p.Religion = 2;
        p.Climate = ClimateCalm;
        // Edge provinces are coastal and all share the port id side * side + 1, the single sea
        // zone after the land ids (101 on a 10 grid); inner provinces get 0.
        p.IsCoastal = row == 0 || col == 0 || row == side - 1 || col == side - 1;
        p.PortSeaZone = static_cast<std::int16_t>(p.IsCoastal ? side * side + 1 : 0);
        // Neighbours are written up, right, down, left, skipping any off the grid, so edge
        // provinces fill fewer slots from the front. Territory growth follows this order.
        std::size_t k = 0;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
          if (row + dr >= 0 && row + dr < side && col + dc >= 0 && col + dc < side) {
            p.Adjacent[k++] = static_cast<std::int16_t>(Id(row + dr, col + dc));
          }
        }
      }
    }
    world().NationsLoaded = static_cast<std::int16_t>(nations);
    for (int n = 1; n <= nations; ++n) {
      TNation& nation = world().Nations[n];
      nation.Tag = "N" + std::to_string(n);
      nation.Religion = 2;
      nation.Size = 3;
      // Starts spread over the map, one every few provinces.
      nation.StartLoc() = static_cast<std::int16_t>(1 + (n - 1) * (side * side / (nations + 1)));
      province(nation.StartLoc()).Owner = static_cast<std::int16_t>(n);
    }
    // A fixed seed makes every random step below repeat from run to run.
    session->rng.SetSeed(11);
  }
  int Id(int row, int col) const { return row * side + col + 1; }
  TGenSettings& settings() { return session->GenSettings; }
  World& world() { return session->world; }
  TProvince& province(int id) { return session->world.Provinces[id]; }
  TNation& nation(int n) { return session->world.Nations[n]; }
  // Reads slots from index 1 until the first 0 or the last slot; index 0 is not part of the list.
  std::vector<int> Owned(int n) {
    std::vector<int> ids;
    for (int i = 1; i <= kOwnedProvinceSlots && nation(n).OwnedProvinces[static_cast<std::size_t>(i)] != 0; ++i) {
      ids.push_back(nation(n).OwnedProvinces[static_cast<std::size_t>(i)]);
    }
    return ids;
  }
  // Does the same walk over KnownExtra, which GrowStartingTerritories fills with the sea zone and
  // blocking neighbours a nation meets.
  std::vector<int> Known(int n) {
    std::vector<int> ids;
    for (int i = 1; i <= kOwnedProvinceSlots && nation(n).KnownExtra[static_cast<std::size_t>(i)] != 0; ++i) {
      ids.push_back(nation(n).KnownExtra[static_cast<std::size_t>(i)]);
    }
    return ids;
  }

  int side;
  RecordingUi ui;
  std::unique_ptr<Session> session;
};

TEST(ReligionTickets, FollowTheDocumentedRules) {
  // Weights of zero or below give no tickets; 1 and 2 give two tickets and 3 gives four.
  EXPECT_EQ(ReligionTickets(-3), 0);
  EXPECT_EQ(ReligionTickets(0), 0);
  EXPECT_EQ(ReligionTickets(1), 2);
  EXPECT_EQ(ReligionTickets(2), 2);
  EXPECT_EQ(ReligionTickets(3), 4);
  TGenSettings s;
  s.EuropeRangeMin = 10;
  s.EuropeRangeMax = 20;
  TProvince mild;
  mild.Climate = ClimateCalm;
  mild.MuslimFactor = 0;
  TProvince cold = mild;
  cold.Climate = ClimateCalmCold;
  TProvince muslim = mild;
  muslim.MuslimFactor = 3;
  struct Case {
    const TProvince* province;
    int id, religion, weight, tickets;
  };
  // Pairs of cases isolate one factor. Cold halves religion 2 (8 to 4) but not religion 1.
  // Religion 6 gets nothing without a Muslim factor, while factor 3 gives religion 7 48 tickets.
  // Weight 0 gives 0. Inside the Europe range 10..20, religion 1 drops to 4 at id 15 yet keeps 8
  // at id 20.
  const Case cases[] = {
      {&mild, 5, 2, 7, 8},     {&cold, 5, 2, 7, 4},      {&cold, 5, 1, 7, 8},     {&mild, 5, 6, 7, 0},
      {&muslim, 5, 7, 7, 48},  {&muslim, 15, 3, 7, 24},  {&mild, 15, 1, 7, 4},    {&mild, 10, 3, 7, 8},
      {&mild, 20, 1, 7, 8},    {&cold, 15, 4, 3, 6},     {&mild, 15, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " r" + std::to_string(c.religion));
    EXPECT_EQ(ProvinceReligionTickets(s, *c.province, c.id, c.religion, c.weight), c.tickets);
  }
}

TEST(GenerateReligions, DispersitySetsTheLengthOfRunsAndWeightsRunOut) {
  // Finds the longest run of equal religions along the id order, that is, along each row and
  // across row ends.
  auto longestRun = [](int dispersity) {
    GridWorld w(20);
    w.settings().IsRandomReligProv = true;
    w.settings().ReligDispersity = static_cast<std::int16_t>(dispersity);
    // Entry k weights religion k + 1. Five religions at 100 each supply 500 units, more than the
    // 400 provinces.
    w.settings().ReligProb = {100, 100, 100, 100, 100, 0, 0, 0};
    GenerateReligions(*w.session);
    int longest = 1;
    int run = 1;
    for (int p = 2; p <= 400; ++p) {
      run = w.province(p).Religion == w.province(p - 1).Religion ? run + 1 : 1;
      longest = std::max(longest, run);
    }
    return longest;
  };
  EXPECT_LT(longestRun(1), 8);
  EXPECT_GE(longestRun(20), 20);
  EXPECT_LT(longestRun(0), 8);  // below 1 counts as 1

  GridWorld w(10);
  w.settings().IsRandomReligProv = true;
  w.settings().ReligDispersity = 5;
  // There are only 12 + 8 = 20 units of weight, so exactly twenty provinces change, and the checks
  // below show they are ids 1..20.
  w.settings().ReligProb = {0, 0, 12, 0, 8, 0, 0, 0};
  // Every province starts at religion 1, which has no weight, so any province the generator passes
  // over shows up in the counts.
  for (int p = 1; p <= 100; ++p) w.province(p).Religion = 1;
  GenerateReligions(*w.session);
  std::map<int, int> counts;
  for (int p = 1; p <= 100; ++p) ++counts[w.province(p).Religion];
  // Each unit of weight hands out one province; the rest keep their religion.
  EXPECT_EQ(counts, (std::map<int, int>{{1, 80}, {3, 12}, {5, 8}}));
  for (int p = 21; p <= 100; ++p) EXPECT_EQ(w.province(p).Religion, 1) << p;
}

TEST(GenerateReligions, MuslimReligionsNeedAFactorAndTheCheckboxesSwitchTheParts) {
  GridWorld w(20, 30);
  w.settings().IsRandomReligProv = true;
  w.settings().ReligDispersity = 1;
  w.settings().ReligProb = {50, 50, 50, 50, 50, 200, 200, 0};
  // Provinces 1..200 have no Muslim factor and 201..400 have factor 2, so religions 6 and 7 may
  // only land in the second half.
  for (int p = 1; p <= 400; ++p) w.province(p).MuslimFactor = static_cast<std::int8_t>(p <= 200 ? 0 : 2);
  GenerateReligions(*w.session);
  int muslimInFirstHalf = 0;
  int muslimInSecondHalf = 0;
  for (int p = 1; p <= 400; ++p) {
    const bool muslim = w.province(p).Religion == 6 || w.province(p).Religion == 7;
    (p <= 200 ? muslimInFirstHalf : muslimInSecondHalf) += muslim;
  }
  EXPECT_EQ(muslimInFirstHalf, 0);
  EXPECT_GT(muslimInSecondHalf, 100);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(w.nation(n).Religion, 2);  // the nation part is off
}

TEST(GenerateReligions, NationsDrawUntilTheWeightsRunOut) {
  GridWorld w(10, 12);
  w.settings().IsRandomReligNation = true;
  // Two draws of protestant (10, then 5), one of the eighth religion (3); then
  // no ticket is left and the rest keep their religion.
  w.settings().ReligProb = {0, 0, 10, 0, 0, 0, 0, 3};
  // Religion 5 has no weight, so a nation that keeps it was not drawn for; the draws go to nations
  // 1..3 in order.
  for (int n = 1; n <= 12; ++n) w.nation(n).Religion = 5;
  GenerateReligions(*w.session);
  std::map<int, int> counts;
  for (int n = 1; n <= 12; ++n) ++counts[w.nation(n).Religion];
  EXPECT_EQ(counts, (std::map<int, int>{{3, 2}, {5, 9}, {8, 1}}));
  for (int n = 4; n <= 12; ++n) EXPECT_EQ(w.nation(n).Religion, 5);
}

TEST(ApplyNationReligions, LandsFollowTheirNationAndPortsLoseStorms) {
  GridWorld w(5, 2);
  // Province 1's port id is 26, one past the 25 land ids, and the test expects sea zone 1's storm
  // cleared while zone 2 keeps its storm.
  w.session->world.SeaZones[1].HasStorm = true;
  w.session->world.SeaZones[2].HasStorm = true;
  w.nation(1).Religion = 8;
  // Index 0 is left at 0; the lists are read from index 1 up to the first 0.
  w.nation(1).OwnedProvinces = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  w.nation(2).Religion = 3;
  w.nation(2).OwnedProvinces = {0, 13, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // inland
  w.province(2).PortSeaZone = 999;  // names no sea zone: passed over
  ApplyNationReligions(*w.session);
  // Nation 1's eighth religion is not copied onto its provinces 1 and 2, whereas nation 2's
  // religion 3 replaces religion 2 on 13 and 19.
  EXPECT_EQ(w.province(1).Religion, 2);
  EXPECT_EQ(w.province(2).Religion, 2);
  EXPECT_EQ(w.province(13).Religion, 3);
  EXPECT_EQ(w.province(19).Religion, 3);
  EXPECT_FALSE(w.session->world.SeaZones[1].HasStorm);  // port of province 1
  EXPECT_TRUE(w.session->world.SeaZones[2].HasStorm);
}

TEST(SelectMajors, SpecifiedTagsCountEveryMatchOnce) {
  GridWorld w(5, 4);
  // The empty field and lower-case n2 match no tag, and the set holds each nation once even though
  // N3 is counted twice.
  w.settings().SpecifiedMajors = "N3;N1;XX;N3;n2;;N4";
  SelectMajors(*w.session);
  EXPECT_EQ(w.settings().MajorCount, 4);  // N3 twice, XX and n2 match nothing
  EXPECT_EQ(w.world().MajorSet.count(), 3u);
  EXPECT_TRUE(w.world().MajorSet.test(1) && w.world().MajorSet.test(3) && w.world().MajorSet.test(4));
}

TEST(SelectMajors, RandomMajorsAreDistinctAndNeverMoreThanTheNations) {
  struct Case {
    int majors, nationCount, loaded, expected;
  };
  // expected is the smaller of majors and min(NationCount, loaded), or 0 when majors is 0 or
  // below: 8 majors with NationCount 5 gives 5, and 8 with 6 loaded gives 6.
  const Case cases[] = {{3, 10, 10, 3}, {8, 5, 10, 5}, {8, 20, 6, 6}, {0, 10, 10, 0}, {-1, 10, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.majors);
    GridWorld w(5, c.loaded);
    w.settings().IsRandomMajor = true;
    w.settings().MajorCount = static_cast<std::int8_t>(c.majors);
    w.settings().NationCount = static_cast<std::int16_t>(c.nationCount);
    SelectMajors(*w.session);
    EXPECT_EQ(static_cast<int>(w.world().MajorSet.count()), c.expected);
    // No bit past the nations that take part may be set, all the way to the set's capacity.
    for (int n = std::min(c.nationCount, c.loaded) + 1; n < kMajorSetCapacity; ++n) EXPECT_FALSE(w.world().MajorSet.test(static_cast<std::size_t>(n)));
  }
}

TEST(WalkFromProvince, NeverEntersTheLastTenOrTheImpassableProvince) {
  GridWorld w(21);  // 441 provinces: 398 and 432..441 lie on the map
  w.settings().RandomStartLoc = 5;
  std::set<int> reached;
  // Id(17, 19) is 377, and 398 is Id(18, 19), the province right below it. 432..441 are Id(20, 11)
  // through Id(20, 20). 3000 walks must still reach more than 50 distinct provinces without
  // touching any of them.
  for (int i = 0; i < 3000; ++i) reached.insert(WalkFromProvince(*w.session, w.Id(17, 19)));
  EXPECT_FALSE(reached.count(398));
  for (int p = 432; p <= 441; ++p) EXPECT_FALSE(reached.count(p)) << p;
  EXPECT_GT(reached.size(), 50u);
  w.settings().RandomStartLoc = 1;  // four steps on a grid: at most four ids away
  for (int i = 0; i < 200; ++i) {
    const int p = WalkFromProvince(*w.session, w.Id(10, 10));
    // Row and column come back from the id as (p - 1) / 21 and (p - 1) % 21; their summed distance
    // from (10, 10) bounds the walk length.
    EXPECT_LE(std::abs((p - 1) / 21 - 10) + std::abs((p - 1) % 21 - 10), 4);
  }
}

TEST(PlaceStartLocations, ConstraintsDecideWhereNationsStart) {
  GridWorld w(12, 6);
  auto& s = w.settings();
  s.RandomStartLoc = 6;
  s.ForceMajortoCoast = true;
  // Nations 2 and 3 are majors, so ForceMajortoCoast sends them to the grid's edge. Nation 4 must
  // keep its start, and nation 5, the only nation of religion 5, must land on a religion-5
  // province.
  w.world().MajorSet.set(2);
  w.world().MajorSet.set(3);
  w.nation(4).Specifics = SpecificFixedStartLoc;
  const int fixedStart = w.nation(4).StartLoc();
  w.nation(5).Religion = 5;
  // p % 12 == 5 picks ids 5, 17, 29 and so on, the fifth column of the 12 grid.
  for (int p = 1; p <= 144; ++p) w.province(p).Religion = static_cast<std::int8_t>(p % 12 == 5 ? 5 : 2);
  PlaceStartLocations(*w.session);
  std::set<int> starts;
  for (int n = 1; n <= 6; ++n) {
    const int start = w.nation(n).StartLoc();
    EXPECT_TRUE(starts.insert(start).second) << "two nations on " << start;
    EXPECT_EQ(w.province(start).Owner, n);
  }
  EXPECT_TRUE(w.province(w.nation(2).StartLoc()).IsCoastal);
  EXPECT_TRUE(w.province(w.nation(3).StartLoc()).IsCoastal);
  EXPECT_EQ(w.nation(4).StartLoc(), fixedStart);
  EXPECT_EQ(w.province(w.nation(5).StartLoc()).Religion, 5);
}

TEST(PlaceStartLocations, CandidatesOffTheMapAreRejectedAndAFullMapKeepsTheStart) {
  GridWorld w(4, 3);
  auto& s = w.settings();
  s.RandomStartLoc = 6;
  s.IslandsRangeMin = 500;  // draws ids far beyond the 16 provinces
  PlaceStartLocations(*w.session);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_GE(w.nation(n).StartLoc(), 1);
    EXPECT_LE(w.nation(n).StartLoc(), 16);
    EXPECT_EQ(w.province(w.nation(n).StartLoc()).Owner, n);
  }
  // Every province owned by a nation that keeps its place: nobody can move.
  GridWorld full(2, 4);
  full.nation(4).Specifics = SpecificFixedStartLoc;
  // With side 2 and 4 nations every start computes to 1. Nation 4 holds every province and keeps
  // its place, and with NationCount 3 it is not placed itself, so nation 1 finds no free province
  // and stays on 1.
  for (int p = 1; p <= 4; ++p) full.province(p).Owner = 4;
  full.settings().NationCount = 3;
  full.province(full.nation(1).StartLoc()).Owner = 4;
  PlaceStartLocations(*full.session);
  EXPECT_EQ(full.nation(1).StartLoc(), 1);
}

TEST(GrowStartingTerritories, NationsGrowBreadthFirstToTheirSize) {
  GridWorld w(10, 2);
  w.nation(1).StartLoc() = static_cast<std::int16_t>(w.Id(5, 5));
  w.nation(1).Size = 4;
  w.nation(2).StartLoc() = static_cast<std::int16_t>(w.Id(0, 0));
  w.nation(2).Size = 10;
  // GridWorld already marked the default starts 1 and 34 as owned; clearing them leaves only the
  // two starts set here.
  for (int p = 1; p <= 100; ++p) w.province(p).Owner = 0;
  w.province(w.Id(5, 5)).Owner = 1;
  w.province(w.Id(0, 0)).Owner = 2;
  GrowStartingTerritories(*w.session);
  // Nation 1 takes its start's neighbours in border order.
  EXPECT_EQ(w.Owned(1), (std::vector<int>{w.Id(5, 5), w.Id(4, 5), w.Id(5, 6), w.Id(6, 5)}));
  EXPECT_EQ(w.nation(1).Shortfall, 0);
  // Id(5, 5) and its three new neighbours are all inner provinces, so nation 1 gets no sea access;
  // nation 2 grows from the corner over coastal provinces.
  EXPECT_FALSE(w.nation(1).SeaAccess);
  EXPECT_EQ(w.Owned(2).size(), 10u);
  EXPECT_TRUE(w.nation(2).SeaAccess);
  EXPECT_EQ(w.Known(2), std::vector<int>{101});  // the one sea zone, once
  for (int p : w.Owned(2)) EXPECT_EQ(w.province(p).Owner, 2);

  // A common size overrides each nation's own and never exceeds ten.
  w.settings().StartingCountrySize = 12;
  for (int p = 1; p <= 100; ++p) w.province(p).Owner = 0;
  w.province(w.Id(5, 5)).Owner = 1;
  w.province(w.Id(0, 0)).Owner = 2;
  GrowStartingTerritories(*w.session);
  EXPECT_EQ(w.Owned(1).size(), 10u);
  // Shortfall is the requested size minus the provinces taken: 12 requested and capped at 10
  // leaves 2, even with free land around.
  EXPECT_EQ(w.nation(1).Shortfall, 2);
}

TEST(GrowStartingTerritories, SurroundedNationKnowsItsNeighboursAndFallsShort) {
  GridWorld w(5, 5);
  // Id(2, 2) is 13, and its ring is 8, 14, 18 and 12, each the start of a size-1 nation, so nation
  // 1 cannot grow at all.
  const int centre = w.Id(2, 2);
  const int ring[] = {w.Id(1, 2), w.Id(2, 3), w.Id(3, 2), w.Id(2, 1)};
  // Clears the default starts 1, 5, 9, 13 and 17 before the ring is set up.
  for (int p = 1; p <= 25; ++p) w.province(p).Owner = 0;
  w.nation(1).StartLoc() = static_cast<std::int16_t>(centre);
  w.province(centre).Owner = 1;
  for (int k = 0; k < 4; ++k) {
    w.nation(k + 2).StartLoc() = static_cast<std::int16_t>(ring[k]);
    w.nation(k + 2).Size = 1;
    w.province(ring[k]).Owner = static_cast<std::int16_t>(k + 2);
  }
  w.nation(1).Size = 6;
  GrowStartingTerritories(*w.session);
  EXPECT_EQ(w.Owned(1), std::vector<int>{centre});
  EXPECT_EQ(w.nation(1).Shortfall, 5);
  // The blocking neighbours are recorded once each, in border order: up, right, down, left.
  EXPECT_EQ(w.Known(1), (std::vector<int>{ring[0], ring[1], ring[2], ring[3]}));

  // A neighbour whose nation takes no part counts as free land.
  w.settings().NationCount = 1;
  // The ring stays owned by nations 2..5, but with NationCount 1 those owners no longer block
  // growth, so nation 1 reaches its size of 6.
  for (int p = 1; p <= 25; ++p) w.province(p).Owner = 0;
  w.province(centre).Owner = 1;
  for (int k = 0; k < 4; ++k) w.province(ring[k]).Owner = static_cast<std::int16_t>(k + 2);
  GrowStartingTerritories(*w.session);
  EXPECT_EQ(w.Owned(1).size(), 6u);
  EXPECT_EQ(w.nation(1).Shortfall, 0);
}

}  // namespace
}  // namespace tarvex
