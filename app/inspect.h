// A JSON picture of what a load left in memory: every setting by its key and
// every province, sea zone and nation entry in use, fields by their names.
#pragma once

#include <nlohmann/json.hpp>

#include "session.h"

namespace tarvex {

// {"settings", "nationsLoaded", "provinces", "seaZones", "nations"} in that
// order. Lists come at their full capacity; texts are converted to UTF-8.
nlohmann::ordered_json InspectSession(const Session& session);

}  // namespace tarvex
