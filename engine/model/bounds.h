// Integer bounds, and the counts of the settings kept to what the tables hold,
// so that a count read from a hand-edited file never indexes past a table.
#pragma once

#include "settings.h"
#include "world.h"

namespace tarvex {

// value kept to lo..hi, arguments in std::clamp's order; lo wins when lo > hi
// (where std::clamp has no defined result).
constexpr int ClampInt(int value, int lo, int hi) {
  const int upper = value < hi ? value : hi;
  return upper > lo ? upper : lo;
}
constexpr int MinOf(int a, int b) { return a < b ? a : b; }
constexpr int MaxOf(int a, int b) { return a > b ? a : b; }

// The land provinces the run works on: ProvinceCount kept to 0..kMaxProvinceCount.
constexpr int LandProvinceCount(const TGenSettings& settings) {
  return ClampInt(settings.ProvinceCount, 0, kMaxProvinceCount);
}

// The province records: the land provinces and the special ones after them,
// kept to the table.
constexpr int ProvinceRecordCount(const TGenSettings& settings) {
  return ClampInt(settings.ProvinceCount + kExtraProvinceRecords, 0, kProvinceCapacity);
}

}  // namespace tarvex
