#include "filecommit.h"

#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "fileio.h"
#include "gamefiles.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalName = "TarvexGener.journal";
constexpr const char* kJournalHeading = "Tarvex Scenario Generator commit journal";
constexpr std::string_view kNewSuffix = ".tarvex-new";
constexpr std::string_view kOldSuffix = ".tarvex-old";

CommitHook& Hook() {
  static CommitHook hook;
  return hook;
}

bool Allowed(CommitStep step, std::size_t file) { return !Hook() || Hook()(step, file); }

// A hidden name beside the target, so that every move stays on one file
// system, and named like no file of the game.
fs::path Sibling(const fs::path& target, std::string_view suffix) {
  fs::path sibling = target;
  sibling.replace_filename("." + target.filename().string() + std::string(suffix));
  return sibling;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool WriteBytes(const fs::path& path, std::string_view bytes, bool append = false) {
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool Move(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

// Windows refuses to delete a read-only file; an old file set aside may be one.
void RemoveFile(const fs::path& path) {
  ClearReadOnly(path);
  std::error_code ec;
  fs::remove(path, ec);
}

struct Entry {
  fs::path target;
  fs::path fresh;  // the new content under its temporary name
  fs::path old;    // where the old file waits until the new one is in place
  bool existed = false;
};

struct Journal {
  bool replacing = false;  // the mark after the end: every new file is on disk
  std::vector<Entry> entries;
};

constexpr std::string_view kEndLine = "end";
constexpr std::string_view kReplacingLine = "replacing";

// Paths inside the game folder are kept relative to it, so a journal still
// fits a folder that was moved; a folder chosen elsewhere is kept absolute.
std::string PathText(const fs::path& path, const fs::path& gameDir) {
  const fs::path relative = path.lexically_relative(gameDir);
  const bool inside = !relative.empty() && *relative.begin() != "..";
  const std::u8string text = (inside ? relative : path).generic_u8string();
  return std::string(text.begin(), text.end());
}

fs::path PathFromText(std::string_view text, const fs::path& gameDir) {
  const fs::path path(std::u8string(text.begin(), text.end()));
  return path.is_absolute() ? path : gameDir / path;
}

// The list of files; the "replacing" mark is appended once their new
// content is on disk, so the journal is never rewritten.
std::string JournalText(const Journal& journal, const fs::path& gameDir) {
  std::string text = std::string(kJournalHeading) + "\r\n";
  for (const Entry& e : journal.entries) {
    text += "file\r\n";
    for (const fs::path* path : {&e.target, &e.fresh, &e.old}) text += PathText(*path, gameDir) + "\r\n";
    text += e.existed ? "existed\r\n" : "new\r\n";
  }
  return text + std::string(kEndLine) + "\r\n";
}

// Nothing for a text that is no journal of this program. A journal cut off
// before its end was being written when the process died, before any new
// file existed: it counts as naming no file.
std::optional<Journal> ParseJournal(std::string_view text, const fs::path& gameDir) {
  LineCursor cursor{text};
  if (ReadLine(cursor, text.size()) != kJournalHeading) return std::nullopt;
  Journal journal;
  while (!AtEnd(cursor)) {
    const std::string_view item = ReadLine(cursor, text.size());
    if (item == kEndLine) {
      journal.replacing = ReadLine(cursor, text.size()) == kReplacingLine;
      return journal;
    }
    Entry e;
    bool complete = item == "file";
    for (fs::path* path : {&e.target, &e.fresh, &e.old}) {
      const std::string_view line = complete ? ReadLine(cursor, text.size()) : std::string_view();
      complete = !line.empty();
      if (complete) *path = PathFromText(line, gameDir);
    }
    const std::string_view existed = complete ? ReadLine(cursor, text.size()) : std::string_view();
    if (existed != "existed" && existed != "new") break;
    e.existed = existed == "existed";
    journal.entries.push_back(std::move(e));
  }
  return Journal{};
}

bool WriteJournal(const fs::path& gameDir, const Journal& journal) {
  if (Allowed(CommitStep::WriteJournal, 0) && WriteBytes(CommitJournalPath(gameDir), JournalText(journal, gameDir))) {
    return true;
  }
  RemoveFile(CommitJournalPath(gameDir));
  return false;
}

// The point of no return: from here a crash is finished forward.
bool MarkReplacing(const fs::path& gameDir) {
  return Allowed(CommitStep::MarkReplacing, 0) &&
         WriteBytes(CommitJournalPath(gameDir), std::string(kReplacingLine) + "\r\n", true);
}

// Before the journal says "replacing" no target has been touched: dropping
// the new files and the journal is all an undo needs.
void DropNewFiles(const fs::path& gameDir, const Journal& journal) {
  for (const Entry& e : journal.entries) RemoveFile(e.fresh);
  RemoveFile(CommitJournalPath(gameDir));
}

// The end of a commit once every target holds its new file. An old file
// that would not go keeps the journal, so the next start removes it.
void RemoveOldFiles(const fs::path& gameDir, const Journal& journal, bool live) {
  bool removed = true;
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const fs::path& old = journal.entries[i].old;
    if (!Exists(old)) continue;
    if (!live || Allowed(CommitStep::RemoveOld, i)) RemoveFile(old);
    removed = removed && !Exists(old);
  }
  if (removed && (!live || Allowed(CommitStep::RemoveJournal, 0))) RemoveFile(CommitJournalPath(gameDir));
}

// Sets one entry's new file in place, keeping the old one aside; an entry
// already in place is left as it is.
bool PutInPlace(const Entry& e) {
  if (!Exists(e.fresh)) return true;
  if (Exists(e.target) && !Exists(e.old) && !Move(e.target, e.old)) return false;
  return Move(e.fresh, e.target);
}

// Undoes the entries whose new file is in place: the new file goes back to
// its temporary name (so a later finish can still use it), the old one back
// to the target. False when a move failed.
bool PutBack(const Journal& journal, bool live) {
  bool ok = true;
  for (std::size_t i = journal.entries.size(); i-- > 0;) {
    const Entry& e = journal.entries[i];
    if (live && !Allowed(CommitStep::PutBack, i)) {
      ok = false;
      continue;
    }
    const bool newInPlace = !Exists(e.fresh) && Exists(e.target) && (Exists(e.old) || !e.existed);
    if (newInPlace) ok = Move(e.target, e.fresh) && ok;
    if (Exists(e.old) && !Exists(e.target)) ok = Move(e.old, e.target) && ok;
  }
  return ok;
}

std::optional<Journal> ReadJournal(const fs::path& gameDir) {
  const CopySource journal = ReadCopySource(CommitJournalPath(gameDir));
  if (journal.state != SourceState::Read) return std::nullopt;
  return ParseJournal(journal.bytes, gameDir);
}

// The targets that cannot take a new file, checked before anything is
// written: a folder in the way, or a read-only file the caller may not replace.
std::vector<fs::path> BlockedTargets(const std::vector<NewFile>& files) {
  std::vector<fs::path> blocked;
  for (const NewFile& file : files) {
    std::error_code ec;
    if (fs::is_directory(file.target, ec) || (!file.replaceReadOnly && IsReadOnly(file.target))) {
      blocked.push_back(file.target);
    }
  }
  return blocked;
}

// Moves every new file in. On a failure moves back what had moved and gives
// the index of the file that failed; `undone` is false when even that failed.
std::optional<std::size_t> ReplaceTargets(const Journal& journal, bool& undone) {
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const Entry& e = journal.entries[i];
    const bool kept = !e.existed || (Allowed(CommitStep::KeepOld, i) && Move(e.target, e.old));
    if (!kept || !Allowed(CommitStep::PutNew, i) || !Move(e.fresh, e.target)) {
      undone = PutBack(journal, true);
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

fs::path CommitJournalPath(const fs::path& gameDir) { return gameDir / kJournalName; }

bool IsCommitLeftover(const fs::path& path) {
  const std::string name = path.filename().string();
  return name == kJournalName || name.ends_with(kNewSuffix) || name.ends_with(kOldSuffix);
}

void SetCommitHookForTests(CommitHook hook) { Hook() = std::move(hook); }

CommitResult CommitFiles(const fs::path& gameDir, const std::vector<NewFile>& files) {
  CommitResult result;
  if (FinishInterruptedCommit(gameDir).outcome == RecoveryOutcome::Failed) {
    result.failed = {CommitJournalPath(gameDir)};
    return result;
  }
  result.failed = BlockedTargets(files);
  if (!result.failed.empty()) return result;
  if (files.empty()) {
    result.committed = true;
    return result;
  }

  Journal journal;
  for (const NewFile& file : files) {
    journal.entries.push_back(
        {file.target, Sibling(file.target, kNewSuffix), Sibling(file.target, kOldSuffix), Exists(file.target)});
  }
  if (!WriteJournal(gameDir, journal)) {
    result.failed = {CommitJournalPath(gameDir)};
    return result;
  }
  // Every new file is written before any target changes; all that fail are named.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!Allowed(CommitStep::WriteNew, i) || !WriteBytes(journal.entries[i].fresh, files[i].bytes)) {
      result.failed.push_back(files[i].target);
    }
  }
  if (!result.failed.empty() || !MarkReplacing(gameDir)) {
    if (result.failed.empty()) result.failed = {CommitJournalPath(gameDir)};
    DropNewFiles(gameDir, journal);
    return result;
  }

  bool undone = false;
  if (const auto refused = ReplaceTargets(journal, undone)) {
    result.failed = {journal.entries[*refused].target};
    if (undone) {
      DropNewFiles(gameDir, journal);
    } else {
      result.leftForNextStart = true;
    }
    return result;
  }
  RemoveOldFiles(gameDir, journal, true);
  result.committed = true;
  return result;
}

Recovery FinishInterruptedCommit(const fs::path& gameDir) {
  Recovery recovery;
  if (!Exists(CommitJournalPath(gameDir))) return recovery;
  const std::optional<Journal> journal = ReadJournal(gameDir);
  if (!journal) {
    recovery.outcome = RecoveryOutcome::Failed;
    return recovery;
  }
  for (const Entry& e : journal->entries) recovery.files.push_back(e.target);
  if (!journal->replacing) {
    DropNewFiles(gameDir, *journal);
    recovery.outcome = RecoveryOutcome::RolledBack;
    return recovery;
  }
  bool forward = true;
  for (const Entry& e : journal->entries) {
    if (!PutInPlace(e)) {
      forward = false;
      break;
    }
  }
  if (forward) {
    RemoveOldFiles(gameDir, *journal, false);
    recovery.outcome = RecoveryOutcome::Finished;
    return recovery;
  }
  // Never a mix: what cannot go forward goes back, or stays for the next start.
  if (PutBack(*journal, false)) {
    DropNewFiles(gameDir, *journal);
    recovery.outcome = RecoveryOutcome::RolledBack;
  } else {
    recovery.outcome = RecoveryOutcome::Failed;
  }
  return recovery;
}

}  // namespace tarvex
