/*
 * Reads and writes whole files, reporting each failure to the user with a beep and an error box,
 * and cuts configuration text into CR LF lines, keyed settings, ';' fields and ';' lists.
 * FindSettingsKey or ForEachKeyLine yields a key line. SettingNumber, SettingString and
 * SettingList then read its value, the first two through ValueField. The three list splitters
 * share SplitList, and numbers go through ParseInteger, which reads text that is not an integer as
 * 0 instead of failing.
 */
#include "fileio.h"

#include <fstream>
#include <limits>
#include <new>
#include <system_error>

#include "gamefiles.h"
#include "gamepaths.h"

namespace tarvex {
namespace {

// Only CR LF ends a line; a lone LF stays inside the line, which LineEndNote explains to the user.
constexpr std::string_view kLineEnd = "\r\n";

// Every failure in this file is reported the same way: a beep, then the error box.
void Report(UserInterface& ui, const std::string& message) {
  ui.Beep();
  ShowError(ui, message);
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Without a NUL, find gives npos and substr keeps the whole text.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Sets `opened` apart from the result, so the caller can tell a file that would not open from one
// that failed while being written. The stream is closed before fail() is read, so an error while
// flushing the last buffered bytes counts as a failed write.
bool WriteAll(const std::filesystem::path& path, std::string_view text, bool append,
              bool& opened) {
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  opened = static_cast<bool>(out);
  if (!opened) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

// Keeps the low bits of the value in the narrower type: 70000 as int16 becomes 70000 - 65536 =
// 4464.
template <typename Int>
Int LowBits(std::int64_t value) {
  return static_cast<Int>(value);  // modular since C++20
}

template <typename T, typename Store>
void SplitList(std::string_view list, std::span<T> items, int limit, Store store) {
  if (items.empty()) return;
  // The last index written is `limit`, kept inside the array, and a negative limit stores item 0
  // only. With list "a;b;c", limit 1 and five items, maxIndex is 1: a and b are stored, c is not.
  const std::size_t maxIndex =
      std::min<std::size_t>(limit < 0 ? 0 : static_cast<std::size_t>(limit), items.size() - 1);
  std::size_t pos = 0;
  for (std::size_t index = 0;; ++index) {
    std::size_t end = list.find(';', pos);
    const bool lastItem = end == std::string_view::npos;
    if (lastItem) end = list.size();
    std::string_view item = list.substr(pos, end - pos);
    if (item.size() > kListItemLimit) item = item.substr(0, kListItemLimit);
    store(items[index], item);
    // An empty list still stores one empty item at index 0, since the first pass finds no ';' and
    // stores the empty rest.
    if (index == maxIndex || lastItem) return;
    pos = end + 1;
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(UserInterface& ui, const std::filesystem::path& path,
                                         FileContent content) {
  const std::string shown = DisplayPath(path);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Report(ui, "File: " + Quoted(shown) + "does not exist!");
    return std::nullopt;
  }
  // Opening a pipe or a device would block or never end: only regular files.
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    Report(ui, "Cannot open file: " + Quoted(shown) + " !");
    return std::nullopt;
  }
  // This size decides how much is read; a file that shrinks in between fails the gcount check
  // below.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    Report(ui, "Cannot read file: " + Quoted(shown) + " !");
    return std::nullopt;
  }
  if (size > kFileSizeLimit) {
    Report(ui, "File: " + Quoted(shown) + " is " + std::to_string(size) + " bytes long; a configuration file of " +
                   "this tool is at most " + std::to_string(kFileSizeLimit / (1024 * 1024)) +
                   " MB. The file was not read.");
    return std::nullopt;
  }
  std::string text;
  try {
    // Resizing can throw when memory is short; both exceptions end the read with a message instead
    // of leaving this function.
    text.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    Report(ui, "Cannot alocate " + std::to_string(size) + " bytes !");
    return std::nullopt;
  } catch (const std::length_error&) {
    Report(ui, "Cannot alocate " + std::to_string(size) + " bytes !");
    return std::nullopt;
  }
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    Report(ui, "Cannot read file: " + Quoted(shown) + " !");
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(in.gcount()) < size) {
    Report(ui, "Cannot read whole content of file: " + Quoted(shown) + " !");
    return std::nullopt;
  }
  // Text content stops at its first NUL; Binary keeps every byte read.
  if (content == FileContent::Text) text.resize(UpToNul(text).size());
  return text;
}

bool WriteWholeFile(UserInterface& ui, const std::filesystem::path& path, std::string_view text,
                    bool append) {
  const std::string shown = DisplayPath(path);
  // Only the text before a NUL is written, for appends too.
  text = UpToNul(text);
  std::error_code ec;
  // Appending needs the file to exist. With `append` set but no file, the text is written whole
  // through the partial sibling like a new file, while the open-failure message below still says
  // "append".
  const bool appending = append && std::filesystem::exists(path, ec);
  const std::filesystem::path target = appending ? path : PartialSibling(path);
  // A read-only file is never replaced (the run clears the mark on the files
  // it means to write).
  bool opened = false;
  // A read-only path is never opened, so `opened` stays false and the failure is reported as one
  // to create or append, not to write.
  bool written = !IsReadOnly(path) && WriteAll(target, text, appending, opened);
  if (!opened) {
    Report(ui, std::string("Cannot ") + (append ? "append" : "create") + " file " + Quoted(shown) +
                   " on disk !");
    return false;
  }
  // Only a complete write is renamed over the target, so the old file stays until the new one is
  // whole; a failed rename leaves the target as it was.
  if (written && !appending) {
    std::filesystem::rename(target, path, ec);
    written = !ec;
  }
  if (!written) {
    // The partial sibling is removed on any failure, so none is left beside the target.
    if (!appending) std::filesystem::remove(target, ec);
    Report(ui, "Cannot write file: " + Quoted(shown) + " !");
    return false;
  }
  return true;
}

std::string LineEndNote(std::string_view text) {
  // Empty when the text has no LF at all or at least one CR LF: "a\nb" gets the note, "a\r\nb\n"
  // does not.
  if (text.find('\n') == std::string_view::npos || text.find(kLineEnd) != std::string_view::npos) return {};
  return " Its lines end with LF only; the tool reads CR LF line ends.";
}

bool AtEnd(const LineCursor& cursor) { return cursor.finished || cursor.pos >= cursor.text.size(); }

std::string_view ReadLine(LineCursor& cursor, std::size_t limit) {
  // A cursor past its text, or already finished, gives empty lines from then on.
  if (cursor.finished || cursor.pos > cursor.text.size()) {
    cursor.finished = true;
    return {};
  }
  const std::size_t end = cursor.text.find(kLineEnd, cursor.pos);
  // No CR LF is left, so the rest is the last line. A text ending in CR LF thus yields one more,
  // empty, line, although AtEnd already reports true before it.
  if (end == std::string_view::npos) {
    std::string_view line = cursor.text.substr(cursor.pos);
    cursor.pos = cursor.text.size();
    cursor.finished = true;
    return line.substr(0, limit);
  }
  std::string_view line = cursor.text.substr(cursor.pos, end - cursor.pos);
  // The position moves past the whole line, not just the returned part, so a line longer than
  // `limit` is cut and the next call starts at the following line.
  cursor.pos = end + kLineEnd.size();
  return line.substr(0, limit);
}

// Every byte up to ' ' counts as blank; the cast keeps bytes of 0x80 and above, negative as char,
// from being trimmed.
std::string_view Trim(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

std::int64_t ParseInteger(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // An empty text or a lone sign reads as 0.
  if (i == text.size()) return 0;
  std::uint64_t magnitude = 0;
  // The magnitude may reach 2^63 for INT64_MIN; after each digit the loop gives 0 once the
  // magnitude is past that.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return 0;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > kLimit) return 0;
  }
  // 2^63 fits only as a negative value: "-9223372036854775808" gives INT64_MIN through the
  // unsigned negation below.
  if (!negative && magnitude == kLimit) return 0;
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::string_view FindSettingsKey(std::string_view settingsText, std::string_view key) {
  std::string needle;
  needle.reserve(key.size() + 3);
  // The needle is CR LF + key + ';', so the key matches only at the start of a line after a line
  // end, and "Seed" cannot match a line "SeedMax;...".
  needle.append(kLineEnd).append(key).push_back(';');
  const std::size_t found = settingsText.find(needle);
  if (found == std::string_view::npos) return {};
  const std::size_t start = found + kLineEnd.size();
  std::size_t end = settingsText.find(kLineEnd, start);
  if (end == std::string_view::npos) end = settingsText.size();
  return settingsText.substr(start, std::min(end - start, kSettingsLineLimit));
}

namespace {
// The value field of a key line: after the first ';', up to the next ';'.
std::string_view ValueField(std::string_view line) {
  // Callers make sure the line holds a ';'. For "Seed; 42 ;x" the field is "42".
  std::string_view rest = line.substr(line.find(';') + 1).substr(0, kSettingsLineLimit);
  return Trim(rest.substr(0, rest.find(';')));
}
}  // namespace

std::int64_t SettingNumber(std::string_view line) {
  // A line with no ';', such as the empty result for an absent key, gives -1, which SettingBool
  // reads as true.
  if (line.find(';') == std::string_view::npos) return -1;
  return ParseInteger(ValueField(line));
}

bool SettingBool(std::string_view line) { return SettingNumber(line) != 0; }

std::string SettingString(std::string_view line) {
  if (line.find(';') == std::string_view::npos) return {};
  return std::string(ValueField(line));
}

std::string SettingList(std::string_view line) {
  const std::size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos) return {};
  // Unlike SettingString, this keeps every later ';', so the whole list goes on to a splitter.
  return std::string(Trim(line.substr(semicolon + 1).substr(0, kSettingsLineLimit)));
}

std::int16_t ToInt16(std::string_view field) { return LowBits<std::int16_t>(ParseInteger(Trim(field))); }
std::int8_t ToInt8(std::string_view field) { return LowBits<std::int8_t>(ParseInteger(Trim(field))); }

void SplitStringList(std::string_view list, std::span<std::string> items, int limit) {
  SplitList(list, items, limit, [](std::string& item, std::string_view text) { item = text; });
}

void SplitInt16List(std::string_view list, std::span<std::int16_t> items, int limit) {
  SplitList(list, items, limit, [](std::int16_t& item, std::string_view text) { item = ToInt16(text); });
}

void SplitInt8List(std::string_view list, std::span<std::int8_t> items, int limit) {
  SplitList(list, items, limit, [](std::int8_t& item, std::string_view text) { item = ToInt8(text); });
}

std::string_view FieldScanner::Next() {
  // After the last field, every call returns an empty field.
  if (last_) return {};
  std::size_t end = line_.find(';', pos_);
  if (end == std::string_view::npos) {
    last_ = true;
    end = line_.size();
  }
  std::string_view field = line_.substr(pos_, end - pos_);
  // pos_ steps past the ';', so "a;;b" gives "a", "" and "b", the last with IsLast true.
  pos_ = end + 1;
  longest_ = std::max(longest_, field.size());
  return field;
}

}  // namespace tarvex
