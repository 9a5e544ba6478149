// Game folders spelt in another case, as a Windows compatibility layer keeps
// them on a case-sensitive file system: the tool finds every file under the
// spelling it has, makes new ones under its own, and refuses names that
// differ only in case.
#include <cctype>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "commandline.h"
#include "gamefolder.h"
#include "gamepaths.h"
#include "pathcase.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::ReadBytes;
using testing::RecordingUi;
using testing::TempDir;

void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

TEST(GamePath, FindsEachPartUnderItsOwnSpellingAndMakesNewOnesTheToolsWay) {
  TempDir dir("tarvex-pathcase");
  const fs::path root = dir.path();
  Touch(root / "db" / "PROVINCE.CSV");
  Touch(root / "Config" / "tarvexgener.csv");
  Touch(root / "Config" / "TarvexGenerSea.csv");
  fs::create_directories(root / "SCENARIOS");
  struct Case {
    const char* fragment;
    fs::path expected;
  };
  const Case cases[] = {
      {"\\DB\\Province.csv", root / "db" / "PROVINCE.CSV"},        // every part in another case
      {"\\Config\\TarvexGener.csv", root / "Config" / "tarvexgener.csv"},
      {"\\Config\\TarvexGenerSea.csv", root / "Config" / "TarvexGenerSea.csv"},  // exact
      {"\\DB\\Goods.csv", root / "db" / "Goods.csv"},              // new file in a folder spelt otherwise
      {"\\Scenarios\\my world.eug", root / "SCENARIOS" / "my world.eug"},
      {"\\Backup", root / "Backup"},                                // new folder
      {"\\Backup\\province.csv", root / "Backup" / "province.csv"},  // below a new folder: as given
      {"\\DB\\PROVINCE.CSV.bak", root / "db" / "PROVINCE.CSV.bak"},  // a longer name is another name
  };
  for (const Case& c : cases) EXPECT_EQ(GamePath(root, c.fragment), c.expected) << c.fragment;
  // A file name joined to a folder the same way.
  EXPECT_EQ(EntryIn(root / "db", "Province.csv"), root / "db" / "PROVINCE.CSV");
  EXPECT_EQ(EntryIn(root / "db", "Revolt.txt"), root / "db" / "Revolt.txt");
}

TEST(GamePath, TwoSpellingsTakeTheExactOneOrNeither) {
  TempDir dir("tarvex-pathcase");
  const fs::path root = dir.path();
  Touch(root / "DB" / "goods.csv");
  Touch(root / "DB" / "GOODS.CSV");
  Touch(root / "DB" / "Province.csv");
  Touch(root / "DB" / "province.csv");
  EXPECT_EQ(GamePath(root, "\\DB\\Province.csv"), root / "DB" / "Province.csv");
  // Neither is the tool's own spelling: the check before a load refuses the
  // pair; the path stays the tool's spelling rather than a guess.
  EXPECT_EQ(GamePath(root, "\\DB\\Goods.csv"), root / "DB" / "Goods.csv");
}

TEST(GameFolderCase, NamesEveryPairThatDiffersOnlyInCase) {
  TempDir dir("tarvex-pathcase");
  const fs::path root = dir.path();
  Touch(root / "DB" / "Province.csv");
  Touch(root / "db" / "Goods.csv");
  Touch(root / "Config" / "TarvexGener.csv");
  Touch(root / "Config" / "TARVEXGENER.CSV");
  Touch(root / "Config" / "tarvexgener.csv");
  // Outside the tool's folders the game's own files are none of its business.
  Touch(root / "readme.txt");
  Touch(root / "README.TXT");
  RecordingUi ui;
  EXPECT_FALSE(CheckGameFolderCase(ui, root));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].kind, BoxKind::Error);
  const std::string& text = ui.boxes[0].text;
  for (const fs::path& named : {root / "DB", root / "db", root / "Config" / "TARVEXGENER.CSV",
                                root / "Config" / "TarvexGener.csv", root / "Config" / "tarvexgener.csv"}) {
    EXPECT_NE(text.find("\"" + DisplayPath(named) + "\""), std::string::npos) << named << "\n" << text;
  }
  EXPECT_EQ(text.find("readme"), std::string::npos) << text;
  EXPECT_EQ(ui.beeps, 0);

  RecordingUi clean;
  TempDir other("tarvex-pathcase");
  Touch(other.path() / "db" / "province.csv");
  Touch(other.path() / "CONFIG" / "TarvexGener.csv");
  EXPECT_TRUE(CheckGameFolderCase(clean, other.path()));
  EXPECT_TRUE(clean.boxes.empty());
}

// Every file under the folder with its bytes, keyed by its path relative to
// it; the first run's backup included, copied from tables spelt otherwise.
std::map<std::string, std::string> Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = entry.path().lexically_relative(root).generic_string();
    if (entry.is_regular_file()) files[relative] = ReadBytes(entry.path());
  }
  return files;
}

std::set<std::string> Entries(const fs::path& root) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    entries.insert(entry.path().lexically_relative(root).generic_string());
  }
  return entries;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
// Every other letter in upper case, beginning with the first.
std::string Mixed(std::string text) {
  bool up = true;
  for (char& c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      c = static_cast<char>(up ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
      up = !up;
    }
  }
  return text;
}

// Renames every entry under `root` (deepest first) with `spell`.
void Respell(const fs::path& root, const std::function<std::string(std::string)>& spell) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
    return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
  });
  for (const fs::path& entry : entries) {
    fs::rename(entry, entry.parent_path() / spell(entry.filename().string()));
  }
}

// Where a file the run wrote at `relative` in the original folder must lie in
// a folder respelt with `spell`: parts that existed before the run are spelt
// as on disk, parts the run made as the tool spells them.
std::string Expected(const std::string& relative, const std::set<std::string>& before,
                     const std::function<std::string(std::string)>& spell) {
  std::string original;
  std::string respelt;
  std::istringstream parts(relative);
  for (std::string part; std::getline(parts, part, '/');) {
    original += (original.empty() ? "" : "/") + part;
    respelt += (respelt.empty() ? "" : "/") + (before.count(original) > 0 ? spell(part) : part);
  }
  return respelt;
}

struct BatchRun {
  int status;
  std::string err;
};

BatchRun RunBatch(const fs::path& game) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine({"--batch", "--game-dir", game.string(), "--seed", "20261213"}, out, err,
                                    game / "bin");
  return {status, err.str()};
}

TEST(GameFolderCase, ABatchRunOnAnySpellingWritesTheSameBytes) {
  GameFolder original;
  const std::set<std::string> before = Entries(original.Dir());
  // Spellings taken before the run, applied to a fresh folder each.
  struct Case {
    const char* name;
    std::function<std::string(std::string)> spell;
  };
  const std::vector<Case> cases = {
      {"all lower case", Lower},
      {"all upper case", Upper},
      {"mixed case", Mixed},
  };
  const BatchRun reference = RunBatch(original.Dir());
  ASSERT_EQ(reference.status, kExitOk) << reference.err;
  const std::map<std::string, std::string> expected = Files(original.Dir());
  ASSERT_GT(expected.count("Scenarios/testworld.eug"), 0u);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    Respell(game.Dir(), c.spell);
    const BatchRun run = RunBatch(game.Dir());
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.err.find("does not exist"), std::string::npos) << run.err;
    std::map<std::string, std::string> respelt;
    for (const auto& [relative, bytes] : expected) respelt[Expected(relative, before, c.spell)] = bytes;
    EXPECT_EQ(Files(game.Dir()), respelt);
  }
}

TEST(GameFolderCase, ABatchRunRefusesNamesThatDifferOnlyInCaseAndChangesNothing) {
  GameFolder game;
  game.Write("DB/province.csv", "another province table\r\n");
  const std::map<std::string, std::string> unchanged = Files(game.Dir());
  const BatchRun run = RunBatch(game.Dir());
  EXPECT_EQ(run.status, kExitErrorShown);
  EXPECT_NE(run.err.find("\"" + DisplayPath(game.Path("DB/Province.csv")) + "\" and \"" +
                         DisplayPath(game.Path("DB/province.csv")) + "\""),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("nothing was read or generated"), std::string::npos) << run.err;
  EXPECT_EQ(Files(game.Dir()), unchanged);
  EXPECT_FALSE(fs::exists(game.Path("Backup")));
}

}  // namespace
}  // namespace tarvex
