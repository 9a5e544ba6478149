// Region membership of game ids and the province under a map position.
#pragma once

#include <cstdint>

#include "bounds.h"
#include "settings.h"
#include "world.h"

namespace tarvex {

// Europe, the Near East or North Africa, bounds included.
bool IsEuropeanProvince(const TGenSettings& settings, std::int16_t id);
bool IsAsianProvince(const TGenSettings& settings, std::int16_t id);
bool IsOutsideEuropeAndAsia(const TGenSettings& settings, std::int16_t id);
// Sea zone i (1-based) lies in the Mediterranean range of game ids.
bool IsMediterraneanSeaZone(const TGenSettings& settings, int seaZone);

// The lowest province id within 30 (Manhattan distance) of the point, else
// within 60, else within 100; 0 when none is.
int FindProvinceAt(const World& world, const TGenSettings& settings, int x, int y);

}  // namespace tarvex
