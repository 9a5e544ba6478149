// The command line run in-process on a tiny game folder made in a temporary
// directory: two land provinces (plus the five records after them), one sea
// zone and two nations.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commandline.h"
#ifdef TARVEX_HAS_MAPDRAW
#include <QImage>

#include "mapdrawing.h"
#endif
#include "gamefolder.h"
#include "consoleui.h"
#include "gamepaths.h"
#include "session.h"
#include "settings.h"
#include "textencoding.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using testing::CrLf;
using testing::kDatabaseFiles;
using testing::Table;

// Makes any missing parent folders first. Binary mode keeps the fixtures' CR LF line ends byte for
// byte.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the whole file as bytes. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The backup question as the console prints it, before " -> " and the chosen answer.
const std::string kWelcome =
    "Confirm: Welcome to Tarvex Scenario Generator.\n"
    "Do you want to backup original files:\n"
    "Province.csv, DiplomaticMatrix.csv, Colonists.csv, Traders.csv,\n"
    "Revolt.csv, Revolt.txt, Goods.csv and tax_stab.csv?";

// The closing box of a map-only run, with the console choosing OK.
const std::string kMapCreated = "Confirm: Map created succesfuly!\r\nDo you want to quit ? -> OK\n";

// Exit status and both output streams of one run.
struct Result {
  int status;
  std::string out;
  std::string err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX of the pattern in place, which is why it gets the string's mutable
  // buffer.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tarvex-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Resolved, as the working directory is: the tests compare absolute paths.
    root_ = fs::canonical(pattern);
    game_ = root_ / "game";
    // Scenarios is made up front, as the game folder has it. The scenario file is read back from
    // there.
    fs::create_directories(game_ / "Scenarios");
  }

  void TearDown() override {
    // Errors are ignored, so a failed clean-up does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Every key of the table, so no key takes a fallback value; the values the
  // tests look at are set here, every other key reads 0.
  static std::string SettingsFile() {
    // Only these ten keys get values. GeneratorMode therefore reads 0, and the refused-run test
    // searches for that exact "GeneratorMode;0" line.
    const std::map<std::string, std::string> values = {
        {"ProvinceCount", "2"},
        {"SeaCount", "1"},
        {"Temperature", "-2;colder world"},
        {"ScenarioName", "Tiny world"},
        {"TerainProbs", "30;20;15;10;5"},
        {"GoodsNames", "grain;wine"},
        {"ReligNames", "catholic;protestant;reformed;orthodox;sunni;shiite;pagan;confucian"},
        {"TechGroupNames", "western;eastern;muslim;chinese"},
        {"SpecifiedMajors", "AAA;BBB"},
        {"IsRandomClimate", "1"},
    };
    // A heading line first, then one Key;Value line per key in SettingKeys order.
    std::string text = CrLf({"Key;Value;Comment"});
    for (const SettingKey& key : SettingKeys()) {
      const auto value = values.find(key.name);
      text += CrLf({key.name + ";" + (value == values.end() ? "0" : value->second)});
    }
    return text;
  }

  void WriteGame() {
    WriteFile(Config("TarvexGener.csv"), SettingsFile());
    // 0xE9 and 0x80 are "é" and "€" in Windows-1252.
    WriteFile(Config("TarvexGenerProvince.csv"),
              CrLf({"Name;Coast;Religion;C1;Climate;Manpower;Income;Terrain;Mine;Goods;Port;Flag;C2;"
                    "Colon;NatPop;NatCombat;NatPresent;Trade;NatTol;Muslim;X;Y",
                    "Cit\xE9 \x80;coastal;catholic;0;3;-5;4;1;0;wine;1;0;0;2;1200;-3;1;-2;4;0;100;200",
                    "Inland;inland;protestant;0;5;2;3;0;0;grain;0;0;0;1;0;0;0;0;0;0;120;210",
                    "S1466;inland;;0;0;0;0;0;0;;0;0;0;0;0;0;0;0;0;0;0;0",
                    "S1467;inland;;0;0;0;0;0;0;;0;0;0;0;0;0;0;0;0;0;0;0",
                    "S1468;inland;;0;0;0;0;0;0;;0;0;0;0;0;0;0;0;0;0;0;0",
                    "S1469;inland;;0;0;0;0;0;0;;0;0;0;0;0;0;0;0;0;0;0;0",
                    "S1470;inland;;0;0;0;0;0;0;;0;0;0;0;0;0;0;0;0;0;0;0"}));
    WriteFile(Config("TarvexGenerSea.csv"),
              CrLf({"Name;Climate;Ice;Storm;Galleys;Coldness", "North Sea;7;1;0;1;-3"}));
    // AAA starts in province 1 and BBB in province 2. BBB's row stops after Stability, and END
    // closes the table. AAA's Port;CoT comes back as SpecificPort | SpecificCoT in the dump.
    WriteFile(Config("TarvexGenerNations.csv"),
              CrLf({"Tag;Name;Religion;Start;Size;Dynamism;Gold;TechGroup;Land;Naval;Trade;Infra;"
                    "Stability;Inf;Cav;Art;War;Gal;Tra;AI;Specifics",
                    "AAA;Aland;catholic;1;3;150;200;western;2;1;1;1;-1;10;5;2;3;1;1;aaa.ai;Port;CoT",
                    "BBB;B\xF6rland;protestant;2;2;100;100;eastern;1;1;1;1;0", "END;"}));
    // Province 1 borders province 2 and the other way round.
    WriteFile(Config("TarvexGenerProvinceAdjIndex.tbl"), Table({0, 1, 2}));
    // The two data tables are identical, so either choice gives the same borders.
    WriteFile(Config("TarvexGenerProvinceAdjDataOrig.tbl"), Table({2, 1}));
    WriteFile(Config("TarvexGenerProvinceAdjData.tbl"), Table({2, 1}));
    // The template the province table is merged with: two heading lines, then the lines p1, p2 and
    // s1.
    WriteFile(Config("TarvexGenerFixedProvince.csv"), CrLf({"Id;Name", "heading two", "p1;", "p2;", "s1;"}));
    // These tables only need to exist. Each holds one line naming itself.
    for (const char* name : {"TarvexGenerTraders.csv", "TarvexGenerRevolt.csv", "HistDiplomaticMatrix.csv",
                             "HistDiplomaticMatrixZUD.csv"}) {
      WriteFile(Config(name), CrLf({std::string("config ") + name}));
    }
    for (const std::string& name : kDatabaseFiles) {
      // Each database file holds a heading and a line naming it, so a backup copy can be matched
      // to its source.
      WriteFile(game_ / "DB" / name, CrLf({"heading", std::string("contents of ") + name}));
    }
  }

  fs::path Config(const std::string& name) const { return game_ / "Config" / name; }

  Result Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // root_/bin is passed as the program's folder. The default-folder test passes game_ there
    // instead.
    const int status = RunCommandLine(args, out, err, root_ / "bin");
    return {status, out.str(), err.str()};
  }

  // A clean batch run on the game folder, dumped to standard output.
  Json Inspect(std::vector<std::string> extra = {}) {
    // "-" sends the JSON dump to standard output. Any extra options go after it.
    std::vector<std::string> args = {"--batch", "--game-dir", game_.string(), "--inspect", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    const Result result = Run(args);
    // On failure, stderr is shown with the test output.
    EXPECT_EQ(result.status, 0) << result.err;
    return Json::parse(result.out);
  }

  fs::path root_;
  fs::path game_;
};

// Restores the working directory when a test leaves.
class WorkingDirectory {
 public:
  // Switches the process's working directory until the object is destroyed.
  explicit WorkingDirectory(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
  ~WorkingDirectory() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

// Splits on '\n' only, so a CR before it stays on the line. A final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every file of a game folder with its bytes, Backup\ aside unless asked for.
std::map<std::string, std::string> GameFiles(const fs::path& game, bool withBackup = false) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(game)) {
    const std::string relative = fs::relative(entry.path(), game).generic_string();
    if (entry.is_regular_file() && (withBackup || relative.rfind("Backup/", 0) != 0)) {
      files[relative] = ReadFile(entry.path());
    }
  }
  return files;
}

// The index of the first line that starts with `prefix`, or the line count.
std::size_t LineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  const auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  return static_cast<std::size_t>(found - lines.begin());
}

// Every refused command line exits 2 before the backup step. Stdout stays empty, no question
// comes, no Backup folder appears, and the error is two lines.
TEST_F(CommandLineTest, UsageErrorsStopBeforeAnythingRuns) {
  WriteGame();
  const std::string game = game_.string();
  struct Case {
    std::vector<std::string> args;
    std::string named;  // what the first line of the error names
  };
  // Seeds are 32-bit unsigned: 4294967296 (2^32) is refused, while 4294967295 is accepted further
  // down. Temperature stays within -4..4, and StartYear within -32768..32767. In the last case
  // "ScenarioName;" is 13 characters, so 13 + 188 = 201 passes the 200-character line limit. A
  // value of 187 fits and is accepted in the --set test.
  const std::vector<Case> cases = {
      {{"--game-dir", game}, "--batch"},
      {{"--game-dir", game, "--inspect", "-"}, "--batch"},
      {{"--batch", "--game-dir", game, "--frobnicate"}, "--frobnicate"},
      {{"--batch", "--game-dir", game, "stray"}, "stray"},
      {{"--batch", "--game-dir", game, "--seed", "x"}, "--seed"},
      {{"--batch", "--game-dir", game, "--seed", "-1"}, "--seed"},
      {{"--batch", "--game-dir", game, "--seed", "4294967296"}, "--seed"},
      {{"--batch", "--game-dir", game, "--seed", "0x10"}, "--seed"},
      {{"--batch", "--game-dir", game, "--seed"}, "--seed"},
      {{"--batch", "--game-dir", game, "--backup", "maybe"}, "--backup"},
      {{"--batch", "--game-dir", game, "--inspect", ""}, "--inspect"},
      {{"--batch", "--game-dir", game, "--set", "Temperature"}, "--set"},
      {{"--batch", "--game-dir", game, "--set", "Temprature=1"}, "Temprature"},
      {{"--batch", "--game-dir", game, "--set", "=1"}, "--set"},
      {{"--batch", "--game-dir", game, "--set", "Temperature=1", "--set", "temperature=2"},
       "temperature"},
      {{"--batch", "--game-dir", (root_ / "nowhere").string()}, "--game-dir"},
      // Each --set takes one KEY=VALUE.
      {{"--batch", "--game-dir", game, "--set", "Temperature=1", "Humidity=2"},
       "Humidity=2 (repeat --set for each key: --set A=1 --set B=2)"},
      // A generator mode the run would refuse only after the backup.
      {{"--batch", "--game-dir", game, "--set", "GeneratorMode=3", "--seed", "77"},
       "GeneratorMode takes a whole number from 0 to 2, got \"3\""},
      {{"--batch", "--game-dir", game, "--set", "GeneratorMode=-1"}, "GeneratorMode"},
      // Number keys take an optional sign and digits within the field's width.
      // A key the window's controls set takes what they allow.
      {{"--batch", "--game-dir", game, "--set", "Temperature=x"},
       "Temperature takes a whole number from -4 to 4 (the range of TrackBarTemperature in the window), got \"x\""},
      {{"--batch", "--game-dir", game, "--set", "Temperature=9"}, "from -4 to 4"},
      {{"--batch", "--game-dir", game, "--set", "CommonNationDynamism=50"},
       "CommonNationDynamism takes a whole number from 100 to 600"},
      {{"--batch", "--game-dir", game, "--set", "StartingCountrySize=6"},
       "from 0 to 5 (the range of RadioButtonStartSizeIndiv, SpinEditStartingSize in "
       "the window)"},
      {{"--batch", "--game-dir", game, "--set", "CoTCount=7"}, "CoTCount takes a whole number from 8 to 30"},
      {{"--batch", "--game-dir", game, "--set", "Temperature="}, "Temperature"},
      {{"--batch", "--game-dir", game, "--set", "Temperature=1.5"}, "got \"1.5\""},
      {{"--batch", "--game-dir", game, "--set", "Temperature=1 2"}, "got \"1 2\""},
      {{"--batch", "--game-dir", game, "--set", "Temperature=0x10"}, "got \"0x10\""},
      {{"--batch", "--game-dir", game, "--set", "Temperature=-"}, "got \"-\""},
      {{"--batch", "--game-dir", game, "--set", "Temperature=128"}, "got \"128\""},
      {{"--batch", "--game-dir", game, "--set", "Temperature=-129"}, "got \"-129\""},
      {{"--batch", "--game-dir", game, "--set", "StartYear=32768"},
       "StartYear takes a whole number from -32768 to 32767, got \"32768\""},
      {{"--batch", "--game-dir", game, "--set", "StartYear=-32769"}, "StartYear"},
      {{"--batch", "--game-dir", game, "--set", "StartYear=18446744073709551617"}, "StartYear"},
      {{"--batch", "--game-dir", game, "--set", "IsRandomClimate=2"}, "IsRandomClimate takes 0 or 1, got \"2\""},
      {{"--batch", "--game-dir", game, "--set", "IsRandomClimate=yes"}, "IsRandomClimate"},
      // Text the game's Windows-1252 cannot hold, in the value or the key.
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=\u03a9"},
       "--set: \"\u03a9\" (U+03A9) in \"ScenarioName=\u03a9\" cannot be written in the game's Windows-1252 text"},
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=Han \u6f22"}, "\"\u6f22\" (U+6F22)"},
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=\U0001F600"}, "(U+1F600)"},
      // U+0080 is no Windows-1252 character: byte 0x80 is the euro sign.
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=\u0080"}, "(U+0080)"},
      {{"--batch", "--game-dir", game, "--set", "Temp\u03a9rature=1"}, "(U+03A9) in \"Temp\u03a9rature=1\""},
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=R\xE9 Monde"},
       "\"ScenarioName=R\\xE9 Monde\" is not UTF-8 text (\\xE9)"},
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=\xC3"}, "(\\xC3)"},
      // A settings value is one line.
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=x\r\nGeneratorMode;3"},
       "the value of ScenarioName holds a line end"},
      // The reader would cut the line after 200 characters.
      {{"--batch", "--game-dir", game, "--set", "ScenarioName=" + std::string(188, 'x')},
       "\"ScenarioName;\" and the value make 201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Result result = Run(c.args);
    // Status 2 is the usage-error status.
    EXPECT_EQ(result.status, 2);
    // Not even the mode line is printed.
    EXPECT_EQ(result.out, "");
    const auto lines = Lines(result.err);
    ASSERT_FALSE(lines.empty());
    // The first line names the program and the offending option, key or value.
    EXPECT_EQ(lines[0].rfind("TarvexGenerator: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    // The one line that matters and where to find the rest, not the whole usage.
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_EQ(lines[1], "Run with --help for usage.");
    // No box is printed, because the backup question never came.
    EXPECT_EQ(result.err.find("Confirm:"), std::string::npos);
    // A refused command line never creates Backup.
    EXPECT_FALSE(fs::exists(game_ / "Backup"));
  }
}

// Help is honoured wherever it stands, even after --batch and --game-dir. It exits with status 0
// and prints nothing on stderr.
TEST_F(CommandLineTest, HelpPrintsUsageOnStandardOutput) {
  WriteGame();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--batch", "--game-dir", game_.string(), "--help"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Result result = Run(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, Usage());
    // Every option is mentioned in the usage text.
    for (const char* option : {"--batch", "--game-dir", "--seed", "--set", "--backup", "--inspect"}) {
      EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }
    // "--set KEY=VALUE ..." reads as if one --set took several pairs.
    EXPECT_NE(result.out.find("--set KEY=VALUE "), std::string::npos);
    EXPECT_EQ(result.out.find("KEY=VALUE ..."), std::string::npos);
    EXPECT_NE(result.out.find("repeat --set for each key: --set A=1 --set B=2"), std::string::npos);
    // Which options repeat is said in words, not as "VIEW FILE x 2".
    EXPECT_EQ(result.out.find(" x 2"), std::string::npos);
    EXPECT_NE(result.out.find("Repeatable: repeat --set for each key"), std::string::npos);
    EXPECT_NE(result.out.find("Repeatable: one --export-map VIEW FILE per picture"), std::string::npos);
    // Both ways to start the program, so a user sees that --batch is optional
    // (a build without Qt has one way only).
#ifdef TARVEX_HAS_WINDOWS
    EXPECT_NE(result.out.find("With windows: TarvexGenerator [--game-dir DIR]"), std::string::npos);
#endif
    EXPECT_NE(result.out.find("Batch:        TarvexGenerator --batch"), std::string::npos);
    // Asking for help starts no run.
    EXPECT_FALSE(fs::exists(game_ / "Backup"));
  }
}

TEST_F(CommandLineTest, MissingSettingsFileIsAnErrorBox) {
  // With a DB folder the folder passes for the game's, so the question comes.
  fs::create_directories(game_ / "DB");
  // --backup no answers the question, so the missing settings file is the only error.
  const Result result = Run({"--batch", "--game-dir", game_.string(), "--backup", "no"});
  // Status 1 marks a run that showed an error box.
  EXPECT_EQ(result.status, 1);
  // The question and its answer come first, then the error box, then the closing line.
  EXPECT_EQ(result.err, kWelcome +
                            " -> No\nError: File TarvexGener.csv not found\n"
                            "TarvexGenerator: the game folder did not load without errors; nothing was generated.\n");
}

TEST_F(CommandLineTest, BackupQuestionIsAnsweredFromTheCommandLine) {
  struct Case {
    std::vector<std::string> backupOption;
    std::string answer;
    bool backedUp;
  };
  // Without --backup a batch run answers Yes. --backup yes and --backup no choose the answer.
  const std::vector<Case> cases = {
      {{}, "Yes", true},
      {{"--backup", "yes"}, "Yes", true},
      {{"--backup", "no"}, "No", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.backupOption));
    // Each case starts from a fresh game folder, so the question is asked again.
    fs::remove_all(game_);
    WriteGame();
    // Map-only mode writes Province.csv only.
    std::vector<std::string> args = {"--batch", "--game-dir", game_.string(), "--set", "GeneratorMode=1"};
    args.insert(args.end(), c.backupOption.begin(), c.backupOption.end());

    Result result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    std::string expected = kWelcome + " -> " + c.answer + "\n";
    if (c.backedUp) {
      // The information box gives the folder with a backslash before BACKUP, whatever the
      // platform.
      expected += "Information: Original files were stored in " + game_.string() + "\\BACKUP directory.\n";
    }
    EXPECT_EQ(result.err, expected + kMapCreated);
    ASSERT_EQ(fs::exists(game_ / "Backup"), c.backedUp);
    // With No there is no backup folder to check and no second run to compare.
    if (!c.backedUp) continue;
    for (const std::string& name : kDatabaseFiles) {
      EXPECT_EQ(ReadFile(game_ / "Backup" / name), CrLf({"heading", std::string("contents of ") + name})) << name;
    }

    // The backup folder records the backup: the next start asks nothing.
    result = Run(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, kMapCreated);
  }
}

// --set changes the settings the run reads, and the last value wins. The settings file on disk
// stays as it was, which is checked at the end.
TEST_F(CommandLineTest, SetReplacesSettingsKeysLastOneWinning) {
  WriteGame();
  const std::string settingsFile = ReadFile(Config("TarvexGener.csv"));
  struct Case {
    std::vector<std::string> sets;
    std::string key;
    Json expected;
  };
  // A list key takes the whole new list, so "9" then "7;6" leaves 7, 6 and zeros, with no 9. 187
  // x's fit because "ScenarioName;" (13 characters) plus 187 makes 200. Surrounding spaces, a plus
  // sign and leading zeros are all accepted.
  const std::vector<Case> cases = {
      {{}, "Temperature", -2},
      {{"Temperature=1", "Temperature=3"}, "Temperature", 3},
      {{"TerainProbs=1;2;3;4;5"}, "TerainProbs", {1, 2, 3, 4, 5}},
      {{"TerainProbs=9", "TerainProbs=7;6"}, "TerainProbs", {7, 6, 0, 0, 0}},
      {{"ScenarioName=A=B"}, "ScenarioName", "A=B"},
      {{"ScenarioName="}, "ScenarioName", ""},
      {{"ScenarioName=" + std::string(187, 'x')}, "ScenarioName", std::string(187, 'x')},
      {{"SpecifiedMajors=CCC;DDD"}, "SpecifiedMajors", "CCC;DDD"},
      // Outside a list ';' ends the value, as in the settings file.
      {{"ScenarioName=A;B"}, "ScenarioName", "A"},
      {{"Temperature=3;warmer"}, "Temperature", 3},
      {{"Temperature= -4 "}, "Temperature", -4},
      {{"Temperature=+4"}, "Temperature", 4},
      // The ends of the range the window's slider allows.
      {{"Temperature=-4"}, "Temperature", -4},
      {{"Temperature=4"}, "Temperature", 4},
      {{"StartingCountrySize=0"}, "StartingCountrySize", 0},  // "Individual size"
      {{"CommonNationDynamism=250"}, "CommonNationDynamism", 250},
      {{"StartYear=-32768"}, "StartYear", -32768},
      {{"EndYear=32767"}, "EndYear", 32767},
      {{"StartYear=000001492"}, "StartYear", 1492},
      {{"IsRandomClimate=0"}, "IsRandomClimate", false},
      {{"GeneratorMode=2"}, "GeneratorMode", 2},
      // Converted to Windows-1252 on the way in, back to UTF-8 in the dump.
      {{"ScenarioName=R\u00e9 Monde \u20ac\u2122"}, "ScenarioName", "R\u00e9 Monde \u20ac\u2122"},
      {{"GoodsNames=gr\u00e4in;w\u00eene"}, "GoodsNames",
       {"gr\u00e4in", "w\u00eene", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    std::vector<std::string> args;
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    const Json dump = Inspect(args);
    // The dump shows each key under its settings-file name.
    EXPECT_EQ(dump.at("settings").at(c.key), c.expected);
  }
  // --set never writes the settings file.
  EXPECT_EQ(ReadFile(Config("TarvexGener.csv")), settingsFile);
}

// A key must match exactly. An unknown one exits 2, with a suggestion when a key is near enough.
TEST_F(CommandLineTest, UnknownKeySuggestsTheClosestKey) {
  WriteGame();
  struct Case {
    std::string key;
    std::string suggestion;  // empty: none
  };
  // Worked cases: Humdty lacks two letters of Humidity, so it is suggested. Hmdty lacks three,
  // which is more than two and more than a third of its five letters. StrtngFnds lacks three,
  // within a third of its ten. Temprtre lacks three letters of Temperature, more than a third of
  // eight.
  const std::vector<Case> cases = {
      {"Temprature", "Temperature"},
      {"temperature", "Temperature"},  // keys are exact, the suggestion ignores case
      {"TEMPERATURE", "Temperature"},
      {"T\u00e9mperature", "Temperature"},
      {"TerrainProbs", "TerainProbs"},
      {"GeneratorModus", "GeneratorMode"},
      {"Ag", "Age"},
      // Two edits are always near enough, otherwise a third of the typed key.
      {"Humdty", "Humidity"},
      {"Hmdty", ""},
      {"StrtngFnds", "StartingFunds"},
      {"Temprtre", ""},
      {"Tempxxxure", ""},
      {"Zzz", ""},
      {"Frobnicate", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Result result = Run({"--batch", "--game-dir", game_.string(), "--set", c.key + "=1"});
    EXPECT_EQ(result.status, 2);
    const auto lines = Lines(result.err);
    ASSERT_FALSE(lines.empty());
    std::string expected = "TarvexGenerator: --set: \"" + c.key + "\" is not a settings key";
    // Without a suggestion the line ends after "key".
    if (!c.suggestion.empty()) expected += "; did you mean " + c.suggestion + "?";
    EXPECT_EQ(lines[0], expected);
  }
}

// UTF-8 text from the command line reaches the scenario file as Windows-1252 bytes: é as 0xE9 and
// € as 0x80.
TEST_F(CommandLineTest, SetTextReachesTheGameFilesAsWindows1252) {
  WriteGame();
  const Result result = Run({"--batch", "--game-dir", game_.string(), "--seed", "5", "--set",
                             "ScenarioFileName=World", "--set", "ScenarioName=R\u00e9 Monde \u20ac"});
  ASSERT_EQ(result.status, 0) << result.err;
  // ScenarioFileName World names the file Scenarios/World.eug.
  const std::string scenario = ReadFile(game_ / "Scenarios" / "World.eug");
  EXPECT_NE(scenario.find("name = \"R\xE9 Monde \x80\""), std::string::npos) << scenario.substr(0, 300);
}

// With --inspect and no --backup the question is answered No, unlike a plain batch run. Only
// --backup yes writes a backup. Otherwise every file stays unchanged, Backup included.
TEST_F(CommandLineTest, InspectWritesNothingUnlessBackupYesIsGiven) {
  struct Case {
    std::vector<std::string> backupOption;
    std::string answer;
    bool backedUp;
  };
  const std::vector<Case> cases = {
      {{}, "No", false},
      {{"--backup", "no"}, "No", false},
      {{"--backup", "yes"}, "Yes", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.backupOption));
    fs::remove_all(game_);
    WriteGame();
    // The snapshot includes Backup, so any backup file written would show.
    const auto before = GameFiles(game_, true);
    std::vector<std::string> args = {"--batch", "--game-dir", game_.string(), "--inspect", "-"};
    args.insert(args.end(), c.backupOption.begin(), c.backupOption.end());
    const Result result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    // The question is still the first thing printed.
    EXPECT_EQ(result.err.rfind(kWelcome + " -> " + c.answer + "\n", 0), 0u) << result.err;
    EXPECT_EQ(fs::exists(game_ / "Backup"), c.backedUp);
    if (!c.backedUp) {
      EXPECT_EQ(GameFiles(game_, true), before);
    }
  }
}

// Once Backup\ exists the backup step copies in what it lacks without asking.
TEST_F(CommandLineTest, InspectLeavesAnIncompleteBackupAsItIs) {
  WriteGame();
  // A Backup folder with one file, which a plain run would top up without asking.
  WriteFile(game_ / "Backup" / "Province.csv", "older backup");
  const auto before = GameFiles(game_, true);
  // --inspect alone changes nothing, not even by the top-up.
  Result result = Run({"--batch", "--game-dir", game_.string(), "--inspect", "-"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(GameFiles(game_, true), before);

  // With --backup yes the missing files are copied in, and the older Province.csv stays.
  result = Run({"--batch", "--game-dir", game_.string(), "--inspect", "-", "--backup", "yes"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::exists(game_ / "Backup" / "Goods.csv"));
  EXPECT_EQ(ReadFile(game_ / "Backup" / "Province.csv"), "older backup");
}

TEST_F(CommandLineTest, ReportLinesComeInRunOrderBetweenTheBoxes) {
  WriteGame();
  // One stream for both, as a terminal shows them.
  std::ostringstream both;
  // Both streams go into one buffer, so the test sees the order a terminal would. Seed 77 makes
  // the seed line known.
  const int status = RunCommandLine({"--batch", "--game-dir", game_.string(), "--seed", "77"}, both, both, root_);
  ASSERT_EQ(status, 0) << both.str();
  const auto lines = Lines(both.str());
  const std::size_t backup = LineStarting(lines, "Information: Original files were stored");
  const std::size_t mode = LineStarting(lines, "Mode 0: Generate scenario with new map");
  const std::size_t seed = LineStarting(lines, "Seed 77");
  const std::size_t firstWrote = LineStarting(lines, "Wrote ");
  const std::size_t closing = LineStarting(lines, "Confirm: Scenario created succesfuly!");
  ASSERT_LT(closing, lines.size()) << both.str();
  // The backup box comes before the mode line, the mode line before the seed, and the seed before
  // the first written file.
  EXPECT_LT(backup, mode);
  EXPECT_LT(mode, seed);
  EXPECT_LT(seed, firstWrote);
  std::size_t wrote = 0;
  // Every Wrote line comes before the closing box.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Wrote ", 0) != 0) continue;
    ++wrote;
    EXPECT_LT(i, closing) << lines[i];
  }
  // Goods, tax_stab, DiplomaticMatrix, Colonists, Traders, the scenario, Revolt.csv, Revolt.txt, Province.
  EXPECT_EQ(wrote, 9u) << both.str();
}

// A run the loaded data refuses prints only the mode line, shows an error, exits 1 and changes no
// file.
TEST_F(CommandLineTest, RefusedRunPrintsNoSeedAndWritesNothing) {
  struct Case {
    std::string name;
    std::function<void()> breakGame;
    std::string modeLine;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"mode of the settings file",
       [&] {
         std::string settings = SettingsFile();
         const std::string line = "\r\nGeneratorMode;0\r\n";
         // SettingsFile writes GeneratorMode as 0. The line is swapped for 3 in the file, since
         // --set would refuse 3 as a usage error.
         settings.replace(settings.find(line), line.size(), "\r\nGeneratorMode;3\r\n");
         WriteFile(Config("TarvexGener.csv"), settings);
       },
       "Mode 3: unknown", "Error: GeneratorMode 3 is not a generator mode (0, 1 or 2): nothing was generated.\n"},
      {"missing revolt table", [&] { fs::remove(Config("TarvexGenerRevolt.csv")); },
       "Mode 0: Generate scenario with new map",
       "\r\n" + DisplayPath(Config("TarvexGenerRevolt.csv")) + " is missing\r\nNothing was generated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(game_);
    // Scenarios is made again after the folder was removed.
    fs::create_directories(game_ / "Scenarios");
    WriteGame();
    c.breakGame();
    const auto before = GameFiles(game_, true);
    // --backup no keeps Backup from appearing, so the snapshot can cover the whole folder.
    const Result result = Run({"--batch", "--game-dir", game_.string(), "--seed", "77", "--backup", "no"});
    EXPECT_EQ(result.status, 1);
    // There is no seed line, because a refused run prints no seed.
    EXPECT_EQ(result.out, c.modeLine + "\n");
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Confirm: Scenario created"), std::string::npos) << result.err;
    // Every file, Backup included, is as it was before the run.
    EXPECT_EQ(GameFiles(game_, true), before);
  }
}

// Checks the dump after a clean load: its top-level keys in order, every setting, and the
// provinces, sea zones and nations read from the fixture.
TEST_F(CommandLineTest, InspectDumpsWhatWasLoaded) {
  WriteGame();
  const Json dump = Inspect();

  std::vector<std::string> topLevel;
  for (const auto& item : dump.items()) topLevel.push_back(item.key());
  // ordered_json keeps the dump's key order, so the order is checked too.
  EXPECT_EQ(topLevel, (std::vector<std::string>{"settings", "nationsLoaded", "provinces", "seaZones", "nations"}));

  // Every key by its settings-file name, lists at their full capacity.
  const Json& settings = dump.at("settings");
  // One dump entry per setting key.
  EXPECT_EQ(settings.size(), SettingKeys().size());
  for (const SettingKey& key : SettingKeys()) EXPECT_TRUE(settings.contains(key.name)) << key.name;
  EXPECT_EQ(settings.at("Temperature"), -2);
  EXPECT_EQ(settings.at("ProvinceCount"), 2);
  EXPECT_EQ(settings.at("IndivSizeDoubled"), false);
  EXPECT_EQ(settings.at("IsRandomClimate"), true);
  EXPECT_EQ(settings.at("ScenarioName"), "Tiny world");
  EXPECT_EQ(settings.at("SpecifiedMajors"), "AAA;BBB");
  // Lists come at full capacity: two goods names were given, and eighteen entries are dumped.
  EXPECT_EQ(settings.at("GoodsNames").size(), 18u);
  EXPECT_EQ(settings.at("GoodsNames").at(1), "wine");
  EXPECT_EQ(settings.at("ReligNames").size(), 8u);
  EXPECT_EQ(settings.at("TerainProbs"), Json({30, 20, 15, 10, 5}));
  EXPECT_EQ(settings.at("Temper-4ClimateNew").size(), 9u);
  EXPECT_EQ(settings.at("TaxStab5").size(), 7u);

  EXPECT_EQ(dump.at("nationsLoaded"), 2);
  ASSERT_EQ(dump.at("provinces").size(), 7u);  // the land provinces and the five after them
  ASSERT_EQ(dump.at("seaZones").size(), 1u);
  ASSERT_EQ(dump.at("nations").size(), 2u);

  const Json& city = dump.at("provinces").at(0);
  EXPECT_EQ(city.at("id"), 1);
  // The Windows-1252 bytes 0xE9 and 0x80 come back as UTF-8 é and €.
  EXPECT_EQ(city.at("Name"), "Cit\u00e9 \u20ac");
  // Negative values stay JSON integers.
  EXPECT_TRUE(city.at("Manpower").is_number_integer());
  EXPECT_EQ(city.at("Manpower"), -5);
  EXPECT_EQ(city.at("NativCombat"), -3);
  EXPECT_EQ(city.at("NativPopulation"), 1200);
  EXPECT_EQ(city.at("IsCoastal"), true);
  // Province 1 is AAA's start, and the dump shows it owned by nation 1.
  EXPECT_EQ(city.at("Owner"), 1);
  // Province 1 borders only province 2, as the index and data tables say.
  EXPECT_EQ(city.at("Adjacent"), Json({2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dump.at("provinces").at(6).at("Name"), "S1470");

  const Json& sea = dump.at("seaZones").at(0);
  EXPECT_EQ(sea.at("Name"), "North Sea");
  EXPECT_EQ(sea.at("Coldness"), -3);
  EXPECT_EQ(sea.at("HasIce"), true);

  const Json& aland = dump.at("nations").at(0);
  EXPECT_EQ(aland.at("Tag"), "AAA");
  EXPECT_EQ(aland.at("Stability"), -1);
  // AAA's Port;CoT from the nations table, as a bit set.
  EXPECT_EQ(aland.at("Specifics"), SpecificPort | SpecificCoT);
  EXPECT_EQ(aland.at("StartLoc"), 1);
  EXPECT_EQ(aland.at("OwnedProvinces"), Json({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(aland.at("KnownExtra").size(), 11u);
  EXPECT_EQ(dump.at("nations").at(1).at("Name"), "B\u00f6rland");
  EXPECT_EQ(dump.at("nations").at(1).at("StartLoc"), 2);
}

// Each entry of each table holds exactly these fields. Both lists are sorted, so only the sets are
// compared.
TEST_F(CommandLineTest, InspectEntriesCarryEveryFieldByName) {
  WriteGame();
  const Json dump = Inspect();
  const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
      {"provinces",
       {"id", "Name", "IsCoastal", "Religion", "CarriedValue1", "Climate", "Manpower", "Income",
        "Terrain", "MineValue", "Goods", "PortSeaZone", "CarriedFlag", "CarriedValue2",
        "ColonDifficulty", "NativPopulation", "NativCombat", "NativPresent", "TradeNegotiation",
        "NativTolerance", "MuslimFactor", "MapX", "MapY", "Owner", "Adjacent"}},
      {"seaZones", {"id", "Name", "Climate", "HasIce", "HasStorm", "GalleysAllowed", "Coldness"}},
      {"nations",
       {"id", "Tag", "Name", "Religion", "Size", "Dynamism", "Gold", "TechGroup", "LandTech",
        "NavalTech", "TradeTech", "InfraTech", "Stability", "Infantry", "Cavalry", "Artillery",
        "Warships", "Galleys", "Transports", "AiFile", "Specifics", "StartLoc", "OwnedProvinces",
        "KnownExtra", "Shortfall", "SeaAccess"}},
  };
  for (const auto& [table, fields] : tables) {
    for (const Json& entry : dump.at(table)) {
      std::vector<std::string> keys;
      for (const auto& item : entry.items()) keys.push_back(item.key());
      std::sort(keys.begin(), keys.end());
      std::vector<std::string> expected = fields;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(keys, expected) << table << " " << entry.at("id");
    }
  }
}

// A dump written to a file ends with a line end and matches the one sent to stdout. The seed given
// to the first run leaves the dump unchanged.
TEST_F(CommandLineTest, InspectToAFileMatchesStandardOutput) {
  WriteGame();
  const fs::path file = root_ / "dump.json";
  const Result toFile = Run({"--batch", "--game-dir", game_.string(), "--seed", "7", "--inspect", file.string()});
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  // With a file named, nothing goes to stdout.
  EXPECT_EQ(toFile.out, "");
  const std::string text = ReadFile(file);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');

  const Result toOut = Run({"--batch", "--game-dir", game_.string(), "--inspect", "-"});
  EXPECT_EQ(toOut.out, text);
}

TEST_F(CommandLineTest, InspectStillDumpsAfterAnErrorBox) {
  WriteGame();
  // Without the nations table the load shows an error box and exits 1, but the dump is still
  // printed.
  fs::remove(Config("TarvexGenerNations.csv"));
  const Result result = Run({"--batch", "--game-dir", game_.string(), "--inspect", "-"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("\nError: File TarvexGenerNations.csv not found\n"), std::string::npos)
      << result.err;
  const Json dump = Json::parse(result.out);
  // No nation was loaded.
  EXPECT_EQ(dump.at("nationsLoaded"), 0);
  EXPECT_EQ(dump.at("provinces").size(), 5u);  // nothing was read: ProvinceCount is still 0
}

// A dump file in a missing folder is an error naming the path, and no file is created for it.
TEST_F(CommandLineTest, InspectFileThatCannotBeWrittenIsAnError) {
  WriteGame();
  const fs::path file = root_ / "missing-folder" / "dump.json";
  const Result result = Run({"--batch", "--game-dir", game_.string(), "--inspect", file.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(file.string()), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(file));
}

// Relative --game-dir values are resolved against the working directory. Goods.csv is removed
// before each run, so its return shows the run wrote into game_.
TEST_F(CommandLineTest, GameFolderIsMadeAbsolute) {
  WriteGame();
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  const WorkingDirectory cwd(elsewhere);
  for (const char* dir : {"../game", "../game/", "./../game"}) {
    SCOPED_TRACE(dir);
    fs::remove(game_ / "DB" / "Goods.csv");
    const Result result = Run({"--batch", "--game-dir", dir, "--seed", "42"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The second stdout line, after the mode line, is the seed.
    EXPECT_EQ(Lines(result.out)[1], "Seed 42");
    EXPECT_TRUE(fs::exists(game_ / "DB" / "Goods.csv"));
  }
  // The backup went into the game folder, and nothing went into the working directory.
  EXPECT_TRUE(fs::exists(game_ / "Backup"));
  EXPECT_FALSE(fs::exists(elsewhere / "Backup"));
  EXPECT_FALSE(fs::exists(elsewhere / "DB"));
}

// Without --game-dir the program's folder, passed as game_, is used as the game folder. The
// working directory root_ holds no game.
TEST_F(CommandLineTest, GameFolderDefaultsToTheProgramsFolder) {
  WriteGame();
  const WorkingDirectory cwd(root_);
  std::ostringstream out;
  std::ostringstream err;
  // 4294967295, which is 2^32 - 1, is the largest seed accepted.
  const int status = RunCommandLine({"--batch", "--seed", "4294967295", "--set", "GeneratorMode=0"}, out, err, game_);
  EXPECT_EQ(status, 0) << err.str();
  const auto lines = Lines(out.str());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Mode 0: Generate scenario with new map");
  EXPECT_EQ(lines[1], "Seed 4294967295");
  // A written path is shown relative to the game folder, with the platform's separator, followed
  // by its byte count.
  const std::string goods = (fs::path("DB") / "Goods.csv").string();
  EXPECT_EQ(lines[2], "Wrote " + goods + " (" + std::to_string(fs::file_size(game_ / "DB" / "Goods.csv")) + " bytes)");
}

// A load error skips generation entirely: status 1, no mode line on stdout, and the DB files as
// they were.
TEST_F(CommandLineTest, GenerationIsSkippedWhenTheLoadFailed) {
  WriteGame();
  fs::remove(Config("TarvexGenerSea.csv"));
  const Result result = Run({"--batch", "--game-dir", game_.string(), "--backup", "no"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("nothing was generated"), std::string::npos) << result.err;
  EXPECT_EQ(ReadFile(game_ / "DB" / "Goods.csv"), CrLf({"heading", "contents of Goods.csv"}));
}

TEST_F(CommandLineTest, MapOnlyRunOnTheDemoWritesTheProvinceTableAloneAndRepeatsBySeed) {
  std::map<std::string, std::string> tables;
  // Three copies of the demo folder, the first two run with seed 7 and the third with 8. Map-only
  // mode changes Province.csv alone. The same seed must give the same table, and another seed a
  // different one.
  for (const char* copy : {"first", "second", "third"}) {
    const fs::path game = root_ / copy;
    fs::copy(TARVEX_DEMO_DIR, game, fs::copy_options::recursive);
    const auto before = GameFiles(game);
    const std::string seed = std::string(copy) == "third" ? "8" : "7";
    const Result result = Run({"--batch", "--game-dir", game.string(), "--seed", seed, "--set", "GeneratorMode=1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string provinceTable = (fs::path("DB") / "Province.csv").string();
    EXPECT_EQ(result.out, "Mode 1: Generate map only\nSeed " + seed + "\nWrote " + provinceTable + " (" +
                              std::to_string(fs::file_size(game / "DB" / "Province.csv")) + " bytes)\n");
    auto after = GameFiles(game);
    EXPECT_NE(after.at("DB/Province.csv"), before.at("DB/Province.csv"));
    tables[copy] = after.at("DB/Province.csv");
    // The new table is put back, so the rest of the folder can be compared whole.
    after["DB/Province.csv"] = before.at("DB/Province.csv");
    EXPECT_EQ(after, before) << "a file other than DB/Province.csv changed";
  }
  EXPECT_EQ(tables["first"], tables["second"]);
  EXPECT_NE(tables["first"], tables["third"]);
}

// Each box kind is printed on stderr with its prefix. A confirm box adds the chosen answer, and
// only error boxes count as errors.
TEST(ConsoleUiTest, PrintsEveryBoxAndAnswersQuestions) {
  struct Case {
    BoxKind kind;
    std::vector<Button> buttons;
    Button answer;
    std::string printed;
  };
  // The Ok button prints as "OK".
  const std::vector<Case> cases = {
      {BoxKind::Error, {Button::Ok}, Button::Ok, "Error: two\nlines\n"},
      {BoxKind::Information, {Button::Ok}, Button::Ok, "Information: two\nlines\n"},
      {BoxKind::Confirm, {Button::Yes, Button::No}, Button::Yes, "Confirm: two\nlines -> Yes\n"},
      {BoxKind::Confirm, {Button::Ok, Button::Cancel}, Button::Ok, "Confirm: two\nlines -> OK\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    std::ostringstream err;
    ConsoleUi ui(err);
    EXPECT_EQ(ui.ShowMessage(c.kind, "two\nlines", c.buttons), c.answer);
    EXPECT_EQ(err.str(), c.printed);
    EXPECT_EQ(ui.ErrorCount(), c.kind == BoxKind::Error ? 1 : 0);
  }
}

TEST(ConsoleUiTest, AnswersCanBeSetPerButtonSet) {
  std::ostringstream err;
  ConsoleUi ui(err);
  // SetAnswer fixes the answer for one set of buttons.
  ui.SetAnswer({Button::Ok, Button::Cancel}, Button::Cancel);
  ui.SetAnswer({Button::Yes, Button::No}, Button::No);
  EXPECT_EQ(ui.ShowMessage(BoxKind::Confirm, "Quit?", {Button::Ok, Button::Cancel}), Button::Cancel);
  EXPECT_EQ(ui.ShowMessage(BoxKind::Confirm, "Back up?", {Button::Yes, Button::No}), Button::No);
  // A button set without an answer of its own takes its first button.
  EXPECT_EQ(ui.ShowMessage(BoxKind::Confirm, "Go on?", {Button::Abort, Button::Cancel}), Button::Abort);
  EXPECT_EQ(err.str(), "Confirm: Quit? -> Cancel\nConfirm: Back up? -> No\nConfirm: Go on? -> Abort\n");
}

TEST(ConsoleUiTest, PreviewClosesWithItsAnswerAndPrintsNothing) {
  std::ostringstream err;
  ConsoleUi ui(err);
  Session session(ui);
  // A preview answers Ok unless another answer was set, and prints nothing either way.
  EXPECT_EQ(ui.ShowPreview(session, {}), PreviewAnswer::Ok);
  ui.SetPreviewAnswer(PreviewAnswer::Abort);
  EXPECT_EQ(ui.ShowPreview(session, {}), PreviewAnswer::Abort);
  EXPECT_EQ(err.str(), "");
}

// Each Windows-1252 byte becomes its UTF-8 character. The NUL case is built with an explicit
// length, so the NUL byte is kept.
TEST(TextEncodingTest, Windows1252BecomesUtf8) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain ASCII ;-)", "plain ASCII ;-)"},
      {"\x7F", "\x7F"},
      {"\x80", "\u20ac"},
      {"\x8A\x8C\x8E", "\u0160\u0152\u017d"},
      {"\x91\x92\x93\x94", "\u2018\u2019\u201c\u201d"},
      {"\x96\x97\x99", "\u2013\u2014\u2122"},
      {"\x9F", "\u0178"},
      // Undefined in Windows-1252: kept as the C1 control of the same number.
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"\xA0", "\u00a0"},
      {"Cit\xE9", "Cit\u00e9"},
      {"\xFF", "\u00ff"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& [bytes, utf8] : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_EQ(Windows1252ToUtf8(bytes), utf8);
  }
}

// Every byte survives the trip to UTF-8 and back with no problem, the five undefined ones through
// their C1 controls. The < > around each byte show that nothing is added or lost.
TEST(TextEncodingTest, EveryByteComesBackFromUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string text = std::string("<") + static_cast<char>(byte) + ">";
    const Windows1252Text back = Utf8ToWindows1252(Windows1252ToUtf8(text));
    EXPECT_FALSE(back.problem.has_value());
    EXPECT_EQ(back.bytes, text);
  }
}

// On a problem the result holds no bytes, and offset and length count bytes of the input. For
// example, é takes two bytes, so the Han character after it starts at offset 2 and spans 3. The
// character is set for valid UTF-8 that Windows-1252 lacks, and empty for invalid UTF-8.
TEST(TextEncodingTest, Utf8ThatWindows1252CannotHoldIsPinpointed) {
  struct Case {
    std::string utf8;
    std::size_t offset;
    std::size_t length;
    std::optional<char32_t> character;
  };
  const std::vector<Case> cases = {
      {"a\u03a9b", 1, 2, U'\u03a9'},
      {"\u00e9\u6f22", 2, 3, U'\u6f22'},
      {"\U0001F600", 0, 4, U'\U0001F600'},
      {"\u0080", 0, 2, U'\u0080'},  // byte 0x80 is the euro sign, not this control
      {"\u0100", 0, 2, U'\u0100'},
      // Not UTF-8: the bytes to blame.
      {"R\xE9 Monde", 1, 1, std::nullopt},          // a Windows-1252 byte
      {"\x80", 0, 1, std::nullopt},                 // a continuation byte alone
      {"\xC0\xAF", 0, 1, std::nullopt},             // never a lead byte
      {"\xE0\x80\xAF", 0, 3, std::nullopt},         // overlong
      {"\xED\xA0\x80", 0, 3, std::nullopt},         // a surrogate
      {"\xF4\x90\x80\x80", 0, 4, std::nullopt},     // past U+10FFFF
      {"\xF5\x80\x80\x80", 0, 1, std::nullopt},     // never a lead byte
      {"ok\xC3", 2, 1, std::nullopt},               // cut short
      {"\xE2\x82", 0, 2, std::nullopt},             // cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.utf8));
    const Windows1252Text result = Utf8ToWindows1252(c.utf8);
    ASSERT_TRUE(result.problem.has_value());
    EXPECT_EQ(result.problem->offset, c.offset);
    EXPECT_EQ(result.problem->length, c.length);
    EXPECT_EQ(result.problem->character, c.character);
    EXPECT_EQ(result.bytes, "");
  }
}

#ifdef TARVEX_HAS_MAPDRAW
// The map pictures of the world as the run left it, drawn without a display
// by the map editor's own code.
TEST_F(CommandLineTest, ExportMapWritesEachViewOfTheGeneratedWorld) {
  // Draws the terrain and nations pictures of one seeded run. The terrain picture is checked pixel
  // by pixel against the province table the run just wrote.
  WriteGame();
  const std::string terrain = (root_ / "terrain.png").string();
  const std::string nations = (root_ / "nations.png").string();
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine({"--batch", "--game-dir", game_.string(), "--seed", "7", "--set",
                                     "IsRandomTerain=1", "--export-map", "terrain", terrain, "--export-map",
                                     "nations", nations},
                                    out, err, root_ / "bin", {}, ui::ExportMapViewNamed);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_NE(out.str().find("Wrote map terrain to " + terrain), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Wrote map nations to " + nations), std::string::npos);
  const QImage picture(QString::fromStdString(terrain));
  ASSERT_FALSE(picture.isNull());
  // Both pictures are 2240 by 1030 pixels.
  EXPECT_EQ(picture.size(), QSize(2240, 1030));
  // Each province's square in the colour of the terrain the province table
  // was written with. The squares at (12, 28) and (15, 30) overlap: a corner
  // of each that the other leaves free.
  const std::vector<std::string> table = Lines(ReadFile(game_ / "DB" / "Province.csv"));
  const std::pair<int, QPoint> provinces[] = {{1, {10, 26}}, {2, {17, 32}}};
  for (const auto& [id, pixel] : provinces) {
    // A province's line starts with its id and a semicolon.
    const std::size_t at = LineStarting(table, std::to_string(id) + ";");
    ASSERT_LT(at, table.size()) << id;
    std::vector<std::string> fields;
    std::istringstream line(table[at]);
    for (std::string field; std::getline(line, field, ';');) fields.push_back(field);
    ASSERT_GT(fields.size(), 11u);
    // Field 11 of that line holds the terrain value, which is checked to lie in 0..4 before it
    // indexes the legend.
    const int terrainValue = std::stoi(fields[11]);
    ASSERT_GE(terrainValue, 0);
    ASSERT_LT(terrainValue, 5);
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(picture.pixel(pixel) & 0xFFFFFFu, ui::kTerrainLegend[static_cast<std::size_t>(terrainValue)].rgb) << id;
  }
  EXPECT_EQ(QImage(QString::fromStdString(nations)).size(), QSize(2240, 1030));
}

// Every bad --export-map use exits with the usage status before the backup step.
TEST_F(CommandLineTest, ExportMapIsCheckedBeforeAnythingRuns) {
  WriteGame();
  const std::string game = game_.string();
  struct Case {
    std::vector<std::string> args;
    std::string named;
    bool exporter;
  };
  // View names must match exactly, so "Terrain" is refused. Each use needs a VIEW and a non-empty
  // FILE, and the option cannot go with --inspect.
  const std::vector<Case> cases = {
      {{"--batch", "--game-dir", game, "--export-map", "sea", "x.png"}, "\"sea\" is no map view", true},
      {{"--batch", "--game-dir", game, "--export-map", "Terrain", "x.png"}, "\"Terrain\"", true},
      {{"--batch", "--game-dir", game, "--export-map", "terrain"}, "--export-map takes VIEW FILE", true},
      {{"--batch", "--game-dir", game, "--export-map", "terrain", ""}, "expected a file name", true},
      {{"--batch", "--game-dir", game, "--inspect", "-", "--export-map", "goods", "x.png"}, "--inspect", true},
      {{"--batch", "--game-dir", game, "--export-map", "goods", "x.png"}, "cannot draw maps", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::ostringstream out;
    std::ostringstream err;
    // An empty MapExporter gives the "cannot draw maps" error.
    const int status = RunCommandLine(c.args, out, err, root_ / "bin", {},
                                      c.exporter ? MapExporter(ui::ExportMapViewNamed) : MapExporter());
    EXPECT_EQ(status, kExitUsage);
    EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(game_ / "Backup"));
  }
  // Without --batch the windows would open: the export is refused there too.
  std::ostringstream out;
  std::ostringstream err;
  // Without --batch a window starter is given, and the export is still refused as a usage error.
  const int status = RunCommandLine({"--game-dir", game, "--export-map", "goods", "x.png"}, out, err, root_ / "bin",
                                    [](const WindowStart&) { return 0; }, ui::ExportMapViewNamed);
  EXPECT_EQ(status, kExitUsage);
  EXPECT_NE(err.str().find("--export-map goes with --batch"), std::string::npos) << err.str();
}

// A picture that cannot be written is named with its view. The other picture is still written, and
// the run exits with the error-shown status.
TEST_F(CommandLineTest, AMapThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
  WriteGame();
  const std::string missing = (root_ / "no-such-folder" / "climate.png").string();
  const std::string written = (root_ / "religion.png").string();
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine({"--batch", "--game-dir", game_.string(), "--export-map", "climate", missing,
                                     "--export-map", "religion", written},
                                    out, err, root_ / "bin", {}, ui::ExportMapViewNamed);
  EXPECT_EQ(status, kExitErrorShown);
  EXPECT_NE(err.str().find("--export-map climate: cannot write \"" + missing + "\""), std::string::npos) << err.str();
  EXPECT_TRUE(fs::exists(written));
  EXPECT_FALSE(fs::exists(missing));
}
#endif

}  // namespace
}  // namespace tarvex
