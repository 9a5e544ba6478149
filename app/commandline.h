// The headless command line of TarvexGenerator.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tarvex {

// Exit statuses of RunCommandLine.
inline constexpr int kExitOk = 0;
inline constexpr int kExitErrorShown = 1;  // an error box was shown, or the dump failed
inline constexpr int kExitUsage = 2;

// Runs the program on `args` (the arguments after the program name). Results
// go to `out`, message boxes and usage errors to `err`. Without --game-dir the
// game folder is `executableDir`, whatever the working directory.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& executableDir);

// The usage text that --help prints.
std::string Usage();

}  // namespace tarvex
