#include "gamefiles.h"

#include <system_error>

namespace tarvex {

bool IsReadOnly(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

void ClearReadOnly(const std::filesystem::path& path) {
  if (!IsReadOnly(path)) return;
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
}

std::filesystem::path PartialSibling(const std::filesystem::path& target) {
  std::string name = ".";
  name += target.filename().string();
  name += ".tarvex-partial";
  std::filesystem::path partial = target;
  partial.replace_filename(name);
  return partial;
}

bool CopyGameFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec) || IsReadOnly(target)) return false;
  const std::filesystem::path partial = PartialSibling(target);
  if (!std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing, ec)) {
    std::filesystem::remove(partial, ec);
    return false;
  }
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace tarvex
