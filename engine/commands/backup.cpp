#include "backup.h"

#include <filesystem>
#include <system_error>

#include "filecopies.h"
#include "gamepaths.h"
#include "pathcase.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// DB\<name> to Backup\<name> for each name whose backup file does not exist
// yet: a backup file is never replaced.
std::vector<FileCopy> CopiesToBackup(const Session& session, std::initializer_list<const char*> names) {
  const fs::path db = GamePath(session.GameDir, "\\DB");
  const fs::path backup = GamePath(session.GameDir, "\\Backup");
  std::vector<FileCopy> copies;
  for (const char* name : names) {
    std::error_code ec;
    if (!fs::exists(EntryIn(backup, name), ec)) copies.push_back({EntryIn(db, name), EntryIn(backup, name), name});
  }
  return copies;
}

// A file the game folder lacks is skipped without a word, as the backup
// always did; a copy that failed is named, and then none was made.
bool CopyToBackup(Session& session, const std::vector<FileCopy>& copies) {
  const CopyOutcome outcome = CopyTogether(session.GameDir, copies);
  if (outcome.failed.empty()) return true;
  std::string names;
  for (const std::string& name : outcome.failed) names += "\r\n" + name;
  ShowError(session.ui, "These files could not be copied to " + DisplayPath(GamePath(session.GameDir, "\\Backup")) +
                            ":" + names + CopyOutcomeNote(outcome));
  return false;
}

}  // namespace

void RunFirstRunBackup(Session& session) {
  const auto backupDir = GamePath(session.GameDir, "\\Backup");
  std::error_code ec;
  if (fs::is_directory(backupDir, ec)) {
    CopyToBackup(session, CopiesToBackup(session, {"Revolt.txt", "tax_stab.csv", "Goods.csv"}));
    return;
  }
  // Without DB\ this is not the game's folder: an empty Backup\ here would
  // pass for a backup and keep the real one from ever being offered.
  if (!fs::is_directory(GamePath(session.GameDir, "\\DB"), ec)) {
    ShowError(session.ui, "The folder " + session.GameDir.string() +
                              " does not look like the game's folder: it has no DB folder, so no backup was "
                              "made. Start the program from the game's folder, or name that folder with "
                              "--game-dir.");
    return;
  }
  if (!AskYesNo(session.ui,
                "Welcome to Tarvex Scenario Generator.\n"
                "Do you want to backup original files:\n"
                "Province.csv, DiplomaticMatrix.csv, Colonists.csv, Traders.csv,\n"
                "Revolt.csv, Revolt.txt, Goods.csv and tax_stab.csv?")) {
    return;
  }
  const bool created = fs::create_directory(backupDir, ec);
  if (!CopyToBackup(session, CopiesToBackup(session, {"DiplomaticMatrix.csv", "Province.csv", "Colonists.csv",
                                                      "Traders.csv", "Revolt.csv", "Revolt.txt", "tax_stab.csv",
                                                      "Goods.csv"}))) {
    // An empty Backup\ would pass for a backup: the question comes again.
    if (created) fs::remove(backupDir, ec);
    return;
  }
  ShowInformation(session.ui, "Original files were stored in " + session.GameDir.string() +
                                  "\\BACKUP directory.");
}

}  // namespace tarvex
