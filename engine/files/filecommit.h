// Replacing a set of files all at once or not at all. The game reads its
// database tables and the scenario file together, so a run, a restore or a
// backup that stopped between two files would leave a folder the game loads
// as one world when it is two.
//
// A commit writes every new file next to its target under a temporary name,
// records the set in a journal in the game folder, marks the journal
// "replacing", moves each old file aside, moves each new file in, deletes the
// old files and finally the journal. A commit that fails while it runs is
// undone at once. A commit cut short by a kill is finished at the next start:
// once the journal says "replacing", every new file is on disk, so finishing
// forward needs nothing that could be missing (databases do the same with
// their logs); before the mark nothing was replaced and the new files go.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvex {

// One file of a commit: where it goes and its whole new content.
struct NewFile {
  std::filesystem::path target;
  std::string bytes;
  // A read-only target may be replaced (the run's own database files, whose
  // read-only mark it clears); any other read-only target fails the commit.
  bool replaceReadOnly = false;
};

struct CommitResult {
  bool committed = false;
  // The files that could not be written when the commit did not take place:
  // targets, or the journal when the game folder itself refused it.
  std::vector<std::filesystem::path> failed;
  // The commit failed after its point of no return and could not be undone:
  // the next start finishes it (the journal and the new files stay).
  bool leftForNextStart = false;
};

// Puts every file in place, or none. Finishes an interrupted commit first.
CommitResult CommitFiles(const std::filesystem::path& gameDir, const std::vector<NewFile>& files);

enum class RecoveryOutcome {
  NothingToDo,
  RolledBack,  // cut short while its new files were being written: old set kept
  Finished,    // cut short while replacing: the new set was put in place
  Failed,      // the journal could not be read or its files could not be moved
};

struct Recovery {
  RecoveryOutcome outcome = RecoveryOutcome::NothingToDo;
  // The targets the journal named.
  std::vector<std::filesystem::path> files;
};

// Finishes or undoes a commit a killed process left in `gameDir`, and removes
// every temporary file it names.
Recovery FinishInterruptedCommit(const std::filesystem::path& gameDir);

// The journal of a commit in progress.
std::filesystem::path CommitJournalPath(const std::filesystem::path& gameDir);

// A file name only a commit in progress uses (a new file, an old file set
// aside, the journal or its temporary): none is left once a commit ended.
bool IsCommitLeftover(const std::filesystem::path& path);

// The moments of a commit, in order: the journal, each new file, the mark
// "replacing" appended to the journal, then per file the old one set aside
// and the new one moved in, each old one removed, the journal removed.
// PutBack (per file, last first) happens only when a move failed midway.
enum class CommitStep { WriteJournal, WriteNew, MarkReplacing, KeepOld, PutNew, RemoveOld, RemoveJournal, PutBack };

// For tests only: called right before each step of a live commit with the
// file's index (0 for the journal's steps). Returning false makes the step
// fail as a full disk or a locked file would; a test may also end the
// process there to stand for a crash.
using CommitHook = std::function<bool(CommitStep step, std::size_t file)>;
void SetCommitHookForTests(CommitHook hook);

}  // namespace tarvex
