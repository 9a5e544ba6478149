// The colonists table.
// Not written yet: the step does nothing.
#include "scenariosteps.h"

namespace tarvex {

bool WriteColonistsTable(Session&) { return false; }

}  // namespace tarvex
