// The copies of the backup and restore commands: every file of one command
// is copied in one commit, so a copy that fails half-way leaves the target
// folders as they were.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvex {

struct FileCopy {
  std::filesystem::path source;
  std::filesystem::path target;
  std::string name;  // as the messages name it
};

struct CopyOutcome {
  // Sources that do not exist: not copied, and the others are copied all the same.
  std::vector<std::string> missing;
  // What kept the copies from happening (an unreadable source, a target that
  // is read-only or a folder, a full disk): then nothing was copied.
  std::vector<std::string> failed;
  // The next start finishes the copies (a failure that could not be undone).
  bool leftForNextStart = false;
};

// Copies every present source over its target together, or none of them;
// the journal of the commit lies in `gameDir`.
CopyOutcome CopyTogether(const std::filesystem::path& gameDir, const std::vector<FileCopy>& copies);

// The names of `copies` that are missing or failed, in copy order.
std::vector<std::string> NotCopied(const std::vector<FileCopy>& copies, const CopyOutcome& outcome);

// The lines a message adds after the names: what became of the other files.
std::string CopyOutcomeNote(const CopyOutcome& outcome);

}  // namespace tarvex
