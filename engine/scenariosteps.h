// The scenario steps of a run: religions, majors, nation placement and the
// scenario's own files. The run calls them at their places in its order.
#pragma once

#include "session.h"

namespace tarvex {

void GenerateReligions(Session& session);
void SelectMajors(Session& session);
void PlaceStartLocations(Session& session);
void GrowStartingTerritories(Session& session);
void ApplyNationReligions(Session& session);

// Each returns whether it wrote its file.
bool WriteColonistsTable(Session& session);
bool WriteDiplomaticMatrix(Session& session);
bool WriteScenarioFile(Session& session);
bool WriteRevoltDefinitions(Session& session);

}  // namespace tarvex
