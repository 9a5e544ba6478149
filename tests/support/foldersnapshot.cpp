/*
 * Builds a comparable picture of a folder tree, and lists the commit leftovers in it. Both walk
 * every entry and key it by its '/'-separated path relative to the root.
 */
#include "foldersnapshot.h"

#include <sstream>

#include "filecommit.h"
#include "gamefolder.h"

namespace tarvex::testing {

namespace fs = std::filesystem;

FolderSnapshot Snapshot(const fs::path& dir, bool times) {
  FolderSnapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).generic_string();
    // symlink_status describes a link itself rather than its target.
    const fs::file_status status = entry.symlink_status();
    std::ostringstream description;
    // Permissions are written in octal, e.g. 644 for rw-r--r--.
    description << std::oct << static_cast<unsigned>(status.permissions()) << std::dec;
    if (fs::is_directory(status)) {
      files[name] = "<folder " + description.str() + ">";
      continue;
    }
    if (times) description << " " << entry.last_write_time().time_since_epoch().count();
    files[name] = "<" + description.str() + ">" + ReadBytes(entry.path());
  }
  return files;
}

std::vector<std::string> CommitLeftovers(const fs::path& dir) {
  std::vector<std::string> leftovers;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (IsCommitLeftover(entry.path())) leftovers.push_back(fs::relative(entry.path(), dir).generic_string());
  }
  return leftovers;
}

}  // namespace tarvex::testing
