/*
 * Turns the settings into the ordered step list of a run. PlanRun walks one fixed sequence and
 * uses a Planner to append steps, with Progress markers 0 to 7 and then 10 between them. The
 * generator mode decides whether the map half, the scenario half or both are included. Some
 * settings swap or drop individual steps. Reads, Targets and TargetFolders each derive one list
 * from the finished steps.
 */
#include "runplan.h"

#include <algorithm>

#include "gamepaths.h"

namespace tarvex {
namespace {

// PlaceNations lists this index twice, once before each adjacency data file. Reads still reports
// it once, because AddOnce drops the repeat.
constexpr const char* kAdjacencyIndex = "\\Config\\TarvexGenerProvinceAdjIndex.tbl";

// Builds the step list in the run's order.
class Planner {
 public:
  explicit Planner(RunPlan& plan) : plan_(plan) {}
  // A plain step makes no file, so its target stays empty and its progress stays 0.
  void Step(RunStep step, std::vector<std::string> reads = {}) { plan_.steps.push_back({step, 0, std::move(reads), {}}); }
  // A progress entry carries only its position: no reads and no target.
  void Progress(int position) { plan_.steps.push_back({RunStep::Progress, position, {}, {}}); }
  void Make(RunStep step, std::string target, std::vector<std::string> reads = {}) {
    plan_.steps.push_back({step, 0, std::move(reads), std::move(target)});
  }
  // A copy is a CopyFile step whose single read is the source and whose target is the destination.
  void Copy(std::string from, std::string to) { Make(RunStep::CopyFile, std::move(to), {std::move(from)}); }

 private:
  RunPlan& plan_;
};

// A linear search that keeps items in their first-seen order.
void AddOnce(std::vector<std::string>& items, const std::string& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

const char* GeneratorModeName(int mode) {
  switch (mode) {
    case 0: return "Generate scenario with new map";
    case 1: return "Generate map only";
    case 2: return "Generate scenario only / restore orig. map";
    default: return "unknown";
  }
}

RunPlan PlanRun(const TGenSettings& s) {
  RunPlan plan;
  plan.mode = s.GeneratorMode;
  const int mode = plan.mode;
  // An out-of-range mode still records plan.mode but yields no steps at all.
  if (mode < 0 || mode > 2) return plan;
  const bool mapSteps = RunsMapSteps(mode);
  const bool scenarioSteps = RunsScenarioSteps(mode);
  Planner p(plan);

  p.Progress(0);
  p.Step(RunStep::SeedFirst);
  if (mapSteps) p.Step(RunStep::GenerateClimate);
  p.Progress(1);
  if (mapSteps) p.Step(RunStep::GenerateTerrainAndValues);
  p.Progress(2);
  if (mapSteps) p.Step(RunStep::GenerateGoods);
  if (mode == 0) {
    p.Make(RunStep::MakeGoodsTable, kGoodsTableFile);
    p.Make(RunStep::MakeTaxStabilityTable, kTaxStabilityFile);
  }
  p.Progress(3);
  if (scenarioSteps) {
    p.Step(RunStep::GenerateReligions);
    p.Step(RunStep::BuildExploredList);
    p.Step(RunStep::SelectMajors);
    // In fantasy mode the colonists table and the traders copy are left out entirely.
    if (!s.FantasyMode) {
      p.Make(RunStep::MakeColonistsTable, kColonistsFile);
      p.Copy("\\Config\\TarvexGenerTraders.csv", kTradersFile);
    }
    p.Step(RunStep::SeedSecond);
    p.Progress(4);
    // Placed over the generation borders, then the map's own borders again.
    p.Step(RunStep::PlaceNations, {kAdjacencyIndex, "\\Config\\TarvexGenerProvinceAdjData.tbl", kAdjacencyIndex,
                                   "\\Config\\TarvexGenerProvinceAdjDataOrig.tbl"});
    p.Step(RunStep::ApplyNationReligions);
  }
  if (mapSteps) {
    p.Step(RunStep::GenerateManpowerAndIncome);
    if (s.DontChangeEurope || s.DontChangeAsia) {
      p.Step(RunStep::RestoreProtectedRegions, {"\\Config\\TarvexGenerProvince.csv", "\\Config\\TarvexGenerSea.csv"});
    }
  }
  if (mode == 0) {
    if (!s.UseHistDiplMatrix) {
      p.Make(RunStep::MakeDiplomaticMatrix, kDiplomaticMatrixFile);
    } else {
      // NationStats 0 selects the first historical matrix; any other value selects the ZUD
      // variant.
      p.Copy(s.NationStats == 0 ? "\\Config\\HistDiplomaticMatrix.csv" : "\\Config\\HistDiplomaticMatrixZUD.csv",
             kDiplomaticMatrixFile);
    }
  }
  p.Progress(5);
  if (scenarioSteps) {
    p.Make(RunStep::MakeScenarioFile, ScenarioFileFragment(s.ScenarioFileName));
    p.Progress(6);
    p.Copy("\\Config\\TarvexGenerRevolt.csv", kRevoltTableFile);
    p.Make(RunStep::MakeRevoltDefinitions, kRevoltDefinitionsFile);
  }
  p.Progress(7);
  // Preview is placed after every Make step except the province table and before Commit, the step
  // at which files are written.
  if (s.EditorEnabled) p.Step(RunStep::Preview);
  if (mapSteps) {
    p.Make(RunStep::MakeProvinceTable, kProvinceTableFile, {"\\Config\\TarvexGenerFixedProvince.csv"});
  } else {
    p.Copy("\\Backup\\Province.csv", kProvinceTableFile);
  }
  p.Step(RunStep::Commit);
  p.Progress(10);
  p.Step(RunStep::ClosingQuestion);
  return plan;
}

std::vector<std::string> RunPlan::Reads() const {
  std::vector<std::string> reads;
  for (const PlannedStep& step : steps) {
    for (const std::string& read : step.reads) AddOnce(reads, read);
  }
  return reads;
}

std::vector<std::string> RunPlan::Targets() const {
  std::vector<std::string> targets;
  for (const PlannedStep& step : steps) {
    // Unlike Reads, targets are not deduplicated: a file made twice would appear twice.
    if (!step.target.empty()) targets.push_back(step.target);
  }
  return targets;
}

std::vector<std::string> RunPlan::TargetFolders() const {
  std::vector<std::string> folders;
  // The folder is the text before the last backslash. For example, "\A\b.csv" gives "\A". A target
  // with no backslash yields the whole string, because substr(0, npos) takes everything.
  for (const std::string& target : Targets()) AddOnce(folders, target.substr(0, target.rfind('\\')));
  return folders;
}

// This is an exact string comparison against the seven database file constants, so a fragment
// spelled differently does not match.
bool IsReplacedEvenIfReadOnly(const std::string& fragment) {
  for (const char* file : {kProvinceTableFile, kColonistsFile, kTradersFile, kDiplomaticMatrixFile,
                           kRevoltDefinitionsFile, kGoodsTableFile, kTaxStabilityFile}) {
    if (fragment == file) return true;
  }
  return false;
}

}  // namespace tarvex
