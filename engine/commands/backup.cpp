#include "backup.h"

#include <filesystem>
#include <system_error>

#include "gamepaths.h"

namespace tarvex {
namespace {

// Copies DB\<name> to Backup\<name> unless the target exists; a failed copy
// is skipped silently.
void CopyToBackup(const Session& session, const char* name) {
  const auto source = GamePath(session.GameDir, "\\DB") / name;
  const auto target = GamePath(session.GameDir, "\\Backup") / name;
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) return;
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::skip_existing, ec);
}

}  // namespace

void RunFirstRunBackup(Session& session) {
  const auto backupDir = GamePath(session.GameDir, "\\Backup");
  std::error_code ec;
  if (std::filesystem::is_directory(backupDir, ec)) {
    for (const char* name : {"Revolt.txt", "tax_stab.csv", "Goods.csv"}) CopyToBackup(session, name);
    return;
  }
  // Without DB\ this is not the game's folder: an empty Backup\ here would
  // pass for a backup and keep the real one from ever being offered.
  if (!std::filesystem::is_directory(GamePath(session.GameDir, "\\DB"), ec)) {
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
  std::filesystem::create_directory(backupDir, ec);
  for (const char* name : {"DiplomaticMatrix.csv", "Province.csv", "Colonists.csv", "Traders.csv",
                           "Revolt.csv", "Revolt.txt", "tax_stab.csv", "Goods.csv"}) {
    CopyToBackup(session, name);
  }
  ShowInformation(session.ui, "Original files were stored in " + session.GameDir.string() +
                                  "\\BACKUP directory.");
}

}  // namespace tarvex
