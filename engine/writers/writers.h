// The writers of the game's files. Each builds its whole text in memory from
// the session (every line ended by CR LF) and writes it once; a failed write is
// reported by the file routine and leaves the previous file in place. The
// Write... functions say which file they wrote and whether it is on disk. Writers only read the world
// tables; a writer that draws random numbers (because the game's file needs
// them) says so at the top of its file, and draws in a fixed order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace tarvex {

// What a writer did: its file, as a GameDir fragment, and whether the whole
// new text is on disk.
struct WrittenFile {
  std::string fragment;
  bool written = false;
  explicit operator bool() const { return written; }
};

// Writes `text` as GameDir + fragment, once, reporting a failure to the user.
WrittenFile WriteGameFile(Session& session, std::string fragment, const std::string& text);

// --- Province, goods and tax tables -------------------------------------------

// DB\Province.csv: the generated columns of every province and sea zone,
// merged line by line with the template Config\TarvexGenerFixedProvince.csv.
WrittenFile WriteProvinceDatabase(Session& session);
// The text of the province table, or nothing when the template is missing.
std::optional<std::string> BuildProvinceDatabase(Session& session);

// DB\Goods.csv and DB\tax_stab.csv.
WrittenFile WriteGoodsTable(Session& session);
WrittenFile WriteTaxStabilityTable(Session& session);
std::string BuildGoodsTable(Session& session);
std::string BuildTaxStabilityTable(const TGenSettings& settings);

// --- Per-nation tables ------------------------------------------------------------

// The owned provinces of a nation as every writer reads them: items 1, 2, ...
// up to the first 0, at most the eleven slots of the list. Item 1 is the
// capital; an empty span means the nation holds nothing.
inline std::span<const std::int16_t> OwnedProvinceEntries(const TNation& nation) {
  std::size_t count = 0;
  while (count < kOwnedProvinceSlots && nation.OwnedProvinces[count + 1] != 0) ++count;
  return std::span<const std::int16_t>(nation.OwnedProvinces).subspan(1, count);
}

// DB\DiplomaticMatrix.csv. Draws one number per pair of nations when relations
// are random.
std::string BuildDiplomaticMatrix(Session& session);
// The relation of one pair under random relations: draw (0..16) centred on 0,
// plus the modifier step, kept to -10..8, three better for a shared religion.
int RandomRelation(int draw, int modifierStep, bool sameReligion);

// DB\Colonists.csv. Draws a trend and a curve per nation when dynamism is
// randomized.
std::string BuildColonistsTable(Session& session);
// Colonists of one nation in period -3..3 for its dynamism (hundredths) and
// its trend and curve offsets (-10..10 each).
int ColonistsPerYear(int dynamism, int period, int trend, int curve);

// DB\Revolt.txt: one block per loaded nation.
std::string BuildRevoltDefinitions(const World& world, const TGenSettings& settings);

// --- The scenario file and its country blocks ------------------------------------

// The whole scenario file: header with one selection entry per major, global
// data, centres of trade, province religions (generator mode 2) and one
// country block per nation taking part (ScenarioNations). Draws the random
// centres of trade from session.rng.
std::string BuildScenarioFile(Session& session);

// The country block of nation n (1..NationsLoaded; empty text for any other),
// its colony (TNation::Colony) listed after its own provinces.
std::string WriteCountryBlock(const Session& session, int nation);

// Starting ducats of a major: the whole part of (1 + MajorAdvantage/100) x
// StartingFunds, computed exactly and truncated toward zero.
std::int64_t MajorFunds(const TGenSettings& settings);

struct Army {
  std::int64_t infantry = 0;
  std::int64_t cavalry = 0;
  std::int64_t artillery = 0;
};

// The men and guns a nation starts with: its own, or the common army, which
// a major's advantage enlarges.
Army StartingArmyOf(const TGenSettings& settings, const TNation& nation, bool major);

struct Fleet {
  std::int64_t warships = 0;
  std::int64_t galleys = 0;
  std::int64_t transports = 0;
};

// The ships a nation starts with: its own, or half the common navy as
// warships and half as transports. Far from home galleys are no use unless
// the map allows them anywhere, so they count as warships then.
Fleet StartingFleet(const TGenSettings& settings, const TNation& nation);

// Hundredths as the game's decimal text: "1.25", "2", "1.5", "-0.05".
std::string FormatHundredths(int hundredths);

// Why `name` cannot name a file in the Scenarios folder (a separator, a drive,
// "..", or nothing at all), as a message for the user; empty when it can.
std::string ScenarioFileNameProblem(std::string_view name);

WrittenFile WriteColonistsTable(Session& session);
WrittenFile WriteDiplomaticMatrix(Session& session);
WrittenFile WriteScenarioFile(Session& session);
WrittenFile WriteRevoltDefinitions(Session& session);

}  // namespace tarvex
