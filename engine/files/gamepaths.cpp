/*
 * Builds paths in the game folder from the game's '\'-separated fragments, taking each existing
 * part's spelling from the disk, and tests for a game folder and forms paths for messages.
 */
#include "gamepaths.h"

#include <system_error>

#include "pathcase.h"

namespace tarvex {

std::filesystem::path GamePath(const std::filesystem::path& gameDir, std::string_view fragment) {
  std::filesystem::path result = gameDir;
  // Below a part that does not exist nothing does: no folder to search.
  bool found = true;
  std::size_t start = 0;
  // Using <= also handles the part after the last '\'; empty parts, such as the one before a
  // leading '\', are skipped. For "\DB\Province.csv" the parts are DB and Province.csv.
  while (start <= fragment.size()) {
    std::size_t end = fragment.find('\\', start);
    if (end == std::string_view::npos) end = fragment.size();
    const std::string_view part = fragment.substr(start, end - start);
    if (!part.empty()) {
      // Once a part is not found, every later part is appended as the fragment spells it, without
      // listing a folder.
      result = found ? ResolveEntry(result, part, found) : result / std::filesystem::path(std::string(part));
    }
    start = end + 1;
  }
  return result;
}

bool IsGameFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(GamePath(dir, "\\Config\\TarvexGener.csv"), ec) &&
         std::filesystem::is_directory(GamePath(dir, "\\DB"), ec);
}

std::string DisplayPath(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // When no absolute form can be made, the path as given is shown, normalized.
  return (ec ? path : absolute).lexically_normal().string();
}

}  // namespace tarvex
