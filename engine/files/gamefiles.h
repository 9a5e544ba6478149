// Whole-file operations on the game's files that the run needs besides the
// writers: clearing the read-only mark and copying.
#pragma once

#include <filesystem>

namespace tarvex {

// Makes an existing read-only file writable; a missing file is left alone.
void ClearReadOnly(const std::filesystem::path& path);

bool IsReadOnly(const std::filesystem::path& path);

// The name a file is written under until it is complete: beside the target,
// so the final rename stays on one file system, and named like no game file.
std::filesystem::path PartialSibling(const std::filesystem::path& target);

// Copies source over target. A read-only target is not replaced, and the
// target changes only once the whole copy is on disk. False on any failure,
// which callers ignore by design.
bool CopyGameFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace tarvex
