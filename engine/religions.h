// The ticket rules of the religion draws, shared with the tests.
#pragma once

#include "session.h"

namespace tarvex {

// Round(weight + 0.5) with halves to even: an odd weight gives one more ticket.
int ReligionTickets(int weight);

// Tickets of `religion` (1..7) for province `id` in the province draw, with
// the religion's current weight: fewer in the cold except for pagans, muslim
// religions by the province's factor, and in inner Europe more christian and
// fewer pagan tickets.
int ProvinceReligionTickets(const TGenSettings& settings, const TProvince& province, int id, int religion, int weight);

}  // namespace tarvex
