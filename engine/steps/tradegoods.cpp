// Trade goods by weighted lottery, and the mine value of gold provinces.
#include "steps.h"
#include "ticketlist.h"

namespace tarvex {
namespace {

// The goods list of the first continent range holding the id, in the order
// America, Europe, Asia, Oceania, Africa, Islands; none outside them all.
const GoodsInt16List* ContinentGoodsModif(const TGenSettings& s, int id) {
  // The table holds references to the settings' own lists, so the pointer returned below points
  // into the settings, not into this local array, and stays valid after the function returns.
  const struct {
    std::int16_t min, max;
    const GoodsInt16List& list;
  } continents[] = {
      {s.AmericaRangeMin, s.AmericaRangeMax, s.GoodsAmericaModif},
      {s.EuropeRangeMin, s.EuropeRangeMax, s.GoodsEuropaModif},
      {s.AsiaRangeMin, s.AsiaRangeMax, s.GoodsAsiaModif},
      {s.OceaniaRangeMin, s.OceaniaRangeMax, s.GoodsOceaniaModif},
      {s.AfricaRangeMin, s.AfricaRangeMax, s.GoodsAfricaModif},
      {s.IslandsRangeMin, s.IslandsRangeMax, s.GoodsIslandsModif},
  };
  for (const auto& c : continents) {
    if (c.min <= id && id <= c.max) return &c.list;
  }
  return nullptr;
}

// Both lists share the goods order, so each weight is scaled by ScaleByPercent with the percentage
// at its own index.
void ScaleWeights(GoodsInt16List& weights, const GoodsInt16List& percent) {
  for (std::size_t g = 0; g < weights.size(); ++g) weights[g] = ScaleByPercent(weights[g], percent[g]);
}

}  // namespace

// The factors stack on a running weight: coastal or inland, then climate, then terrain, then
// continent, each scaling the result of the one before. A climate or terrain outside its table
// skips that factor instead of reading past it.
GoodsInt16List GoodsWeights(const TGenSettings& s, const TProvince& p, int id) {
  GoodsInt16List weights = s.GoodsProb;
  if (s.IsGoodsTerrainDependency) {
    ScaleWeights(weights, p.IsCoastal ? s.GoodsCoastalModif : s.GoodsInlandModif);
    if (p.Climate >= 0 && p.Climate < kClimateCount) {
      ScaleWeights(weights, s.GoodsClimateModif[static_cast<std::size_t>(p.Climate)]);
    }
    if (p.Terrain >= 0 && p.Terrain < kTerrainCount) {
      ScaleWeights(weights, s.GoodsTerainModif[static_cast<std::size_t>(p.Terrain)]);
    }
  }
  if (s.IsContinentSpecifs) {
    if (const GoodsInt16List* continent = ContinentGoodsModif(s, id)) ScaleWeights(weights, *continent);
  }
  return weights;
}

void GenerateGoods(Session& session) {
  const TGenSettings& s = session.GenSettings;
  // When goods are not random, every province keeps its goods and its mine value.
  if (!s.IsRandomGoods) return;
  World& world = session.world;
  RandomGenerator& rng = session.rng;
  TicketList<kGoodsCount> tickets;
  const int provinces = LandProvinceCount(s);

  for (int id = 1; id <= provinces; ++id) {
    TProvince& p = world.Provinces[id];
    const GoodsInt16List weights = GoodsWeights(s, p, id);
    tickets.Clear();
    // Goods are numbered 1..kGoodsCount, while their weights sit at index g - 1.
    for (int g = 1; g <= kGoodsCount; ++g) tickets.Add(g, TicketsForWeight(weights[static_cast<std::size_t>(g - 1)]));
    // Without any ticket the province keeps the goods it has.
    p.Goods = static_cast<std::int8_t>(tickets.Draw(rng, p.Goods));

    // The range check keeps the name lookup inside GoodsNames when Draw hands back a kept goods
    // value outside 1..kGoodsCount.
    const bool gold = p.Goods >= 1 && p.Goods <= kGoodsCount && s.GoodsNames[static_cast<std::size_t>(p.Goods - 1)] == "Gold";
    // Only gold provinces make this extra draw, so the number of gold results shifts every later
    // draw of the run; all other provinces get a mine value of 0.
    p.MineValue = gold ? static_cast<std::int8_t>(s.MineValueGenerator[static_cast<std::size_t>(rng.Random(7))]) : 0;
  }
}

}  // namespace tarvex
