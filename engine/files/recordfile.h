// Walking the record lines of the statistics and nations files: the heading is
// skipped, and a line or field over its limit is refused with a message that
// names the file, the line and the limit.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "fileio.h"

namespace tarvex {

class RecordFile {
 public:
  RecordFile(UserInterface& ui, const std::filesystem::path& path, std::string_view text);

  // No record line is left.
  bool AtEnd() const { return tarvex::AtEnd(cursor_); }
  // The next record line, whole; LineNumber() then tells its line in the file.
  std::string_view NextLine();
  int LineNumber() const { return lineNumber_; }

  // Shows an error box about the current line unless it and its fields keep
  // within the limits; true when they do.
  bool CheckLimits(std::string_view line);
  // Shows "File "<path>", line <n>: <problem>", and why when the file's
  // lines end with LF only.
  void ReportLine(const std::string& problem);
  // Shows "File "<path>" <problem>".
  void ReportFile(const std::string& problem);

  const std::string& ShownPath() const { return shown_; }

 private:
  UserInterface& ui_;
  std::string shown_;
  std::string lineEndNote_;
  LineCursor cursor_;
  int lineNumber_ = 1;
};

}  // namespace tarvex
