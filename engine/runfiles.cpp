// The files a run reads and writes for its mode and settings, as its plan
// names them, checked before it starts: a run that could not finish would
// have spent the user's time in the preview for nothing.
#include <algorithm>
#include <fstream>
#include <system_error>

#include "gamefiles.h"
#include "gamepaths.h"
#include "generationrun.h"
#include "runplan.h"
#include "writers.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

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
  const RunPlan plan = PlanRun(s);
  std::vector<std::string> problems;
  auto add = [&](const fs::path& path, const std::string& problem) {
    if (!problem.empty()) problems.push_back(DisplayPath(path) + " " + problem);
  };
  // A name that would leave the Scenarios folder gets no scenario file, and
  // the database files must not change without it.
  std::string badScenarioTarget;
  for (const PlannedStep& step : plan.steps) {
    if (step.step != RunStep::MakeScenarioFile) continue;
    if (std::string problem = ScenarioFileNameProblem(s.ScenarioFileName); !problem.empty()) {
      problems.push_back(std::move(problem));
      badScenarioTarget = step.target;
    }
  }
  for (const std::string& input : plan.Reads()) {
    const fs::path path = GamePath(session.GameDir, input);
    add(path, ReadableProblem(path));
  }
  // The commit's journal lies in the game folder itself.
  std::vector<std::string> folders = {""};
  for (const std::string& target : plan.Targets()) {
    const std::string folder = target == badScenarioTarget ? "\\Scenarios" : target.substr(0, target.rfind('\\'));
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders) {
    const fs::path path = GamePath(session.GameDir, folder);
    add(path, WritableFolderProblem(path));
  }
  for (const std::string& target : plan.Targets()) {
    if (target == badScenarioTarget) continue;
    const fs::path path = GamePath(session.GameDir, target);
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      add(path, "is a folder, not a file");
    } else if (IsReadOnly(path) && !IsReplacedEvenIfReadOnly(target)) {
      add(path, "is read-only");
    }
  }
  return problems;
}

}  // namespace tarvex
