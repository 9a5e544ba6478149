// The generation steps of a run, in the order the run calls them. Each works
// in place on the session's world tables, province by province in id order,
// and draws from the session's one random sequence.
#pragma once

#include <cstddef>
#include <vector>

#include "bounds.h"
#include "session.h"

namespace tarvex {

// --- Climate, terrain and province values -----------------------------------

// Item of a list chosen by a -4..4 slider; values outside the slider's range
// take the nearest end rather than reading past the list.
inline std::size_t SliderItem(int value) { return static_cast<std::size_t>(ClampInt(value + 4, 0, 8)); }

// Climate and terrain.
void GenerateClimate(Session& session);
void GenerateTerrain(Session& session);
// A province's terrain weights before its neighbours' terrains add their
// bonus (which depends on the draws): what the run's report compares with.
std::array<std::int16_t, kTerrainCount> TerrainWeights(const TGenSettings& settings, const TProvince& province);

// Colonisation difficulty, trade negotiation and the native values.
void GenerateProvinceValues(Session& session);
// Manpower (which depends on owners) and income.
void GenerateManpowerAndIncome(Session& session);

// Trade goods and gold mines.
void GenerateGoods(Session& session);
// The goods weights of province `id`, as the goods step draws by them.
GoodsInt16List GoodsWeights(const TGenSettings& settings, const TProvince& province, int id);

// Every province and sea-zone id followed by a blank, then the special ids,
// when the world is explored; empty otherwise.
void BuildExploredList(Session& session);

// --- Religions, majors and placement ------------------------------------------

void GenerateReligions(Session& session);
void SelectMajors(Session& session);
void PlaceStartLocations(Session& session);
void GrowStartingTerritories(Session& session);
void ApplyNationReligions(Session& session);

// Round(weight + 0.5) with halves to even: an odd weight gives one more ticket.
int ReligionTickets(int weight);

// Tickets of `religion` (1..7) for province `id` in the province draw, with
// the religion's current weight: fewer in the cold except for pagans, muslim
// religions by the province's factor, and in inner Europe more christian and
// fewer pagan tickets.
int ProvinceReligionTickets(const TGenSettings& settings, const TProvince& province, int id, int religion, int weight);

// A province reached from `start` by 2^(RandomStartLoc + 1) random steps over
// the borders; the last ten ids and province 398 are never entered.
int WalkFromProvince(Session& session, int start);

// How many of the first nations take part: NationCount, but never more than
// were loaded.
int NationsTakingPart(const Session& session);

// Nation n takes part in the scenario: one of the first NationCount nations,
// or a major.
bool TakesPart(const Session& session, int nation);

// --- Colonies -------------------------------------------------------------------

// The nations that get a country block, in block order: the majors, then the
// first other nations up to NationCount.
std::vector<int> ScenarioNations(const Session& session);

// Outside fantasy mode, gives each nation of ScenarioNations without sea
// access, in block order, a colony on the nearest reachable free coast: the
// province's Owner becomes -1, its natives go and its colonisation difficulty
// drops to at most 5; the nation's Colony and SeaAccess are set. A nation that
// holds a port of its own gets sea access instead. Runs just before the
// scenario file is built.
void GiveColonies(Session& session);

// The first free coastal province with a port that a breadth-first search from
// `start` over the land adjacency reaches through provinces no other nation
// holds; 0 when there is none or the search queue would exceed 40 provinces.
int FindColonySite(const Session& session, int start);

}  // namespace tarvex
