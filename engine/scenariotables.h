// The game's per-nation database tables that a scenario run writes beside the
// scenario file: the diplomatic matrix, the colonists per year and the revolt
// definitions. Each Build... returns the whole text of its file (every line
// ended by CR LF); the Write... steps of scenariosteps.h write that text once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "regions.h"
#include "session.h"

namespace tarvex {

// The owned provinces of a nation as every writer reads them: items 1, 2, ...
// up to the first 0, at most the eleven slots of the list. Item 1 is the
// capital; an empty span means the nation holds nothing.
inline std::span<const std::int16_t> OwnedProvinceEntries(const TNation& nation) {
  std::size_t count = 0;
  while (count < kOwnedProvinceSlots && nation.OwnedProvinces[count + 1] != 0) ++count;
  return std::span<const std::int16_t>(nation.OwnedProvinces).subspan(1, count);
}

// DB\DiplomaticMatrix.csv. Draws one number per pair of nations when relations
// are random.
std::string BuildDiplomaticMatrix(Session& session);
// The relation of one pair under random relations: draw (0..16) centred on 0,
// plus the modifier step, kept to -10..8, three better for a shared religion.
int RandomRelation(int draw, int modifierStep, bool sameReligion);

// DB\Colonists.csv. Draws a trend and a curve per nation when dynamism is
// randomized.
std::string BuildColonistsTable(Session& session);
// Colonists of one nation in period -3..3 for its dynamism (hundredths) and
// its trend and curve offsets (-10..10 each).
int ColonistsPerYear(int dynamism, int period, int trend, int curve);

// DB\Revolt.txt: one block per loaded nation.
std::string BuildRevoltDefinitions(const World& world, const TGenSettings& settings);

}  // namespace tarvex
