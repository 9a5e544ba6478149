// Game folders spelt in another case. A player who runs the game under a
// Windows compatibility layer keeps its folder on a case-sensitive file
// system, where the game's "DB\Province.csv" may lie as "db/province.csv":
// the layer finds it ignoring case, and so must the tool.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "userinterface.h"

namespace tarvex {

// Equal when ASCII letters are compared without case (the game's names are
// ASCII; other bytes must match exactly).
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The entry `name` of `dir` as it lies on disk: `name` itself when it exists,
// else the one entry whose name equals it ignoring case. `found` tells whether
// either was there; when none or several match, the result is `dir` / `name`.
std::filesystem::path ResolveEntry(const std::filesystem::path& dir, std::string_view name, bool& found);

// The same without telling whether it was found: `dir` / `name` for a folder
// the game may spell otherwise (a copy into or out of DB\ by file name).
std::filesystem::path EntryIn(const std::filesystem::path& dir, std::string_view name);

// Two entries of one folder whose names differ only in case.
struct CaseClash {
  std::filesystem::path first;
  std::filesystem::path second;
};

// The pairs of entries of `dir` that differ only in case, in name order;
// with `names`, only among entries that equal one of them ignoring case.
std::vector<CaseClash> FindCaseClashes(const std::filesystem::path& dir,
                                       const std::vector<std::string_view>& names = {});

// The game folder's own folders (Config, DB, Backup, Scenarios) and
// everything in them, searched for names that differ only in case. The tool
// could not tell which of such a pair the game reads, so it refuses: an error
// box names both of each pair. True when there is none.
bool CheckGameFolderCase(UserInterface& ui, const std::filesystem::path& gameDir);

}  // namespace tarvex
