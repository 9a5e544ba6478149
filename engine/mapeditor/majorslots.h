// The eight major slots of Select Majors and what their OK does to the
// world: the majors, the settings' majors text and the chosen capitals,
// which every later reload of the nations places again.
#pragma once

#include <array>
#include <string>

#include "mapeditor.h"
#include "session.h"

namespace tarvex {

struct MajorSlot {
  bool enabled = false;
  int nation = 0;   // 0: none
  int capital = 0;  // 0: not chosen
  bool operator==(const MajorSlot&) const = default;
};
using MajorSlots = std::array<MajorSlot, kMajorSlots + 1>;  // items 1..8

// The slots as SpecifiedMajors gives them: field k (at most 99 characters)
// that is the exact tag of a loaded nation fills slot k, enabled.
MajorSlots SlotsFromSpecifiedMajors(const Session& session);

// Makes province p the capital of slot k unless it is already the capital of
// any slot (k included); false when it is, or p is 0.
bool ChooseSlotCapital(MajorSlots& slots, int k, int p);

// A picker's text when the user leaves it: the first loaded nation whose tag
// is the text's first three characters; 0 when none is.
int NationByTypedText(const World& world, const std::string& text);

// OK of the selection: MajorSet and SpecifiedMajors from the enabled slots in
// order (a slot without nation is skipped), each chosen capital moved to its
// nation (FixedStartLoc added; a nation that held the province gets the next
// unowned province after it as its new capital), and the chosen capitals
// kept in the session for later reloads. A nation chosen twice stops at that
// slot with the message returned (the kept capitals stay as they were);
// empty when all went through.
std::string ApplyMajorSlots(Session& session, const MajorSlots& slots);

// After a reload of the nations: the kept capitals of the nations that are
// still among the specified majors are placed again, in slot order.
void PlaceChosenCapitals(Session& session);

}  // namespace tarvex
