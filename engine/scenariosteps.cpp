// Placeholders for the scenario steps, which come with the scenario writers:
// until then a scenario run changes nothing here and writes none of these files.
#include "scenariosteps.h"

namespace tarvex {

void GenerateReligions(Session&) {}
void SelectMajors(Session&) {}
void PlaceStartLocations(Session&) {}
void GrowStartingTerritories(Session&) {}
void ApplyNationReligions(Session&) {}

bool WriteColonistsTable(Session&) { return false; }
bool WriteDiplomaticMatrix(Session&) { return false; }
bool WriteScenarioFile(Session&) { return false; }
bool WriteRevoltDefinitions(Session&) { return false; }

}  // namespace tarvex
