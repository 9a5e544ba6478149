// Whole-file operations on the game's files that the run needs besides the
// writers: the read-only mark and reading a file that is to be copied.
#pragma once

#include <filesystem>
#include <string>

namespace tarvex {

// Makes an existing read-only file writable; a missing file is left alone.
void ClearReadOnly(const std::filesystem::path& path);

bool IsReadOnly(const std::filesystem::path& path);

// The name a file is written under until it is complete: beside the target,
// so the final rename stays on one file system, and named like no game file.
std::filesystem::path PartialSibling(const std::filesystem::path& target);

// What a copy finds at its source. Copies go through a commit (filecommit.h),
// so the source is read whole first.
enum class SourceState { Read, Missing, Unreadable };
struct CopySource {
  SourceState state = SourceState::Missing;
  std::string bytes;
};

// The source's bytes, exactly; Unreadable for anything but a regular file
// that reads whole (a folder, a device, a file over kFileSizeLimit).
CopySource ReadCopySource(const std::filesystem::path& source);

}  // namespace tarvex
