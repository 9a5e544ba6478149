// Who plays and where: the majors, new start provinces and the territories
// that grow from them.
#include "steps.h"

#include "fileio.h"
#include "regions.h"
#include "writers.h"

namespace tarvex {
namespace {

constexpr int kImpassableProvince = 398;
constexpr int kPlacementTries = 100;
constexpr int kTriesBeforeAnyReligion = 49;  // then any religion will do
// Cap on both the provinces a nation grows to and the ids its known list holds.
constexpr int kMaxTerritory = 10;

// Owner 0, negative owners and ids past the loaded nations yield no flags.
std::uint32_t SpecificsOf(const World& world, int nation) {
  return nation >= 1 && nation <= world.NationsLoaded ? world.Nations[nation].Specifics : 0;
}

bool IsEuropean(const TGenSettings& s, int id) { return IsEuropeanProvince(s, static_cast<std::int16_t>(id)); }

void SelectSpecifiedMajors(Session& session) {
  TGenSettings& s = session.GenSettings;
  World& world = session.world;
  std::array<std::string, 8> tags{};
  SplitStringList(s.SpecifiedMajors, tags, 7);
  s.MajorCount = 0;
  // Unmatched tags are skipped; a tag listed twice counts twice in MajorCount but sets only one
  // bit.
  for (const std::string& tag : tags) {
    if (tag.empty()) continue;
    for (int n = 1; n <= world.NationsLoaded; ++n) {
      if (world.Nations[n].Tag == tag) {
        ++s.MajorCount;
        world.MajorSet.set(static_cast<std::size_t>(n));
        break;
      }
    }
  }
}

void SelectRandomMajors(Session& session) {
  World& world = session.world;
  // Never more majors than nations to draw them from, so the draw ends.
  const int pool = NationsTakingPart(session);
  const int count = MinOf(session.GenSettings.MajorCount, pool);
  // Each pick redraws from 1..pool until it hits a nation not yet major; a negative MajorCount
  // picks none.
  for (int i = 0; i < count; ++i) {
    int n = 0;
    do {
      n = 1 + session.rng.Random(pool);
    } while (world.MajorSet.test(static_cast<std::size_t>(n)));
    world.MajorSet.set(static_cast<std::size_t>(n));
  }
}

// Step 1 of placement: free every province except those whose owner keeps
// its place.
void ReleaseProvinces(Session& session) {
  const TGenSettings& s = session.GenSettings;
  World& world = session.world;
  for (int p = 1; p <= s.ProvinceCount; ++p) {
    const std::uint32_t specifics = SpecificsOf(world, world.Provinces[p].Owner);
    // Keeps the owner when it has a fixed start, when the province is European and European
    // nations stay, or, under RandomizeUnknownsOnly, when the owner lacks the Unknown flag.
    const bool keep = (specifics & SpecificFixedStartLoc) || (s.DontMoveEuroNations && IsEuropean(s, p)) ||
                      (s.RandomizeUnknownsOnly && !(specifics & SpecificUnknown));
    if (!keep) world.Provinces[p].Owner = 0;
  }
}

// Applies the rules of ReleaseProvinces to the nation itself, judged by its start province; a
// nation that stays is not placed again.
bool StaysInPlace(const Session& session, const TNation& nation) {
  const TGenSettings& s = session.GenSettings;
  return nation.Has(SpecificFixedStartLoc) || (s.DontMoveEuroNations && IsEuropean(s, nation.StartLoc())) ||
         (s.RandomizeUnknownsOnly && !nation.Has(SpecificUnknown));
}

// Uniform over Europe through the Near East, and North Africa.
int DrawEuropeanCandidate(Session& session) {
  const TGenSettings& s = session.GenSettings;
  // The first span runs unbroken from EuropeRangeMin to NearEastRangeMax, and an inverted range
  // counts as empty. Example: 1..150 and North Africa 200..229 give 180 draws; i = 160 maps to 200
  // + 10 = 210.
  const int first = MaxOf(0, s.NearEastRangeMax - s.EuropeRangeMin + 1);
  const int second = MaxOf(0, s.NorthAfricaRangeMax - s.NorthAfricaRangeMin + 1);
  const int i = session.rng.Random(first + second);
  return i < first ? s.EuropeRangeMin + i : s.NorthAfricaRangeMin + (i - first);
}

// The game map's Siberian land, as three id ranges, drawn for a nation that
// starts there: one range by equal chance, then an id within it.
struct IdRange {
  int first;
  int count;
};
// Each range has a chance of one in three whatever its size, so ids of the 20-id range come up
// more often than those of the 65-id range.
constexpr IdRange kSiberianRanges[] = {
    {262, 26},  // ids 262..287
    {446, 20},  // ids 446..465
    {578, 65},  // ids 578..642
};

int DrawSiberianCandidate(Session& session) {
  RandomGenerator& rng = session.rng;
  const IdRange& range = kSiberianRanges[rng.Random(3)];
  return range.first + rng.Random(range.count);
}

int DrawCandidate(Session& session, int n, int historicalStart) {
  const TGenSettings& s = session.GenSettings;
  const TNation& nation = session.world.Nations[n];
  // Forced European majors take precedence over Siberian starters; all others draw from 1 to
  // IslandsRangeMin - 1.
  if (s.RandomStartLoc < 6) return WalkFromProvince(session, historicalStart);
  if (s.ForceMajortoEurope && session.world.IsMajor(n)) return DrawEuropeanCandidate(session);
  if (s.IsNationSpecifics && nation.Has(SpecificStartSiberia)) return DrawSiberianCandidate(session);
  return 1 + session.rng.Random(s.IslandsRangeMin - 1);
}

bool IsRejected(const Session& session, int n, int q) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  const TNation& nation = world.Nations[n];
  const bool major = world.IsMajor(n);
  // Ranges that do not fit the map give ids that are no land province.
  if (q < 1 || q > s.ProvinceCount) return true;
  const TProvince& province = world.Provinces[q];
  const auto id = static_cast<std::int16_t>(q);
  if (province.Owner != 0) return true;
  if (s.ForceNavaltoCoast && nation.Has(SpecificPort) && !province.IsCoastal) return true;
  if (s.ForceMajortoCoast && major && !province.IsCoastal) return true;
  // With DontMoveEuroNations the European region stays reserved for the nations that do not move.
  if (s.DontMoveEuroNations && IsEuropeanProvince(s, id)) return true;
  // Outside fantasy mode, a nation of the nation-only religion is kept in Europe or Asia when it
  // is a CoT nation under ForceCoTtoTrade or a major under ForceCoTtoMajor.
  if (!s.FantasyMode && IsOutsideEuropeAndAsia(s, id) && nation.Religion == kNationReligionCount &&
      ((s.ForceCoTtoTrade && nation.Has(SpecificCoT)) || (s.ForceCoTtoMajor && major))) {
    return true;
  }
  return s.RandomizeUnknownsOnly && !IsOutsideEuropeAndAsia(s, id);
}

bool IsChristian(int religion) { return religion >= ReligionCatholic && religion <= ReligionReformed; }

bool IsAccepted(const Session& session, int n, int q, int attempt) {
  const TNation& nation = session.world.Nations[n];
  // Siberian starters skip the religion test, as do tries past kTriesBeforeAnyReligion; a
  // Christian nation or one of the nation-only religion accepts any Christian province.
  if (nation.Has(SpecificStartSiberia) || attempt > kTriesBeforeAnyReligion) return true;
  const int religion = session.world.Provinces[q].Religion;
  return religion == nation.Religion ||
         ((IsChristian(nation.Religion) || nation.Religion == kNationReligionCount) && IsChristian(religion));
}

// Any province without owner; the start province when none is free.
int FallbackStart(Session& session, int current) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  bool anyFree = false;
  // Checks for a free province first, so that the redraw loop below is sure to end.
  for (int p = 1; p <= s.ProvinceCount && !anyFree; ++p) anyFree = world.Provinces[p].Owner == 0;
  if (!anyFree) return current;
  int q = 0;
  do {
    q = 1 + session.rng.Random(s.ProvinceCount);
  } while (world.Provinces[q].Owner != 0);
  return q;
}

void PlaceNation(Session& session, int n) {
  TNation& nation = session.world.Nations[n];
  const int historicalStart = nation.StartLoc();
  int chosen = 0;
  for (int attempt = 1; attempt <= kPlacementTries && chosen == 0; ++attempt) {
    const int q = DrawCandidate(session, n, historicalStart);
    if (!IsRejected(session, n, q) && IsAccepted(session, n, q, attempt)) chosen = q;
  }
  if (chosen == 0) chosen = FallbackStart(session, historicalStart);
  nation.StartLoc() = static_cast<std::int16_t>(chosen);
  std::int16_t& owner = session.world.Provinces[chosen].Owner;
  // When the fallback returned the historical start and another owner holds it, that owner is left
  // in place.
  if (chosen != historicalStart || owner == 0) owner = static_cast<std::int16_t>(n);
}

// Appends `id` to the nation's known ids unless the list is full or already
// ends with it.
bool AddKnown(TNation& nation, int id) {
  int count = 0;
  while (count < kMaxTerritory && nation.KnownExtra[static_cast<std::size_t>(count + 1)] != 0) ++count;
  if (count >= kMaxTerritory || (count > 0 && nation.KnownExtra[static_cast<std::size_t>(count)] == id)) return false;
  nation.KnownExtra[static_cast<std::size_t>(count + 1)] = static_cast<std::int16_t>(id);
  return true;
}

void LearnPort(TNation& nation, const TProvince& province) {
  // A full known list leaves SeaAccess as it was, which GiveColonies later makes up for by
  // checking owned ports.
  if (province.IsCoastal && province.PortSeaZone != 0 && AddKnown(nation, province.PortSeaZone)) nation.SeaAccess = true;
}

void GrowNation(Session& session, int n) {
  const TGenSettings& s = session.GenSettings;
  World& world = session.world;
  TNation& nation = world.Nations[n];
  const int target = s.StartingCountrySize > 0 ? s.StartingCountrySize : nation.Size;
  // Size starts at 1 because slot 1 holds the start province that GrowStartingTerritories keeps.
  int size = 1;
  const int start = nation.StartLoc();
  if (start >= 1 && start <= s.ProvinceCount) LearnPort(nation, world.Provinces[start]);
  // Breadth first over the owned list, which grows while it is walked.
  for (int listed = 1; listed <= size && size < target && size < kMaxTerritory; ++listed) {
    const int from = nation.OwnedProvinces[static_cast<std::size_t>(listed)];
    if (from < 1 || from > s.ProvinceCount) continue;
    for (const std::int16_t q : world.Provinces[from].Adjacent) {
      if (q == 0 || size >= target || size >= kMaxTerritory) break;
      if (q > s.ProvinceCount) continue;
      TProvince& neighbour = world.Provinces[q];
      if (neighbour.Owner == n) continue;
      // Land of another nation taking part is only learned as known; unowned land, negative owners
      // and nations not taking part are taken over.
      if (neighbour.Owner > 0 && TakesPart(session, neighbour.Owner)) {
        AddKnown(nation, q);
        continue;
      }
      ++size;
      nation.OwnedProvinces[static_cast<std::size_t>(size)] = q;
      neighbour.Owner = static_cast<std::int16_t>(n);
      LearnPort(nation, neighbour);
    }
  }
  // Counts what growth missed, the cap included: a target of 12 that ends at 10 provinces leaves a
  // shortfall of 2.
  nation.Shortfall = static_cast<std::int16_t>(target - size);
}

}  // namespace

int NationsTakingPart(const Session& session) {
  return ClampInt(session.GenSettings.NationCount, 0, session.world.LoadedNations());
}

// Majors take part even when their id lies past NationCount.
bool TakesPart(const Session& session, int nation) {
  return (nation >= 1 && nation <= NationsTakingPart(session)) || session.world.IsMajor(nation);
}

int WalkFromProvince(Session& session, int start) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  // Walk length doubles with RandomStartLoc: 0 gives 2 steps and 5 gives 64, and the clamp keeps
  // it within 2..64.
  const int steps = 1 << ClampInt(s.RandomStartLoc + 1, 1, 6);
  int p = start;
  for (int step = 0; step < steps; ++step) {
    if (p < 1 || p > s.ProvinceCount) break;
    const auto& adjacent = world.Provinces[p].Adjacent;
    int m = 0;
    while (m < kAdjacentSlots && adjacent[static_cast<std::size_t>(m)] != 0) ++m;
    if (m == 0) continue;
    const int q = adjacent[static_cast<std::size_t>(session.rng.Random(m))];
    // Steps onto the last ten land ids, onto kImpassableProvince or past the land range are
    // refused, and the walker stays put for that step.
    if (q <= s.ProvinceCount - 10 && q != kImpassableProvince) p = q;
  }
  return p;
}

void SelectMajors(Session& session) {
  session.world.MajorSet.reset();
  if (session.GenSettings.IsRandomMajor) {
    SelectRandomMajors(session);
  } else {
    SelectSpecifiedMajors(session);
  }
}

void PlaceStartLocations(Session& session) {
  // Nations move in id order after all provinces are released, so each sees the owners that stayed
  // and those placed before it.
  ReleaseProvinces(session);
  const int nations = NationsTakingPart(session);
  for (int n = 1; n <= nations; ++n) {
    if (!StaysInPlace(session, session.world.Nations[n])) PlaceNation(session, n);
  }
}

void GrowStartingTerritories(Session& session) {
  World& world = session.world;
  for (int n = 1; n <= world.NationsLoaded; ++n) {
    TNation& nation = world.Nations[n];
    nation.SeaAccess = false;
    // Slot 1, the start province, is kept; later slots and the known ids are cleared for regrowth.
    for (std::size_t i = 2; i < nation.OwnedProvinces.size(); ++i) nation.OwnedProvinces[i] = 0;
    nation.KnownExtra.fill(0);
  }
  // Growth runs in id order, so lower ids take contested land first; nations not taking part keep
  // only slot 1.
  for (int n = 1; n <= world.NationsLoaded; ++n) {
    if (TakesPart(session, n)) GrowNation(session, n);
  }
}

}  // namespace tarvex
