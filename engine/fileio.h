// Whole-file reading and writing with the user-facing error messages, and the
// routines that cut the configuration files' text into lines, keys, fields and
// lists. Texts are byte strings; lines end with CR LF (a lone LF is no line end).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "userinterface.h"

namespace tarvex {

inline constexpr std::size_t kSettingsLineLimit = 200;
inline constexpr std::size_t kListItemLimit = 99;
inline constexpr std::size_t kRecordLineLimit = 500;
inline constexpr std::size_t kRecordFieldLimit = 100;
inline constexpr std::size_t kReadLineLimit = 600;

// Text ends at its first NUL byte; binary tables keep every byte.
enum class FileContent { Text, Binary };

// The whole file; nothing (after a beep and an error box) when it is missing or
// cannot be read.
std::optional<std::string> ReadWholeFile(UserInterface& ui, const std::filesystem::path& path,
                                         FileContent content = FileContent::Text);

// Writes `text` up to its first NUL. Appends when `append` is set and the file
// exists. Otherwise the file is replaced only once the whole text is on disk,
// so a failed write leaves the previous file as it was.
bool WriteWholeFile(UserInterface& ui, const std::filesystem::path& path, std::string_view text,
                    bool append);

// A position in a text that ReadLine advances line by line.
struct LineCursor {
  std::string_view text;
  std::size_t pos = 0;
  bool finished = false;
};

// The next line without its CR LF, cut to `limit` characters; after a longer
// line reading resumes at the next line. The last line (no CR LF) finishes the
// cursor.
std::string_view ReadLine(LineCursor& cursor, std::size_t limit = kReadLineLimit);

// No text is left after the cursor.
bool AtEnd(const LineCursor& cursor);

// Blanks and control characters removed at both ends.
std::string_view Trim(std::string_view text);

// A signed decimal integer; text that is not one reads as 0.
std::int64_t ParseInteger(std::string_view text);

// The line of `settingsText` that starts with key + ';' right after a CR LF
// (never the first line), at most 200 characters; empty when absent.
std::string_view FindSettingsKey(std::string_view settingsText, std::string_view key);

std::int64_t SettingNumber(std::string_view line);
bool SettingBool(std::string_view line);
std::string SettingString(std::string_view line);
std::string SettingList(std::string_view line);

// Cut a ';' list into items[0..]; at most limit + 1 items are stored (and never
// more than the array holds). Items past the last stored keep their values.
void SplitStringList(std::string_view list, std::span<std::string> items, int limit);
void SplitInt16List(std::string_view list, std::span<std::int16_t> items, int limit);
void SplitInt8List(std::string_view list, std::span<std::int8_t> items, int limit);

// Steps through the ';'-separated fields of one record line.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view line) : line_(line) {}

  // The next field; `IsLast` tells whether no ';' followed it.
  std::string_view Next();
  bool IsLast() const { return last_; }
  // The longest field returned so far.
  std::size_t LongestField() const { return longest_; }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
  bool last_ = false;
  std::size_t longest_ = 0;
};

// Number fields of records and list items: trimmed, converted, low bits kept.
std::int16_t ToInt16(std::string_view field);
std::int8_t ToInt8(std::string_view field);

}  // namespace tarvex
