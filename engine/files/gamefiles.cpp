/*
 * Reads and clears the owner-write permission that stands for the read-only mark, names the
 * temporary file written beside a target, and reads a copy's source whole, refusing it when its
 * size changed during the read.
 */
#include "gamefiles.h"

#include <fstream>
#include <system_error>

#include "fileio.h"

namespace tarvex {

bool IsReadOnly(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A path whose status cannot be read, or that does not exist, is not read-only.
  return !ec && std::filesystem::exists(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

void ClearReadOnly(const std::filesystem::path& path) {
  if (!IsReadOnly(path)) return;
  std::error_code ec;
  // Adds only the owner's write bit; an error is ignored.
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
}

std::filesystem::path PartialSibling(const std::filesystem::path& target) {
  // For Province.csv the name is .Province.csv.tarvex-partial, in the same folder.
  std::string name = ".";
  name += target.filename().string();
  name += ".tarvex-partial";
  std::filesystem::path partial = target;
  partial.replace_filename(name);
  return partial;
}

CopySource ReadCopySource(const std::filesystem::path& source) {
  std::error_code ec;
  const auto status = std::filesystem::status(source, ec);
  if (!std::filesystem::exists(status)) return {SourceState::Missing, {}};
  if (!std::filesystem::is_regular_file(status)) return {SourceState::Unreadable, {}};
  const std::uintmax_t size = std::filesystem::file_size(source, ec);
  if (ec || size > kFileSizeLimit) return {SourceState::Unreadable, {}};
  std::ifstream in(source, std::ios::binary);
  CopySource copy{SourceState::Read, std::string(static_cast<std::size_t>(size), '\0')};
  in.read(copy.bytes.data(), static_cast<std::streamsize>(copy.bytes.size()));
  // A file that grew or shrank while it was read is no copy of anything.
  if (!in || in.gcount() != static_cast<std::streamsize>(size) || in.peek() != std::char_traits<char>::eof()) {
    return {SourceState::Unreadable, {}};
  }
  return copy;
}

}  // namespace tarvex
