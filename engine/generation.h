// The generation engine: the run behind "Run!" and its steps. Each step works
// in place on the session's world tables, province by province in id order,
// and draws from the session's one random sequence.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "random.h"
#include "regions.h"
#include "session.h"
#include "ticketlist.h"

namespace tarvex {

// Item of a list chosen by a -4..4 slider; values outside the slider's range
// take the nearest end rather than reading past the list.
inline std::size_t SliderItem(int value) { return static_cast<std::size_t>(Clamp(0, 8, value + 4)); }

// Climate and terrain.
void GenerateClimate(Session& session);
void GenerateTerrain(Session& session);

// Colonisation difficulty, trade negotiation and the native values.
void GenerateProvinceValues(Session& session);
// Manpower (which depends on owners) and income.
void GenerateManpowerAndIncome(Session& session);

// Trade goods and gold mines.
void GenerateGoods(Session& session);

// Every province and sea-zone id followed by a blank, then the special ids,
// when the world is explored; empty otherwise.
void BuildExploredList(Session& session);

}  // namespace tarvex
