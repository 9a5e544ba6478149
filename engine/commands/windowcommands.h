// The file commands of the main window's menu: restoring the game's own
// files and saving or bringing back a generated scenario. The windows and
// the command line call these.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "session.h"

namespace tarvex {

// The eight database files of the game, as the backup holds them.
extern const std::array<const char*, 8> kDatabaseFileNames;

// The file commands copy their files together (filecopies.h): a file whose
// source is missing is named and the others are copied; any other failure
// names the files and copies none.

// "Restore orig. files": copies the eight files from Backup\ over DB\. When all
// were restored, asks whether to quit and returns true on OK; otherwise names
// the files that could not be restored in an error box and returns false.
bool RestoreOriginalFiles(Session& session);

// The question of the "Generate map only" command, and on Yes the copies of
// five files from Backup\ over DB\ (an error box names any that failed).
void OfferMapOnlyRestore(Session& session);

// "Backup scenario": the scenario file (or Random.eug when Scenarios\ lacks
// it) and the eight database files into `folder`; an error box names what
// could not be copied.
void BackupScenario(Session& session, const std::filesystem::path& folder);

// "Restore scenario": the scenario file (or Random.eug when `folder` lacks
// it) into Scenarios\ together with the eight database files into DB\;
// without either scenario file an error box and nothing else. An error box
// names the database files that could not be copied.
void RestoreScenario(Session& session, const std::filesystem::path& folder);

}  // namespace tarvex
