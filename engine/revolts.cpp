// The revolt definitions.
// Not written yet: the step does nothing.
#include "scenariosteps.h"

namespace tarvex {

bool WriteRevoltDefinitions(Session&) { return false; }

}  // namespace tarvex
