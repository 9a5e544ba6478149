// Nation and province religions, drawn in blocks of neighbouring ids.
// Not written yet: the step does nothing.
#include "scenariosteps.h"

namespace tarvex {

void GenerateReligions(Session&) {}
void ApplyNationReligions(Session&) {}

}  // namespace tarvex
