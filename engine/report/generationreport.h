// What one run asked for and what came out of it, side by side: the plain data
// the Report window, the --report file and the tests read. Filled from the
// settings the run used and the world tables it left, never from the steps
// themselves, so a run can be judged (and repeated by its seed) after the fact.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generationrun.h"
#include "session.h"

namespace tarvex {

// One value of a step's outcome (a climate, a goods, a religion): how many
// provinces came out with it, against the share the settings' weights give.
// Texts are UTF-8.
struct ReportCount {
  std::string name;
  int count = 0;
  double share = 0;              // count / all counted, 0..1
  std::optional<double> asked;   // the expected share, 0..1; none where nothing is asked
};

// How often each value occurs, in bins of `width` values from `low` upwards.
struct ReportHistogram {
  std::string name;
  int width = 1;
  std::vector<int> lows;    // the lowest value of each bin, ascending
  std::vector<int> counts;  // how many values fell into that bin
  int total = 0;
  int minimum = 0;
  int maximum = 0;
  double mean = 0;
};

// A setting the run used with another value than the loaded file gives.
struct ReportSetting {
  std::string key;
  std::string loaded;
  std::string used;
};

// A slider or value the user set for a step, by its settings key.
struct ReportAsked {
  std::string key;
  int value = 0;
};

struct ClimateTerrainReport {
  bool climateRan = false;
  bool terrainRan = false;
  std::vector<ReportAsked> asked;  // Temperature, Humidity, Diversity, Age
  // asked: the climate each province's two climate rolls give on average,
  // from the climates before the run.
  std::vector<ReportCount> climates;  // climates 0..8
  // asked: each province's terrain tickets without the neighbour bonus.
  std::vector<ReportCount> terrains;  // terrains 0..4
  // Item c: the terrains of the provinces of climate c; shares within c.
  std::vector<std::vector<ReportCount>> terrainByClimate;
};

struct GoldMine {
  int province = 0;
  std::string name;
  int value = 0;
};

struct GoodsReport {
  // asked: each province's goods tickets, terrain, coast and continent included.
  std::vector<ReportCount> goods;  // goods 1..18
  std::vector<GoldMine> mines;     // gold provinces, by id
  // Mine values against the share of MineValueGenerator's seven draws.
  std::vector<ReportCount> mineValues;
};

struct EconomyReport {
  std::vector<ReportAsked> asked;  // the modifiers and random flags of the values
  // Manpower, income, colonisation difficulty, trade negotiation, native
  // tolerance, native population and native combat.
  std::vector<ReportHistogram> distributions;
  int nativeProvinces = 0;  // provinces with natives present
};

// The provinces' religions in one region; asked: ReligProb's share.
struct ReligionRegion {
  std::string name;
  int provinces = 0;
  std::vector<ReportCount> religions;  // religions 1..7
};

struct ReligionReport {
  bool provincesRan = false;
  bool nationsRan = false;
  std::vector<ReligionRegion> regions;  // Europe, Asia, elsewhere, and all
  // The scenario's nations; asked: the nation draw's weights.
  std::vector<ReportCount> nations;  // religions 1..8
};

struct ReportNation {
  int number = 0;
  std::string tag;
  std::string name;
  std::string religion;
  int provinces = 0;  // owned, and the colony
  int capital = 0;
  std::string capitalName;
  bool major = false;
  int historicalStart = 0;  // the start province before the run
  // Border crossings from the historical start to the capital; -1 when the
  // borders do not join them.
  int moved = 0;
  int shortfall = 0;
  int known = 0;  // provinces and sea zones the nation knows at the start
};

struct CentreOfTrade {
  int province = 0;
  std::string provinceName;
  std::string tag;
};

struct NationsReport {
  std::vector<ReportAsked> asked;  // NationCount, MajorCount, RandomStartLoc, StartingCountrySize, CoTCount
  std::vector<ReportNation> nations;  // in country-block order: majors first
  std::vector<CentreOfTrade> centres;  // as the scenario file lists them
  bool worldExplored = false;
  int exploredIds = 0;  // ids in the explored list
};

struct DiplomacyReport {
  std::string source;  // "random", "fixed" (one value for every pair) or "historical"
  int pairs = 0;
  ReportHistogram relations;  // relation values of each pair, -10..8
};

struct GenerationReport {
  int mode = 0;
  std::string modeName;
  std::uint32_t seed = 0;
  int provinces = 0;
  int seaZones = 0;
  std::vector<ReportSetting> changedSettings;
  std::optional<ClimateTerrainReport> climateTerrain;
  std::optional<EconomyReport> economy;
  std::optional<GoodsReport> goods;
  std::optional<ReligionReport> religions;
  std::optional<NationsReport> nations;
  std::optional<DiplomacyReport> diplomacy;
};

// The world before a run, as far as the report compares against it.
struct RunStart {
  std::vector<std::int8_t> climates;   // by province id (item 0 unused)
  std::vector<std::int8_t> terrains;
  std::vector<std::int8_t> goods;
  std::vector<std::int16_t> nationStarts;  // by nation number
};
RunStart CaptureRunStart(const Session& session);

// The report of the run that left the session's world, seeded with `seed`;
// the centres of trade and the relations are read back from the scenario
// file and the diplomatic matrix when `written` (fragments, as RunReport
// names them) holds them.
GenerationReport BuildGenerationReport(const Session& session, const RunStart& start, std::uint32_t seed,
                                       const std::vector<std::string>& written);
// The same for a world the preview shows: those files are read from what the
// run holds for the commit.
GenerationReport BuildGenerationReport(const Session& session, const RunStart& start, std::uint32_t seed,
                                       const StagedTexts& staged);

// The centres of trade of a scenario file's text, in its order.
std::vector<CentreOfTrade> ReadCentresOfTrade(const Session& session, const std::string& scenarioText);
// The relation of every pair of nations in a diplomatic matrix's text.
std::vector<int> ReadRelations(const std::string& matrixText);

// Collects the report while a run goes: the world before it at construction,
// the seed and the files as they come, and the report once the world is
// generated (before the closing question, which may reload the tables).
// Passes everything on to `next`.
class ReportCollector final : public RunObserver {
 public:
  explicit ReportCollector(const Session& session, RunObserver* next = nullptr);

  void Seeded(std::uint32_t seed) override;
  void FileWritten(const std::string& fragment) override;
  // The report of the world the preview shows, replaced by the next one.
  void Previewing(const Session& session, const StagedTexts& staged) override;
  void Generated(const Session& session) override;

  // Empty until the run generated a world (a refused or aborted run has none).
  const std::optional<GenerationReport>& report() const { return report_; }
  // The world the preview shows now, or showed last; empty before.
  const std::optional<GenerationReport>& previewed() const { return previewed_; }

 private:
  RunObserver* next_;
  RunStart start_;
  std::uint32_t seed_ = 0;
  std::vector<std::string> written_;
  std::optional<GenerationReport> report_;
  std::optional<GenerationReport> previewed_;
};

}  // namespace tarvex
