// Majors, start locations and starting territories, and the walk that moves a
// start province, shared with the tests.
#pragma once

#include "session.h"

namespace tarvex {

// A province reached from `start` by 2^(RandomStartLoc + 1) random steps over
// the borders; the last ten ids and province 398 are never entered.
int WalkFromProvince(Session& session, int start);

// How many of the first nations take part: NationCount, but never more than
// were loaded.
int NationsTakingPart(const Session& session);

// Nation n takes part in the scenario: one of the first NationCount nations,
// or a major.
bool TakesPart(const Session& session, int nation);

}  // namespace tarvex
