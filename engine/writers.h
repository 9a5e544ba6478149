// The writers of the game's files. Each builds its whole text in memory from
// the session and writes it once; a failed write is reported by the file
// routine and leaves the previous file in place. Each returns whether it wrote.
#pragma once

#include <optional>
#include <string>

#include "session.h"

namespace tarvex {

// DB\Province.csv: the generated columns of every province and sea zone,
// merged line by line with the template Config\TarvexGenerFixedProvince.csv.
bool WriteProvinceDatabase(Session& session);
// The text of the province table, or nothing when the template is missing.
std::optional<std::string> BuildProvinceDatabase(Session& session);

// DB\Goods.csv and DB\tax_stab.csv.
bool WriteGoodsTable(Session& session);
bool WriteTaxStabilityTable(Session& session);
std::string BuildGoodsTable(Session& session);
std::string BuildTaxStabilityTable(const TGenSettings& settings);

}  // namespace tarvex
