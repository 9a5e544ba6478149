// The run report as JSON, in the one schema docs/report-schema.json describes.
#pragma once

#include <nlohmann/json.hpp>

#include "generationreport.h"

namespace tarvex {

// Every section the report holds, keys in a fixed order; sections of steps
// that did not run are null.
nlohmann::ordered_json ReportToJson(const GenerationReport& report);

}  // namespace tarvex
