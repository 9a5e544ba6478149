#include "windowcommands.h"

#include <algorithm>

#include "fileio.h"
#include "gamefiles.h"
#include "gamepaths.h"
#include "bounds.h"
#include "writers.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\r\n" + name;
  return text;
}

// Copies each named file from one folder to another, replacing; returns the
// names that could not be copied.
std::vector<std::string> CopyEach(const fs::path& from, const fs::path& to, const std::vector<const char*>& names) {
  std::vector<std::string> failed;
  for (const char* name : names) {
    if (!CopyGameFile(from / name, to / name)) failed.emplace_back(name);
  }
  return failed;
}

void ReportFailedCopies(Session& session, const std::string& what, const fs::path& folder,
                        const std::vector<std::string>& failed) {
  if (failed.empty()) return;
  ShowError(session.ui, what + " " + DisplayPath(folder) + ":" + Joined(failed));
}

// The scenario's own file name, or nothing when the name would leave its
// folder (it is then never copied, on either side).
std::vector<std::string> ScenarioNames(const Session& session) {
  const std::string& name = session.GenSettings.ScenarioFileName;
  std::vector<std::string> names;
  if (ScenarioFileNameProblem(name).empty()) names.push_back(name + ".eug");
  names.emplace_back("Random.eug");
  return names;
}

// The database files in the order the scenario commands copy them.
const std::vector<const char*> kScenarioCopyOrder = {"DiplomaticMatrix.csv", "Province.csv", "Colonists.csv",
                                                     "Traders.csv",          "Revolt.csv",   "Revolt.txt",
                                                     "tax_stab.csv",         "Goods.csv"};

}  // namespace

const std::array<const char*, 8> kDatabaseFileNames = {"Province.csv", "DiplomaticMatrix.csv", "Colonists.csv",
                                                       "Traders.csv",  "Revolt.csv",           "Revolt.txt",
                                                       "tax_stab.csv", "Goods.csv"};

bool RestoreOriginalFiles(Session& session) {
  const fs::path backup = GamePath(session.GameDir, "\\Backup");
  const fs::path db = GamePath(session.GameDir, "\\DB");
  const auto failed = CopyEach(backup, db, {kDatabaseFileNames.begin(), kDatabaseFileNames.end()});
  // Saying they were restored when they were not would send the player into
  // a standard scenario with generated tables.
  if (!failed.empty()) {
    ReportFailedCopies(session, "These files could not be restored from", backup, failed);
    return false;
  }
  return ShowBox(session.ui, BoxKind::Confirm,
                 "Original files: Province.csv, DiplomaticMatrix.csv, Colonists.csv, Traders.csv,\r\n"
                 "Revolt.csv, Revolt.txt, Goods.csv and tax_stab.csv were restored from backup\r\n"
                 "Do you want to quit ?",
                 {Button::Ok, Button::Cancel}) == Button::Ok;
}

void OfferMapOnlyRestore(Session& session) {
  if (!AskYesNo(session.ui, "Do you want to restore orig. files: DiplomaticMatrix.csv, Colonists.csv, "
                            "Traders.csv, Revolt.csv and Revolt.txt?")) {
    return;
  }
  const fs::path backup = GamePath(session.GameDir, "\\Backup");
  const auto failed = CopyEach(backup, GamePath(session.GameDir, "\\DB"),
                               {"DiplomaticMatrix.csv", "Colonists.csv", "Traders.csv", "Revolt.csv", "Revolt.txt"});
  ReportFailedCopies(session, "These files could not be restored from", backup, failed);
}

void BackupScenario(Session& session, const fs::path& folder) {
  const fs::path scenarios = GamePath(session.GameDir, "\\Scenarios");
  std::vector<std::string> failed;
  const auto names = ScenarioNames(session);
  const bool scenarioCopied = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    return CopyGameFile(scenarios / name, folder / name);
  });
  if (!scenarioCopied) failed.push_back(names.front());
  const auto databaseFailed = CopyEach(GamePath(session.GameDir, "\\DB"), folder, kScenarioCopyOrder);
  failed.insert(failed.end(), databaseFailed.begin(), databaseFailed.end());
  ReportFailedCopies(session, "These files could not be copied to", folder, failed);
}

void RestoreScenario(Session& session, const fs::path& folder) {
  const fs::path scenarios = GamePath(session.GameDir, "\\Scenarios");
  const auto names = ScenarioNames(session);
  const bool scenarioCopied = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    return CopyGameFile(folder / name, scenarios / name);
  });
  if (!scenarioCopied) {
    ShowError(session.ui, "No scenario found in: " + folder.string());
    return;
  }
  const auto failed = CopyEach(folder, GamePath(session.GameDir, "\\DB"), kScenarioCopyOrder);
  ReportFailedCopies(session, "These files could not be restored from", folder, failed);
}

}  // namespace tarvex
