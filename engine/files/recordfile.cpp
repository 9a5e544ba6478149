/*
 * Reads a record file one line at a time after its heading and keeps a line count, so that each
 * error box can name the file and the line. The note that LineEndNote derives from the text is
 * added to every message. Limits are checked for the whole line first, then for each field in
 * turn, stopping at the first one that is too long.
 */
#include "recordfile.h"

#include "gamepaths.h"

namespace tarvex {

RecordFile::RecordFile(UserInterface& ui, const std::filesystem::path& path, std::string_view text)
    : ui_(ui), shown_(DisplayPath(path)), lineEndNote_(LineEndNote(text)), cursor_{text} {
  ReadLine(cursor_, std::string_view::npos);  // the heading
}

std::string_view RecordFile::NextLine() {
  ++lineNumber_;
  return ReadLine(cursor_, std::string_view::npos);
}

bool RecordFile::CheckLimits(std::string_view line) {
  if (line.size() > kRecordLineLimit) {
    ReportLine("the line is longer than " + std::to_string(kRecordLineLimit) + " characters.");
    return false;
  }
  FieldScanner scanner(line);
  for (int field = 1; !scanner.IsLast(); ++field) {
    if (scanner.Next().size() > kRecordFieldLimit) {
      ReportLine("field " + std::to_string(field) + " is longer than " +
                 std::to_string(kRecordFieldLimit) + " characters.");
      return false;
    }
  }
  return true;
}

void RecordFile::ReportLine(const std::string& problem) {
  ShowError(ui_, "File \"" + shown_ + "\", line " + std::to_string(lineNumber_) + ": " + problem + lineEndNote_);
}

void RecordFile::ReportFile(const std::string& problem) {
  ShowError(ui_, "File \"" + shown_ + "\" " + problem + lineEndNote_);
}

}  // namespace tarvex
