// The run report against what the run wrote: every count of the report is
// recounted from the province table, the scenario file and the diplomatic
// matrix of a seeded run of the demo folder.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "generationreport.h"
#include "generationrun.h"
#include "readers.h"
#include "recordingui.h"
#include "reportjson.h"
#include "textencoding.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::CopyDemoWithBackedUpMap;
using testing::ReadBytes;
using testing::RecordingUi;
using testing::SplitCrLf;
using testing::TempDir;

using Settings = std::vector<std::pair<std::string, std::string>>;

// Overrides that switch on the random choice of each step and leave the historical diplomatic
// matrix unused. Three of the four report cases share them.
const Settings kAllRandom = {
    {"FantasyMode", "0"},          {"UseHistDiplMatrix", "0"},        {"RandomRelations", "1"},
    {"IsRandomGoods", "1"},        {"IsRandomNativCombat", "1"},      {"IsRandomNativPopulation", "1"},
    {"IsRandomReligNation", "1"},  {"RandomStartLoc", "6"},           {"IsGoodsTerrainDependency", "1"},
    {"IsContinentSpecifs", "1"},   {"ClimateAffectsSeas", "1"},       {"WorldIsExplored", "1"},
};

// std::getline keeps a leading empty field but drops the one after a trailing ';', so ";A;END"
// splits into "", "A" and "END".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, ';')) fields.push_back(field);
  return fields;
}

// A seeded run of a copy of the demo folder, with the report collected.
struct SeededRun {
  // The order matters: the mode is overridden before the test's own settings, all overrides come
  // before LoadSettings, and the collector is attached to the run it reports. session is given ui,
  // which is declared before it and so is built first.
  SeededRun(int mode, std::uint32_t seed, const Settings& settings, PreviewAnswer preview = PreviewAnswer::Ok)
      : dir("tarvex-report"), session(ui) {
    ui.previewAnswer = preview;
    game = dir.path() / "game";
    CopyDemoWithBackedUpMap(game);
    session.GameDir = game;
    session.FixedSeed = seed;
    session.OverrideSetting("GeneratorMode", std::to_string(mode));
    for (const auto& [key, value] : settings) session.OverrideSetting(key, value);
    LoadSettings(session, true);
    ReportCollector collector(session);
    run = RunGeneration(session, &collector);
    report = collector.report();
  }

  // The province table's land rows, fields split.
  std::vector<std::vector<std::string>> ProvinceRows() const {
    const auto lines = SplitCrLf(ReadBytes(game / "DB" / "Province.csv"));
    std::vector<std::vector<std::string>> rows;
    // The first two lines are passed over, and reading stops after report->provinces rows, so only
    // the land rows at the table's head are taken. The report must exist.
    for (std::size_t i = 2; i < lines.size() && rows.size() < static_cast<std::size_t>(report->provinces); ++i) {
      rows.push_back(Fields(lines[i]));
    }
    return rows;
  }
  std::string Scenario() const { return ReadBytes(game / "Scenarios" / "TarvexWorld.eug"); }

  TempDir dir;
  fs::path game;
  RecordingUi ui;
  Session session;
  RunReport run;
  std::optional<GenerationReport> report;
};

std::map<std::string, int> CountColumn(const std::vector<std::vector<std::string>>& rows, std::size_t column) {
  std::map<std::string, int> counts;
  // Names are converted from Windows-1252, as the table holds them, to UTF-8 so they compare with
  // the report's names.
  for (const auto& row : rows) ++counts[Windows1252ToUtf8(row.at(column))];
  return counts;
}

// The report's rows with a count, by name.
std::map<std::string, int> ReportedCounts(const std::vector<ReportCount>& rows) {
  std::map<std::string, int> counts;
  for (const ReportCount& row : rows) {
    // Zero rows are left out so both maps list only what occurs; a name given twice is summed.
    if (row.count > 0) counts[row.name] += row.count;
  }
  return counts;
}

std::map<std::string, int> NumberedCounts(const std::vector<ReportCount>& rows) {
  std::map<std::string, int> counts;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are keyed by their index as text, to match table columns that hold numbers, such as
    // climate and terrain ids.
    if (rows[i].count > 0) counts[std::to_string(i)] = rows[i].count;
  }
  return counts;
}

void ExpectAskedSharesSumToOne(const std::vector<ReportCount>& rows) {
  double sum = 0;
  for (const ReportCount& row : rows) {
    // Every row must carry an asked share; ASSERT leaves the helper at the first row that has
    // none.
    ASSERT_TRUE(row.asked.has_value()) << row.name;
    sum += *row.asked;
  }
  EXPECT_NEAR(sum, 1.0, 1e-9);
}

struct ScenarioNation {
  int owned = 0;
  int capital = 0;
};

// Every country block of the scenario file: its owned provinces and capital.
std::map<std::string, ScenarioNation> ScenarioNations(const std::string& text) {
  std::map<std::string, ScenarioNation> nations;
  std::string tag;
  std::string lastLocation;
  for (const std::string& line : SplitCrLf(text)) {
    // Each prefix is matched at the start of the line with its exact indentation. 8, 20 and 15 are
    // the lengths of "  tag = ", "  ownedprovinces = {" and "    location = ".
    if (line.rfind("  tag = ", 0) == 0) tag = line.substr(8);
    if (line.rfind("  ownedprovinces = {", 0) == 0) {
      std::istringstream ids(line.substr(20));
      std::string id;
      while (ids >> id && id != "}") ++nations[tag].owned;
    }
    if (line.rfind("    location = ", 0) == 0) lastLocation = line.substr(15);
    // A capital takes the last location seen before its "capital = yes" line.
    if (line == "    capital = yes") nations[tag].capital = std::stoi(lastLocation);
  }
  return nations;
}

// Mode 0 writes map and scenario, mode 1 the map only and mode 2 the scenario only. Only mode 0
// writes the diplomatic matrix, and the report's sections follow the same split.
TEST(GenerationReport, CountsMatchTheFilesTheRunWrote) {
  struct Case {
    const char* name;
    int mode;
    std::uint32_t seed;
    Settings settings;
  };
  const std::vector<Case> cases = {
      {"delivered settings", 0, 1466, {}},
      {"everything random", 0, 77, kAllRandom},
      {"map only", 1, 4242, kAllRandom},
      {"scenario only", 2, 900, kAllRandom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeededRun run(c.mode, c.seed, c.settings);
    ASSERT_TRUE(run.ui.Errors().empty()) << run.ui.Errors()[0];
    ASSERT_TRUE(run.report.has_value());
    const GenerationReport& report = *run.report;
    EXPECT_EQ(report.mode, c.mode);
    EXPECT_EQ(report.seed, c.seed);
    EXPECT_EQ(report.seed, run.run.seed);
    const bool map = c.mode != 2;
    const bool scenario = c.mode != 1;
    EXPECT_EQ(report.climateTerrain.has_value(), map);
    EXPECT_EQ(report.economy.has_value(), map);
    EXPECT_EQ(report.nations.has_value(), scenario);
    EXPECT_EQ(report.religions.has_value(), scenario);
    EXPECT_EQ(report.diplomacy.has_value(), c.mode == 0);

    const auto rows = run.ProvinceRows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(report.provinces));
    if (map) {
      const ClimateTerrainReport& ct = *report.climateTerrain;
      // Column 5 holds the climate id and column 11 the terrain id of each province row.
      EXPECT_EQ(NumberedCounts(ct.climates), CountColumn(rows, 5));
      EXPECT_EQ(NumberedCounts(ct.terrains), CountColumn(rows, 11));
      ExpectAskedSharesSumToOne(ct.climates);
      ExpectAskedSharesSumToOne(ct.terrains);
      // Terrain by climate: every province counted once, under its own climate.
      std::map<std::string, int> pairs;
      // Keys are built from the raw fields, so they match the report's index keys only while the
      // columns hold plain numbers.
      for (const auto& row : rows) ++pairs[row[5] + "/" + row[11]];
      std::map<std::string, int> reported;
      for (std::size_t climate = 0; climate < ct.terrainByClimate.size(); ++climate) {
        for (std::size_t terrain = 0; terrain < ct.terrainByClimate[climate].size(); ++terrain) {
          const int count = ct.terrainByClimate[climate][terrain].count;
          if (count > 0) reported[std::to_string(climate) + "/" + std::to_string(terrain)] = count;
        }
      }
      EXPECT_EQ(reported, pairs);

      const EconomyReport& economy = *report.economy;
      const std::size_t columns[] = {9, 10, 17, 21, 22, 18, 19};  // in the report's order
      ASSERT_EQ(economy.distributions.size(), std::size(columns));
      for (std::size_t i = 0; i < std::size(columns); ++i) {
        const ReportHistogram& h = economy.distributions[i];
        SCOPED_TRACE(h.name);
        long long sum = 0;
        // Starts high so that the first smaller row value replaces it.
        int lowest = 1 << 30;
        for (const auto& row : rows) {
          const int value = std::stoi(row[columns[i]]);
          sum += value;
          lowest = std::min(lowest, value);
        }
        EXPECT_EQ(h.total, report.provinces);
        EXPECT_EQ(h.minimum, lowest);
        // The mean times the count gives back the sum, e.g. 4 provinces of mean 2.5 give 10.
        EXPECT_NEAR(h.mean * h.total, static_cast<double>(sum), 1e-6);
        int binned = 0;
        for (const int count : h.counts) binned += count;
        // The bins together must hold every province.
        EXPECT_EQ(binned, h.total);
      }
      EXPECT_EQ(economy.nativeProvinces, CountColumn(rows, 20)["1"]);
    }
    if (map && run.session.GenSettings.IsRandomGoods) {
      ASSERT_TRUE(report.goods.has_value());
      EXPECT_EQ(ReportedCounts(report.goods->goods), CountColumn(rows, 14));
      ExpectAskedSharesSumToOne(report.goods->goods);
      std::vector<std::pair<int, int>> mines;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        // Province ids are the row index + 1, so the first row is province 1. The report's mines
        // must come in that order, with column 13's value.
        if (rows[i][14] == "Gold") mines.emplace_back(static_cast<int>(i + 1), std::stoi(rows[i][13]));
      }
      std::vector<std::pair<int, int>> reported;
      for (const GoldMine& m : report.goods->mines) reported.emplace_back(m.province, m.value);
      EXPECT_EQ(reported, mines);
      EXPECT_FALSE(mines.empty());
    }
    if (scenario) {
      // The province religions: the province table's in mode 0; in mode 2,
      // whose province table is the backed-up one, the scenario file lists
      // them (pagans by the game's own word).
      std::map<std::string, int> religions = CountColumn(rows, 3);
      if (c.mode == 2) {
        religions.clear();
        // The scenario calls them pagan. The report's name for that religion is the first row of
        // its last region, and counts are kept under that name.
        const std::string pagan = report.religions->regions.back().religions[0].name;
        for (const std::string& line : SplitCrLf(run.Scenario())) {
          const auto at = line.find(" religion = ");
          if (line.rfind("province = { id = ", 0) != 0 || at == std::string::npos) continue;
          // 12 is the length of " religion = ", and the line's last two characters after the name
          // are cut off.
          const std::string name = line.substr(at + 12, line.size() - at - 12 - 2);
          ++religions[name == "pagan" ? pagan : name];
        }
      }
      EXPECT_EQ(ReportedCounts(report.religions->regions.back().religions), religions);
      int regional = 0;
      // All regions but the last must add up to the province count; the last one's religions were
      // compared above with the whole table.
      for (std::size_t r = 0; r + 1 < report.religions->regions.size(); ++r) regional += report.religions->regions[r].provinces;
      EXPECT_EQ(regional, report.provinces);

      const auto written = ScenarioNations(run.Scenario());
      std::map<std::string, ScenarioNation> reported;
      for (const ReportNation& n : report.nations->nations) reported[n.tag] = {n.provinces, n.capital};
      ASSERT_EQ(reported.size(), written.size());
      for (const auto& [tag, nation] : written) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(reported[tag].owned, nation.owned);
        EXPECT_EQ(reported[tag].capital, nation.capital);
      }
      const std::string scenarioText = run.Scenario();
      std::size_t centres = 0;
      // Each search restarts one past the last hit, so every "cot = {" is counted once.
      for (std::size_t at = scenarioText.find("cot = {"); at != std::string::npos; at = scenarioText.find("cot = {", at + 1)) ++centres;
      EXPECT_EQ(report.nations->centres.size(), centres);
      EXPECT_GT(centres, 0u);
    }
    if (c.mode == 0) {
      const auto lines = SplitCrLf(ReadBytes(run.game / "DB" / "DiplomaticMatrix.csv"));
      const int nations = static_cast<int>(Fields(lines.at(0)).size()) - 2;  // a leading empty field and END
      // Each unordered pair of nations counts once, so 3 nations give 3 × 2 / 2 = 3 pairs.
      EXPECT_EQ(report.diplomacy->pairs, nations * (nations - 1) / 2);
      int binned = 0;
      for (const int count : report.diplomacy->relations.counts) binned += count;
      EXPECT_EQ(binned, report.diplomacy->pairs);
    }
  }
}

// GeneratorMode counts as changed because SeededRun overrides it to the run's mode, 1, over the
// file's 0.
TEST(GenerationReport, ChangedSettingsAreThoseThatDifferFromTheFile) {
  SeededRun run(1, 5, {{"Temperature", "3"}, {"ScenarioName", "Neue Welt \xE4"}, {"Humidity", "0"}});
  ASSERT_TRUE(run.report.has_value());
  std::map<std::string, std::pair<std::string, std::string>> changed;
  for (const ReportSetting& s : run.report->changedSettings) changed[s.key] = {s.loaded, s.used};
  // Humidity is 0 in the file as well; texts come out as UTF-8.
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"GeneratorMode", {"0", "1"}}, {"Temperature", {"0", "3"}}, {"ScenarioName", {"A Tarvex World", "Neue Welt \xC3\xA4"}}};
  EXPECT_EQ(changed, expected);
}

TEST(GenerationReport, AskedSharesFollowTheSettingsTables) {
  // Every climate roll of temperature 2 moves every province to climate 3
  // and humidity never moves it: all of the climate asked is climate 3.
  SeededRun run(1, 11,
                {{"Temperature", "2"},
                 {"Temper2ClimateModif", "100;100;100;100;100;100;100;100;100"},
                 {"Temper2ClimateNew", "3;3;3;3;3;3;3;3;3"},
                 {"Humid0ClimateModif", "0;0;0;0;0;0;0;0;0"},
                 {"Diversity", "4"},
                 {"DontChangeEurope", "0"},
                 {"DontChangeAsia", "0"}});
  ASSERT_TRUE(run.report.has_value());
  const ClimateTerrainReport& ct = *run.report->climateTerrain;
  for (std::size_t c = 0; c < ct.climates.size(); ++c) {
    // The asked shares are exact here, so they are compared for equality.
    EXPECT_DOUBLE_EQ(*ct.climates[c].asked, c == 3 ? 1.0 : 0.0) << c;
    EXPECT_EQ(ct.climates[c].count, c == 3 ? run.report->provinces : 0) << c;
  }
  // Without the neighbours' bonus (diversity 4), every terrain comes out
  // close to the share its tickets give.
  for (const ReportCount& terrain : ct.terrains) {
    // Each realised share must lie within 0.05 of the asked one; an asked 0.30 allows 0.25 to
    // 0.35.
    EXPECT_NEAR(terrain.share, *terrain.asked, 0.05) << terrain.name;
  }
}

TEST(GenerationReport, StartsMoveOnlyWhenPlacementRuns) {
  // RandomStartLoc 0 runs no placement: no nation moves, and each capital stays on its historical
  // start.
  SeededRun still(2, 3, {{"RandomStartLoc", "0"}});
  ASSERT_TRUE(still.report.has_value());
  for (const ReportNation& n : still.report->nations->nations) {
    EXPECT_EQ(n.moved, 0) << n.tag;
    EXPECT_EQ(n.historicalStart, n.capital) << n.tag;
  }
  SeededRun moved(2, 3, {{"RandomStartLoc", "3"}});
  ASSERT_TRUE(moved.report.has_value());
  int movers = 0;
  int farther = 0;
  const World& world = moved.session.world;
  for (const ReportNation& n : moved.report->nations->nations) {
    // Nations left on their historical start are not checked. At least one nation must move, and
    // at least one must go further than a neighbour.
    if (n.historicalStart == n.capital) continue;
    ++movers;
    // A walk of 2^4 steps cannot end further than 16 borders away; one
    // border away is exactly a neighbour of the historical start.
    EXPECT_GT(n.moved, 0) << n.tag;
    EXPECT_LE(n.moved, 16) << n.tag;
    const auto& neighbours = world.Provinces[static_cast<std::size_t>(n.historicalStart)].Adjacent;
    const bool adjacent = std::find(neighbours.begin(), neighbours.end(), n.capital) != neighbours.end();
    EXPECT_EQ(n.moved == 1, adjacent) << n.tag;
    farther += n.moved > 1 ? 1 : 0;
  }
  EXPECT_GT(movers, 0);
  EXPECT_GT(farther, 0);
}

TEST(GenerationReport, NoReportForARunThatGeneratedNothing) {
  {
    // With EditorEnabled on, the preview is answered with Abort, which ends the run before
    // anything is generated.
    SeededRun aborted(0, 1, {{"EditorEnabled", "1"}}, PreviewAnswer::Abort);
    EXPECT_EQ(aborted.run.end, RunEnd::Aborted);
    EXPECT_FALSE(aborted.report.has_value());
  }
  TempDir dir("tarvex-report");
  RecordingUi ui;
  Session session(ui);
  // With an empty folder as game folder, the run is refused before anything is generated, and the
  // collector holds no report.
  session.GameDir = dir.path();
  session.OverrideSetting("GeneratorMode", "0");
  ReportCollector collector(session);
  const RunReport run = RunGeneration(session, &collector);
  EXPECT_EQ(run.end, RunEnd::Refused);
  EXPECT_FALSE(collector.report().has_value());
}

TEST(GenerationReport, RelationsAreReadPairByPair) {
  const std::string matrix =
      ";AAA;BBB;CCC;END\r\n"
      "AAA;0;-3;5;0\r\n"
      "BBB;-3;0;8;0\r\n"
      "CCC;5;8;0;0\r\n"
      "END;x;x;x\r\n"
      "x;;;\r\n";
  // Only the cells above the diagonal are read, row by row: AAA–BBB −3, AAA–CCC 5, BBB–CCC 8. The
  // diagonal, the END column and the lines from END on are left out.
  EXPECT_EQ(ReadRelations(matrix), (std::vector<int>{-3, 5, 8}));
  EXPECT_TRUE(ReadRelations("").empty());
}

TEST(GenerationReport, JsonHoldsEverySectionAndNullForStepsThatDidNotRun) {
  // Mode 1 writes no scenario, so nations and diplomacy are null. With IsRandomClimate 0, no
  // climate share was asked, unlike the terrain shares.
  SeededRun run(1, 8, {{"IsRandomClimate", "0"}});
  ASSERT_TRUE(run.report.has_value());
  const auto json = ReportToJson(*run.report);
  EXPECT_EQ(json["schema"], "tarvex-generation-report/1");
  EXPECT_EQ(json["seed"], 8);
  EXPECT_TRUE(json["nations"].is_null());
  EXPECT_TRUE(json["diplomacy"].is_null());
  EXPECT_EQ(json["climateTerrain"]["climates"].size(), 9u);
  EXPECT_EQ(json["climateTerrain"]["terrainByClimate"].size(), 9u);
  // A share nothing asked for is null, not 0.
  EXPECT_TRUE(json["climateTerrain"]["climates"][0]["asked"].is_null());
  EXPECT_TRUE(json["climateTerrain"]["terrains"][0]["asked"].is_number());
  EXPECT_EQ(json["economy"]["distributions"].size(), 7u);
}

}  // namespace
}  // namespace tarvex
