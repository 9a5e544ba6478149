#include "windowcommands.h"

#include <algorithm>

#include "filecopies.h"
#include "fileio.h"
#include "gamepaths.h"
#include "pathcase.h"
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

// Each named file from one folder to another, replacing.
std::vector<FileCopy> CopiesOf(const fs::path& from, const fs::path& to, const std::vector<const char*>& names) {
  std::vector<FileCopy> copies;
  // The game may spell a table otherwise: a copy replaces it under its own name.
  for (const char* name : names) copies.push_back({EntryIn(from, name), EntryIn(to, name), name});
  return copies;
}

// Copies all present files together; false, after an error box naming the
// files that were not copied, when any was missing or the copies failed.
bool CopyAndReport(Session& session, const std::string& what, const fs::path& folder,
                   const std::vector<FileCopy>& copies) {
  const CopyOutcome outcome = CopyTogether(session.GameDir, copies);
  const std::vector<std::string> notCopied = NotCopied(copies, outcome);
  if (notCopied.empty()) return true;
  ShowError(session.ui, what + " " + DisplayPath(folder) + ":" + Joined(notCopied) + CopyOutcomeNote(outcome));
  return false;
}

// The scenario file the scenario commands copy from `folder`: its own name
// when the folder holds it, else Random.eug when the folder holds that, else
// the own name (reported missing). A name that would leave its folder is
// never used, on either side.
std::string ScenarioFileOf(const Session& session, const fs::path& folder) {
  const std::string& name = session.GenSettings.ScenarioFileName;
  std::vector<std::string> names;
  if (ScenarioFileNameProblem(name).empty()) names.push_back(name + ".eug");
  names.emplace_back("Random.eug");
  std::error_code ec;
  for (const std::string& candidate : names) {
    if (fs::exists(EntryIn(folder, candidate), ec)) return candidate;
  }
  return names.front();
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
  // Saying they were restored when they were not would send the player into
  // a standard scenario with generated tables.
  if (!CopyAndReport(session, "These files could not be restored from", backup,
                     CopiesOf(backup, db, {kDatabaseFileNames.begin(), kDatabaseFileNames.end()}))) {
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
  CopyAndReport(session, "These files could not be restored from", backup,
                CopiesOf(backup, GamePath(session.GameDir, "\\DB"),
                         {"DiplomaticMatrix.csv", "Colonists.csv", "Traders.csv", "Revolt.csv", "Revolt.txt"}));
}

void BackupScenario(Session& session, const fs::path& folder) {
  const fs::path scenarios = GamePath(session.GameDir, "\\Scenarios");
  const std::string name = ScenarioFileOf(session, scenarios);
  std::vector<FileCopy> copies = {{EntryIn(scenarios, name), EntryIn(folder, name), name}};
  const auto database = CopiesOf(GamePath(session.GameDir, "\\DB"), folder, kScenarioCopyOrder);
  copies.insert(copies.end(), database.begin(), database.end());
  CopyAndReport(session, "These files could not be copied to", folder, copies);
}

void RestoreScenario(Session& session, const fs::path& folder) {
  const fs::path scenarios = GamePath(session.GameDir, "\\Scenarios");
  const std::string name = ScenarioFileOf(session, folder);
  std::error_code ec;
  if (!fs::exists(EntryIn(folder, name), ec)) {
    ShowError(session.ui, "No scenario found in: " + folder.string());
    return;
  }
  // The scenario and its tables go in together.
  std::vector<FileCopy> copies = {{EntryIn(folder, name), EntryIn(scenarios, name), name}};
  const auto database = CopiesOf(folder, GamePath(session.GameDir, "\\DB"), kScenarioCopyOrder);
  copies.insert(copies.end(), database.begin(), database.end());
  CopyAndReport(session, "These files could not be restored from", folder, copies);
}

}  // namespace tarvex
