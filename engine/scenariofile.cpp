// The scenario file: header, global data, centres of trade, province
// religions and the country blocks.
// Not written yet: the step does nothing.
#include "scenariosteps.h"

namespace tarvex {

bool WriteScenarioFile(Session&) { return false; }

}  // namespace tarvex
