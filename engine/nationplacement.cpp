// Majors, start locations and starting territories.
// Not written yet: the step does nothing.
#include "scenariosteps.h"

namespace tarvex {

void SelectMajors(Session&) {}
void PlaceStartLocations(Session&) {}
void GrowStartingTerritories(Session&) {}

}  // namespace tarvex
