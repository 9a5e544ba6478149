// TarvexGenerator: the program entry.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commandline.h"
#ifdef TARVEX_HAS_WINDOWS
#include "mapdrawing.h"
#include "reportpage.h"
#include "windowmode.h"
#endif

namespace {

// The game folder defaults to the program's own folder, never the working
// directory, so the program must know where it lies.
std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
  return exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::filesystem::path programDir = ExecutableDir(argc > 0 ? argv[0] : nullptr);
#ifdef TARVEX_HAS_WINDOWS
    return tarvex::RunCommandLine(
        args, std::cout, std::cerr, programDir,
        [&argc, argv](const tarvex::WindowStart& start) { return tarvex::RunWindows(argc, argv, start); },
        tarvex::ui::ExportMapViewNamed, tarvex::ui::WriteReportPage);
#else
    // Built without Qt: no launcher and no map drawing, which the command
    // line reports as such.
    return tarvex::RunCommandLine(args, std::cout, std::cerr, programDir);
#endif
  } catch (const std::exception& e) {
    std::cerr << "TarvexGenerator: " << e.what() << "\n";
    return 1;
  }
}
