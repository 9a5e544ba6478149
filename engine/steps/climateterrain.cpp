// Climate moves toward the chosen temperature and humidity; terrain is drawn
// from weights shaped by age, coast, climate and the neighbours' terrain.
#include "steps.h"
#include "ticketlist.h"

namespace tarvex {
namespace {

// Two sea zones of the game's map whose climate, ice and storm flags the game
// relies on, so they keep every value in every run (positions in the sea
// file, not game ids).
constexpr int kFixedSeaZones[] = {171, 173};

bool IsClimate(int climate) { return climate >= 0 && climate < kClimateCount; }
bool IsTerrain(int terrain) { return terrain >= 0 && terrain < kTerrainCount; }

// One roll of a climate table: with chance[climate] percent the climate
// becomes next[climate]. The draw is made whatever the climate.
template <typename Chances, typename Next>
void RollClimate(RandomGenerator& rng, std::int8_t& climate, const Chances& chance, const Next& next) {
  const int r = rng.Random(100);
  if (IsClimate(climate) && r < chance[static_cast<std::size_t>(climate)]) {
    climate = next[static_cast<std::size_t>(climate)];
  }
}

bool IsFixedSeaZone(int s) {
  for (int fixed : kFixedSeaZones) {
    if (s == fixed) return true;
  }
  return false;
}

}  // namespace

void GenerateClimate(Session& session) {
  const TGenSettings& settings = session.GenSettings;
  if (!settings.IsRandomClimate) return;
  World& world = session.world;
  RandomGenerator& rng = session.rng;
  const std::size_t t = SliderItem(settings.Temperature);
  const std::size_t h = SliderItem(settings.Humidity);
  const auto& tm = settings.TemperClimateModif[t];
  const auto& tn = settings.TemperClimateNew[t];
  const auto& hm = settings.HumidClimateModif[h];
  const auto& hn = settings.HumidClimateNew[h];

  const int provinces = LandProvinceCount(settings);
  for (int p = 1; p <= provinces; ++p) {
    std::int8_t& climate = world.Provinces[p].Climate;
    RollClimate(rng, climate, tm, tn);
    RollClimate(rng, climate, hm, hn);
  }
  if (!settings.ClimateAffectsSeas) return;
  const int seas = MinOf(settings.SeaCount, kSeaZoneCapacity);
  for (int s = 1; s <= seas; ++s) {
    if (IsFixedSeaZone(s)) continue;
    TSeaZone& zone = world.SeaZones[s];
    RollClimate(rng, zone.Climate, tm, tn);
    // Drawn over the number of sea zones: the table gives the expected number
    // of stormy zones.
    zone.HasStorm = rng.Random(settings.SeaCount) < settings.HumidStormModif[h];
    zone.HasIce = settings.TemperIceModif[t] <= zone.Coldness;
    if (zone.HasIce) zone.HasStorm = false;
  }
}

std::array<std::int16_t, kTerrainCount> TerrainWeights(const TGenSettings& settings, const TProvince& province) {
  std::array<std::int16_t, kTerrainCount> weights = settings.TerainProbs;
  weights[TerrainMountain] = ScaleByPercent(weights[TerrainMountain], settings.AgeMountainsModif[SliderItem(settings.Age)]);
  const auto& coast = province.IsCoastal ? settings.CoastalTerainModif : settings.InlandTerainModif;
  for (std::size_t t = 0; t < weights.size(); ++t) weights[t] = ScaleByPercent(weights[t], coast[t]);
  if (IsClimate(province.Climate)) {
    const auto climate = static_cast<std::size_t>(province.Climate);
    for (std::size_t t = 0; t < weights.size(); ++t) {
      weights[t] = ScaleByPercent(settings.TerainClimateModif[t][climate], weights[t]);
    }
  }
  return weights;
}

void GenerateTerrain(Session& session) {
  const TGenSettings& settings = session.GenSettings;
  if (!settings.IsRandomTerain) return;
  World& world = session.world;
  const int provinces = LandProvinceCount(settings);
  const std::int16_t neighbourBonus = settings.TerainDiversityModif[SliderItem(settings.Diversity)];
  TicketList<kTerrainCount - 1> tickets;

  for (int p = 1; p <= provinces; ++p) {
    TProvince& province = world.Provinces[p];
    std::array<std::int16_t, kTerrainCount> weights = TerrainWeights(settings, province);
    for (const std::int16_t q : province.Adjacent) {
      if (q == 0) break;
      if (q < 1 || q > provinces) continue;
      const std::int8_t neighbourTerrain = world.Provinces[q].Terrain;
      if (!IsTerrain(neighbourTerrain)) continue;
      auto& weight = weights[static_cast<std::size_t>(neighbourTerrain)];
      weight = static_cast<std::int16_t>(weight + neighbourBonus);
    }
    tickets.Clear();
    for (int t = 0; t < kTerrainCount; ++t) tickets.Add(t, TicketsForWeight(weights[static_cast<std::size_t>(t)]));
    // Without any ticket the province keeps the terrain it has.
    province.Terrain = static_cast<std::int8_t>(tickets.Draw(session.rng, province.Terrain));
  }
}

}  // namespace tarvex
