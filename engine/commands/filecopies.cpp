/*
 * Copies a list of files as one commit. CopyTogether reads every source first and sorts missing
 * and unreadable ones into the outcome. It hands the read bytes to CommitFiles only when no source
 * was unreadable, then turns the commit's failed paths back into copy names. NotCopied and
 * CopyOutcomeNote turn an outcome into the names and closing line of an error message.
 */
#include "filecopies.h"

#include <algorithm>

#include "filecommit.h"
#include "gamefiles.h"
#include "gamepaths.h"

namespace tarvex {

CopyOutcome CopyTogether(const std::filesystem::path& gameDir, const std::vector<FileCopy>& copies) {
  CopyOutcome outcome;
  std::vector<NewFile> files;
  std::vector<const FileCopy*> copied;
  for (const FileCopy& copy : copies) {
    CopySource source = ReadCopySource(copy.source);
    switch (source.state) {
      case SourceState::Missing: outcome.missing.push_back(copy.name); break;
      case SourceState::Unreadable: outcome.failed.push_back(copy.name); break;
      case SourceState::Read:
        files.push_back({copy.target, std::move(source.bytes), false});
        copied.push_back(&copy);
        break;
    }
  }
  // An unreadable source stops here, before any file or journal is written, while missing sources
  // alone do not keep the others from being copied.
  if (!outcome.failed.empty()) return outcome;
  const CommitResult result = CommitFiles(gameDir, files);
  outcome.leftForNextStart = result.leftForNextStart;
  for (const auto& path : result.failed) {
    // A failed path is matched to the copy with that target, so the message shows the copy's name
    // instead of a path.
    const auto own = std::find_if(copied.begin(), copied.end(), [&](const FileCopy* c) { return c->target == path; });
    // The journal, when the game folder refused it.
    outcome.failed.push_back(own != copied.end() ? (*own)->name : DisplayPath(path));
  }
  return outcome;
}

std::vector<std::string> NotCopied(const std::vector<FileCopy>& copies, const CopyOutcome& outcome) {
  std::vector<std::string> names;
  auto holds = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (const FileCopy& copy : copies) {
    if (holds(outcome.missing, copy.name) || holds(outcome.failed, copy.name)) names.push_back(copy.name);
  }
  // A name that is no copy of the list: the journal.
  for (const std::string& name : outcome.failed) {
    // A failure already taken from the copy list is skipped, so each name appears only once.
    if (!holds(names, name)) names.push_back(name);
  }
  return names;
}

std::string CopyOutcomeNote(const CopyOutcome& outcome) {
  if (outcome.failed.empty()) return {};
  if (outcome.leftForNextStart) {
    return "\r\nThe files could not all be replaced nor put back; the next start of this program finishes "
           "copying them.";
  }
  return "\r\nNo file was copied, so every file is as it was.";
}

}  // namespace tarvex
