// Everything a folder holds, to show that an operation changed nothing (or
// exactly what it should): each file's bytes and permissions, optionally its
// modification time, and each folder.
#pragma once

#include <filesystem>
#include <map>
#include <vector>
#include <string>

namespace tarvex::testing {

// Paths relative to `dir` with '/' separators, mapped to a description.
using FolderSnapshot = std::map<std::string, std::string>;

// With `times`, a file rewritten with its old bytes differs as well; leave
// them out to compare two folders.
FolderSnapshot Snapshot(const std::filesystem::path& dir, bool times = true);

// The paths under `dir` a commit uses only while it runs (filecommit.h).
std::vector<std::string> CommitLeftovers(const std::filesystem::path& dir);

}  // namespace tarvex::testing
