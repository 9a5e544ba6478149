/*
 * Tests a game id against the region ranges of the settings, bounds included, and finds the land
 * province near a map point.
 */
#include "regions.h"

#include <cstdlib>

namespace tarvex {
namespace {
bool InRange(int id, int lo, int hi) { return lo <= id && id <= hi; }
}  // namespace

bool IsEuropeanProvince(const TGenSettings& s, std::int16_t id) {
  return InRange(id, s.EuropeRangeMin, s.EuropeRangeMax) ||
         InRange(id, s.NearEastRangeMin, s.NearEastRangeMax) ||
         InRange(id, s.NorthAfricaRangeMin, s.NorthAfricaRangeMax);
}

bool IsAsianProvince(const TGenSettings& s, std::int16_t id) {
  return InRange(id, s.AsiaRangeMin, s.AsiaRangeMax);
}

bool IsOutsideEuropeAndAsia(const TGenSettings& s, std::int16_t id) {
  return !IsEuropeanProvince(s, id) && !IsAsianProvince(s, id);
}

bool IsMediterraneanSeaZone(const TGenSettings& s, int seaZone) {
  // Sea zones follow the land ids, so zone i is game id ProvinceCount + i.
  return InRange(s.ProvinceCount + seaZone, s.MediterraneanRangeMin, s.MediterraneanRangeMax);
}

int FindProvinceAt(const World& world, const TGenSettings& settings, int x, int y) {
  const int count = LandProvinceCount(settings);
  // A province just inside a bound beats a nearer one of higher id, since the first match in id
  // order returns.
  for (const int bound : {30, 60, 100}) {
    for (int p = 1; p <= count; ++p) {
      const TProvince& province = world.Provinces[p];
      if (std::abs(x - province.MapX) + std::abs(y - province.MapY) < bound) return p;
    }
  }
  return 0;
}

}  // namespace tarvex
