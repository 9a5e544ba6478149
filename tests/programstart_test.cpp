// What the program does before it loads anything: its version, which folder
// counts as a game folder, a batch run without one, and what a build without
// windows says of itself.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "commandline.h"
#include "gamefolder.h"
#include "gamepaths.h"
#include "tarvexversion.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::TempDir;

// Exit status and the text one run wrote to each of the two streams.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs the command line in-process. String streams take the place of standard output and error,
// and programDir stands for the folder the program lives in.
Result RunProgram(const std::vector<std::string>& args, const fs::path& programDir) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(args, out, err, programDir);
  return {status, out.str(), err.str()};
}

TEST(ProgramStart, VersionPrintsTheVersionAndNothingElseRuns) {
  TempDir program("tarvex-program");
  const Result result = RunProgram({"--version"}, program.path());
  EXPECT_EQ(result.status, kExitOk);
  EXPECT_EQ(result.out, std::string("TarvexGenerator ") + kTarvexVersion + "\n");
  EXPECT_EQ(result.err, "");
  // The program folder stays empty: --version writes nothing there.
  EXPECT_TRUE(fs::is_empty(program.path()));
}

TEST(ProgramStart, AGameFolderHoldsTheSettingsFileAndTheDatabaseFolderInAnyCase) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // a trailing '/' makes a folder
    bool game;
  };
  // Config/TarvexGener.csv must be a file and DB a folder at the top, with names matched in any
  // letter case.
  const Case cases[] = {
      {"the tool's spelling", {"Config/TarvexGener.csv", "DB/"}, true},
      {"another case", {"config/TARVEXGENER.CSV", "db/"}, true},
      {"no database folder", {"Config/TarvexGener.csv"}, false},
      {"no settings file", {"Config/", "DB/"}, false},
      {"the settings file a folder", {"Config/TarvexGener.csv/", "DB/"}, false},
      {"the database folder a file", {"Config/TarvexGener.csv", "DB"}, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    TempDir dir("tarvex-gamefolder");
    for (const std::string& file : c.files) {
      const fs::path path = dir.path() / file;
      // A trailing '/' makes a folder. Anything else becomes a file holding one character, whose
      // content does not matter.
      if (file.back() == '/') {
        fs::create_directories(path);
      } else {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
      }
    }
    EXPECT_EQ(IsGameFolder(dir.path()), c.game) << c.name;
  }
}

TEST(ProgramStart, ABatchRunInAProgramFolderThatIsNoGameFolderSaysWhatIsWanted) {
  TempDir program("tarvex-program");  // as /usr/bin
  // Without --game-dir, the batch run takes the program's own folder as the game folder and
  // refuses it with kExitUsage.
  const Result result = RunProgram({"--batch", "--seed", "3"}, program.path());
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "TarvexGenerator: \"" + DisplayPath(program.path()) +
                            "\", the folder of this program, is no game folder. " + kGameFolderDescription +
                            " Give it with --game-dir DIR.\n");
  // Nothing was made there: no backup, no scenario.
  EXPECT_TRUE(fs::is_empty(program.path()));

  // The same program given a game folder, and a program in its game folder.
  GameFolder game;
  const Result given = RunProgram({"--batch", "--seed", "3", "--game-dir", game.Dir().string()}, program.path());
  EXPECT_EQ(given.status, kExitOk) << given.err;
  GameFolder other;
  const Result inside = RunProgram({"--batch", "--seed", "3"}, other.Dir());
  EXPECT_EQ(inside.status, kExitOk) << inside.err;
  // The same seed gives the same province table whether the game folder is given by option or is
  // the program's own folder.
  EXPECT_EQ(game.Read("DB/Province.csv"), other.Read("DB/Province.csv"));
}

TEST(ProgramStart, TheHelpSaysWhetherTheBuildHasWindows) {
  TempDir program("tarvex-program");
  const Result help = RunProgram({"--help"}, program.path());
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
  const bool saysBatchOnly = help.out.find("This build has no windows") != std::string::npos;
  const bool showsWindowsUsage = help.out.find("With windows:") != std::string::npos;
#ifdef TARVEX_HAS_WINDOWS
  EXPECT_FALSE(saysBatchOnly) << help.out;
  EXPECT_TRUE(showsWindowsUsage) << help.out;
#else
  EXPECT_TRUE(saysBatchOnly) << help.out;
  EXPECT_FALSE(showsWindowsUsage) << help.out;
  // Built without Qt there is no launcher and no map drawing.
  GameFolder game;
  // Without --batch the windows are asked for, and this build refuses them.
  const Result windows = RunProgram({"--game-dir", game.Dir().string()}, program.path());
  EXPECT_EQ(windows.status, kExitUsage);
  EXPECT_NE(windows.err.find("this program has no windows; use --batch"), std::string::npos) << windows.err;
  const Result map =
      RunProgram({"--batch", "--game-dir", game.Dir().string(), "--export-map", "terrain", "t.png"}, program.path());
  EXPECT_EQ(map.status, kExitUsage);
  EXPECT_NE(map.err.find("--export-map: this build has no Qt and cannot draw maps"), std::string::npos) << map.err;
  // No Backup folder exists, so the map export was refused before the game folder was touched.
  EXPECT_FALSE(fs::exists(game.Path("Backup")));
#endif
}

}  // namespace
}  // namespace tarvex
