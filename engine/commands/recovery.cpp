/*
 * Runs the commit recovery for the game folder and turns its outcome into what the user sees:
 * nothing when there was no journal or the commit was rolled back, an information box listing
 * completed files, or an error box naming the journal and files.
 */
#include "recovery.h"

#include "filecommit.h"
#include "gamepaths.h"

namespace tarvex {
namespace {

std::string PathLines(const std::vector<std::filesystem::path>& paths) {
  std::string text;
  // Each path gets its own line after the message text.
  for (const auto& path : paths) text += "\r\n" + DisplayPath(path);
  return text;
}

}  // namespace

bool RecoverInterruptedCommit(Session& session) {
  const Recovery recovery = FinishInterruptedCommit(session.GameDir);
  switch (recovery.outcome) {
    case RecoveryOutcome::NothingToDo:
    // Cut short before it changed anything: the files are as they were.
    case RecoveryOutcome::RolledBack: return true;
    case RecoveryOutcome::Finished:
      ShowInformation(session.ui, "The last change of the game's files was cut short; it has now been completed:" +
                                      PathLines(recovery.files));
      return true;
    // Only Failed leaves the switch; every other outcome returns true inside it.
    case RecoveryOutcome::Failed: break;
  }
  ShowError(session.ui, "The last change of the game's files was cut short and could be neither completed nor "
                        "undone; its record is " +
                            DisplayPath(CommitJournalPath(session.GameDir)) + "." + PathLines(recovery.files) +
                            "\r\nClose any program that uses these files and start this one again. Until then "
                            "no game file is changed.");
  return false;
}

}  // namespace tarvex
