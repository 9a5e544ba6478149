#include "gamepaths.h"

#include <system_error>

namespace tarvex {

std::filesystem::path GamePath(const std::filesystem::path& gameDir, std::string_view fragment) {
  std::filesystem::path result = gameDir;
  std::size_t start = 0;
  while (start <= fragment.size()) {
    std::size_t end = fragment.find('\\', start);
    if (end == std::string_view::npos) end = fragment.size();
    if (end > start) result /= std::filesystem::path(std::string(fragment.substr(start, end - start)));
    start = end + 1;
  }
  return result;
}

std::string DisplayPath(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal().string();
}

}  // namespace tarvex
