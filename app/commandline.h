// The headless command line of TarvexGenerator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarvex {

// Exit statuses of RunCommandLine.
inline constexpr int kExitOk = 0;
inline constexpr int kExitErrorShown = 1;  // an error box was shown, or the dump failed
inline constexpr int kExitUsage = 2;

// What the windows start with: the command line's options that apply to
// both forms of the program.
struct WindowStart {
  std::filesystem::path gameDir;
  std::optional<std::uint32_t> seed;
  std::vector<std::pair<std::string, std::string>> overrides;  // already Windows-1252
  std::filesystem::path settingsFile;                           // empty: Config\TarvexGener.csv
  // --game-dir named the folder; else gameDir is the program's own folder,
  // which for an installed program is no game folder.
  bool gameDirGiven = false;
};
// Opens the windows and returns the exit status when they close.
using WindowLauncher = std::function<int(const WindowStart&)>;

struct Session;
struct GenerationReport;
// Writes the run report as an HTML page with its charts; the reason when it
// could not, else empty.
using ReportPageWriter = std::function<std::string(const GenerationReport&, const std::filesystem::path& file)>;
// Writes the map editor's picture of a view (terrain, climate, goods,
// religion, nations) of the session's world as a PNG file; the reason when it
// could not, else empty.
using MapExporter =
    std::function<std::string(const Session&, const std::string& view, const std::filesystem::path& file)>;

// Runs the program on `args` (the arguments after the program name). Results
// go to `out`, message boxes and usage errors to `err`. Without --game-dir the
// game folder is `executableDir`, whatever the working directory; a batch run
// refuses it when it is no game folder (the windows ask for one). Without
// --batch the windows open through `launchWindows`; without a launcher that
// is a usage error. --export-map draws through `exportMap`; without one it is
// a usage error. --report with an .html file writes through `writeReportPage`;
// without one that is a usage error.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& executableDir, const WindowLauncher& launchWindows = {},
                   const MapExporter& exportMap = {}, const ReportPageWriter& writeReportPage = {});

// The usage text that --help prints.
std::string Usage();

}  // namespace tarvex
