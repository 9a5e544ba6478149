// The files a run reads, copies and writes for its mode and settings, checked
// before it starts: a run that stopped halfway would leave the game's files
// out of step with each other (a new revolt table beside an old Revolt.csv).
#include <fstream>
#include <system_error>

#include "gamepaths.h"
#include "generationrun.h"
#include "writers.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

bool MapSteps(int mode) { return mode == 0 || mode == 1; }
bool ScenarioSteps(int mode) { return mode == 0 || mode == 2; }

// Files the run reads mid-run or only copies; what the load reads has been
// read already.
std::vector<std::string> InputFiles(const TGenSettings& s) {
  const int mode = s.GeneratorMode;
  std::vector<std::string> inputs;
  if (MapSteps(mode) && (s.DontChangeEurope || s.DontChangeAsia)) {
    inputs.insert(inputs.end(), {"\\Config\\TarvexGenerProvince.csv", "\\Config\\TarvexGenerSea.csv"});
  }
  if (ScenarioSteps(mode)) {
    if (!s.FantasyMode) inputs.emplace_back("\\Config\\TarvexGenerTraders.csv");
    inputs.insert(inputs.end(), {"\\Config\\TarvexGenerProvinceAdjIndex.tbl",
                                 "\\Config\\TarvexGenerProvinceAdjData.tbl",
                                 "\\Config\\TarvexGenerProvinceAdjDataOrig.tbl"});
  }
  if (mode == 0 && s.UseHistDiplMatrix) {
    inputs.emplace_back(s.NationStats == 0 ? "\\Config\\HistDiplomaticMatrix.csv"
                                           : "\\Config\\HistDiplomaticMatrixZUD.csv");
  }
  if (ScenarioSteps(mode)) inputs.emplace_back("\\Config\\TarvexGenerRevolt.csv");
  inputs.emplace_back(MapSteps(mode) ? "\\Config\\TarvexGenerFixedProvince.csv" : "\\Backup\\Province.csv");
  return inputs;
}

// Game files the run writes or copies over.
std::vector<std::string> TargetFiles(const TGenSettings& s) {
  const int mode = s.GeneratorMode;
  std::vector<std::string> targets;
  if (mode == 0) targets.insert(targets.end(), {kGoodsTableFile, kTaxStabilityFile, kDiplomaticMatrixFile});
  if (ScenarioSteps(mode)) {
    if (!s.FantasyMode) targets.insert(targets.end(), {kColonistsFile, kTradersFile});
    targets.insert(targets.end(), {ScenarioFileFragment(s.ScenarioFileName), kRevoltTableFile, kRevoltDefinitionsFile});
  }
  targets.emplace_back(kProvinceTableFile);
  return targets;
}

std::string ReadableProblem(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return "is missing";
  // A pipe or a device would block the run when it reads it.
  if (!fs::is_regular_file(status)) return "is not a regular file";
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return "cannot be read";
  return {};
}

// Writes and removes a probe file: permissions alone do not tell (an
// administrator, a read-only medium, access lists).
std::string WritableFolderProblem(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "is missing";
  const fs::path probe = folder / ".tarvex-write-probe";
  bool writable = false;
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    writable = out.is_open() && static_cast<bool>(out << "probe") && static_cast<bool>(out.flush());
  }
  fs::remove(probe, ec);
  return writable ? std::string() : "is not writable";
}

}  // namespace

std::vector<std::string> FindRunProblems(const Session& session) {
  const TGenSettings& s = session.GenSettings;
  std::vector<std::string> problems;
  auto add = [&](const fs::path& path, const std::string& problem) {
    if (!problem.empty()) problems.push_back(DisplayPath(path) + " " + problem);
  };
  // A name that would leave the Scenarios folder gets no scenario file, and
  // the database files must not change without it.
  if (ScenarioSteps(s.GeneratorMode)) {
    if (std::string problem = ScenarioFileNameProblem(s.ScenarioFileName); !problem.empty()) {
      problems.push_back(std::move(problem));
    }
  }
  for (const std::string& input : InputFiles(s)) {
    const fs::path path = GamePath(session.GameDir, input);
    add(path, ReadableProblem(path));
  }
  add(GamePath(session.GameDir, "\\DB"), WritableFolderProblem(GamePath(session.GameDir, "\\DB")));
  if (ScenarioSteps(s.GeneratorMode)) {
    add(GamePath(session.GameDir, "\\Scenarios"), WritableFolderProblem(GamePath(session.GameDir, "\\Scenarios")));
  }
  for (const std::string& target : TargetFiles(s)) {
    const fs::path path = GamePath(session.GameDir, target);
    std::error_code ec;
    if (fs::is_directory(path, ec)) add(path, "is a folder, not a file");
  }
  return problems;
}

}  // namespace tarvex
