// The starting relations between every pair of nations.
// Not written yet: the step does nothing.
#include "scenariosteps.h"

namespace tarvex {

bool WriteDiplomaticMatrix(Session&) { return false; }

}  // namespace tarvex
