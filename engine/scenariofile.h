// The scenario file the game loads and the country blocks inside it. The
// builders return whole texts (every line ended by CR LF); WriteScenarioFile
// (scenariosteps.h) writes the file once from BuildScenarioFile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace tarvex {

// The whole scenario file: header with one selection entry per major, global
// data, centres of trade, province religions (generator mode 2) and one
// country block per nation taking part (ScenarioNations). Draws the random
// centres of trade from session.rng.
std::string BuildScenarioFile(Session& session);

// The nations that get a country block, in block order: the majors, then the
// first other nations up to NationCount.
std::vector<int> ScenarioNations(const Session& session);

// The country block of nation n (1..NationsLoaded; empty text for any other),
// its colony (TNation::Colony) listed after its own provinces.
std::string WriteCountryBlock(const Session& session, int nation);

// Outside fantasy mode, gives each nation of ScenarioNations without sea
// access, in block order, a colony on the nearest reachable free coast: the
// province's Owner becomes -1, its natives go and its colonisation difficulty
// drops to at most 5; the nation's Colony and SeaAccess are set. A nation that
// holds a port of its own gets sea access instead. Runs just before the
// scenario file is built.
void GiveColonies(Session& session);

// The first free coastal province with a port that a breadth-first search from
// `start` over the land adjacency reaches through provinces no other nation
// holds; 0 when there is none or the search queue would exceed 40 provinces.
int FindColonySite(const Session& session, int start);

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

}  // namespace tarvex
