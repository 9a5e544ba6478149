// A run described once: for a generator mode and its settings, every step in
// order with the files it reads and the game file it makes. The run performs
// these steps, the check before a run takes the files from them, and the
// report names the files in their order, so none of the three can drift
// from the others.
#pragma once

#include <string>
#include <vector>

#include "settings.h"

namespace tarvex {

enum class RunStep {
  Progress,  // the progress bar to PlannedStep::progress
  SeedFirst,
  SeedSecond,
  GenerateClimate,
  GenerateTerrainAndValues,
  GenerateGoods,
  GenerateReligions,
  BuildExploredList,
  SelectMajors,
  PlaceNations,  // start locations and growth over the generation borders
  ApplyNationReligions,
  GenerateManpowerAndIncome,
  RestoreProtectedRegions,
  Preview,
  // The steps that make a game file; it is written only at the commit.
  MakeGoodsTable,
  MakeTaxStabilityTable,
  MakeColonistsTable,
  MakeDiplomaticMatrix,
  MakeScenarioFile,
  MakeRevoltDefinitions,
  MakeProvinceTable,
  CopyFile,  // its one read is the file copied
  Commit,
  ClosingQuestion,
};

struct PlannedStep {
  RunStep step;
  int progress = 0;
  // Files of the game folder the step reads from disk (fragments,
  // "\Config\TarvexGenerSea.csv"); the load before the run is not a step.
  std::vector<std::string> reads;
  // The game file the step makes (a fragment), or empty.
  std::string target;
};

struct RunPlan {
  int mode = 0;
  std::vector<PlannedStep> steps;

  // Every file read, once each, in the order of first use.
  std::vector<std::string> Reads() const;
  // Every game file made, in run order: what the commit writes.
  std::vector<std::string> Targets() const;
  // The folders the targets lie in, once each.
  std::vector<std::string> TargetFolders() const;
};

// Which half of a run a generator mode takes: 0 both, 1 the map, 2 the
// scenario on the backed-up map.
inline bool RunsMapSteps(int mode) { return mode == 0 || mode == 1; }
inline bool RunsScenarioSteps(int mode) { return mode == 0 || mode == 2; }

// The mode as its menu item names it; "unknown" outside 0..2.
const char* GeneratorModeName(int mode);

// Nothing for a mode other than 0, 1 and 2.
RunPlan PlanRun(const TGenSettings& settings);

// The run's own database files: a read-only mark on them does not stop the
// run, which replaces them with writable files.
bool IsReplacedEvenIfReadOnly(const std::string& fragment);

}  // namespace tarvex
