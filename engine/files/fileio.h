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

// No configuration file of the tool comes near this; a larger file is refused
// before it is read, so a wrong file cannot exhaust the memory.
inline constexpr std::uintmax_t kFileSizeLimit = 64u * 1024u * 1024u;

// Text ends at its first NUL byte; binary tables keep every byte.
enum class FileContent { Text, Binary };

// The whole file; nothing (after a beep and an error box) when it is missing,
// is not a regular file (a folder, a pipe, a device: reading one could block
// for ever), is larger than kFileSizeLimit, or cannot be read.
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

// Calls visit(key, line) for every line after the first that holds a ';', in
// order, with the text before its first ';' and the line as FindSettingsKey
// gives it: one pass finds the lines of many keys.
template <typename Visit>
void ForEachKeyLine(std::string_view text, Visit visit);

// " Its lines end with LF only; the tool reads CR LF line ends." for a text
// that has LF line ends and not one CR LF, else empty: such a file reads as
// one long line, and the message it causes would not say why.
std::string LineEndNote(std::string_view text);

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

template <typename Visit>
void ForEachKeyLine(std::string_view text, Visit visit) {
  std::size_t lineEnd = text.find("\r\n");
  while (lineEnd != std::string_view::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = text.find("\r\n", start);
    const std::string_view line =
        text.substr(start, (lineEnd == std::string_view::npos ? text.size() : lineEnd) - start);
    const std::size_t semicolon = line.find(';');
    if (semicolon != std::string_view::npos) visit(line.substr(0, semicolon), line.substr(0, kSettingsLineLimit));
  }
}

}  // namespace tarvex
