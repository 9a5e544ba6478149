// Whole scenario runs on a copy of the demo folder: what the country blocks,
// the revolt definitions and the province table say must agree.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "generationrun.h"
#include "readers.h"
#include "recordingui.h"

namespace tarvex {
namespace {

using testing::CopyDemoWithBackedUpMap;
using testing::ReadBytes;

using testing::MakeFreshTempDir;
using testing::RecordingUi;
namespace fs = std::filesystem;

// Splits text at whitespace into integers and stops at the first token that does not read as one,
// so "12 13" gives {12, 13} and blank text gives an empty vector.
std::vector<int> Ids(const std::string& text) {
  std::vector<int> ids;
  std::istringstream in(text);
  for (int id; in >> id;) ids.push_back(id);
  return ids;
}

// A demo folder copy with a backup, run once with a fixed seed.
struct DemoRun {
  // The steps run in a fixed order. The fresh copy of the demo folder, the game folder, the mode,
  // the extra overrides and the seed must all be set before LoadSettings reads them. The snapshot
  // of every file is taken after loading but before RunGeneration, so before holds what the run
  // found on disk.
  DemoRun(const std::string& name, int mode, std::uint32_t seed,
          const std::vector<std::pair<std::string, std::string>>& settings = {})
      : session(std::make_unique<Session>(ui)) {
    dir = MakeFreshTempDir("tarvex-scenario-" + name);
    CopyDemoWithBackedUpMap(dir);
    session->GameDir = dir;
    session->OverrideSetting("GeneratorMode", std::to_string(mode));
    // Extra settings are applied after GeneratorMode. A later override of the same key replaces an
    // earlier one, so an entry for GeneratorMode here would replace the mode.
    for (const auto& [key, value] : settings) session->OverrideSetting(key, value);
    session->FixedSeed = seed;
    LoadSettings(*session, true);
    // A settings load that opens any message box fails the test before the run starts.
    EXPECT_TRUE(ui.boxes.empty());
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      // Keys are paths relative to the copy, with forward slashes, the same form Read takes, so
      // before.at("DB/Province.csv") finds the bytes from before the run.
      if (entry.is_regular_file()) before[fs::relative(entry.path(), dir).generic_string()] = ReadBytes(entry.path());
    }
    report = RunGeneration(*session);
  }
  // Deletes the whole copy, so each DemoRun leaves no folder behind even when its assertions fail.
  ~DemoRun() { fs::remove_all(dir); }
  std::string Read(const std::string& relative) const { return ReadBytes(dir / relative); }
  // Built from the scenario file name as loaded, with forward slashes, unlike the backslashed
  // fragments held in the run report.
  std::string ScenarioPath() const { return "Scenarios/" + session->GenSettings.ScenarioFileName + ".eug"; }

  RecordingUi ui;
  std::unique_ptr<Session> session;
  fs::path dir;
  std::map<std::string, std::string> before;
  RunReport report;
};

// The lists hold the province ids of one country block. A list whose line is missing holds {-1},
// so it never equals a real list.
struct CountryBlock {
  std::vector<int> owned, controlled, national;
  int colony = 0;  // the id of a "population = 50" city, if any
};

// Each match of a country heading starts a block that runs to the next closing brace on its own
// line; if none follows, find gives npos and the block runs to the end of the text. A tag seen
// twice keeps only its last block, and the block count check in the first test then comes out one
// short.
std::map<std::string, CountryBlock> CountryBlocks(const std::string& scenario) {
  std::map<std::string, CountryBlock> blocks;
  const std::regex country("country = \\{\r\n  tag = (\\w+)\r\n");
  for (auto it = std::sregex_iterator(scenario.begin(), scenario.end(), country); it != std::sregex_iterator(); ++it) {
    const std::size_t start = static_cast<std::size_t>(it->position());
    const std::string block = scenario.substr(start, scenario.find("\r\n}\r\n", start) - start);
    CountryBlock& b = blocks[(*it)[1]];
    std::smatch m;
    auto list = [&](const char* name) {
      const std::regex line(std::string("\r\n  ") + name + " = \\{([ 0-9]*)\\}\r\n");
      return std::regex_search(block, m, line) ? Ids(m[1]) : std::vector<int>{-1};
    };
    b.owned = list("ownedprovinces");
    b.controlled = list("controlledprovinces");
    b.national = list("nationalprovinces");
    // Only the first "population = 50" city in a block counts. Its location is the colony
    // province, and 0 means the block has none.
    if (std::regex_search(block, m, std::regex("population = 50\r\n    location = (\\d+)\r\n"))) b.colony = std::stoi(m[1]);
  }
  return blocks;
}

// For each block of the revolt definitions, collects the minimum province followed by the extra
// ones, so "minimum = {12 }" with "extra = { 13 14 }" gives {12, 13, 14}. The lazy middle part
// skips the date lines before minimum.
std::map<std::string, std::vector<int>> RevoltProvinces(const std::string& revolts) {
  std::map<std::string, std::vector<int>> result;
  const std::regex block("(\\w+) = \\{\r\n(?:\t[^\r]*\r\n)*?\tminimum = \\{(\\d+) \\}\r\n\textra = \\{ ([0-9 ]*)\\}\r\n");
  for (auto it = std::sregex_iterator(revolts.begin(), revolts.end(), block); it != std::sregex_iterator(); ++it) {
    std::vector<int> ids = {std::stoi((*it)[2])};
    for (int id : Ids((*it)[3])) ids.push_back(id);
    result[(*it)[1]] = ids;
  }
  return result;
}

TEST(ScenarioRun, ScenarioWithNewMapWritesEveryFileAndItsListsAgree) {
  // Outside fantasy rules a run also writes the colonists and traders, and
  // land-locked nations get colonies; random relations make a new matrix.
  DemoRun run("mode0", 0, 31, {{"FantasyMode", "0"}, {"UseHistDiplMatrix", "0"}, {"RandomRelations", "1"}});
  EXPECT_EQ(run.report.end, RunEnd::Quit);
  // The streamed message is built only when the check fails, so Errors()[0] is read only when at
  // least one error exists.
  EXPECT_TRUE(run.ui.Errors().empty()) << run.ui.Errors()[0];
  const std::string scenarioFragment = "\\Scenarios\\" + run.session->GenSettings.ScenarioFileName + ".eug";
  // The fragments use backslashes and follow the order the run wrote its files, with the scenario
  // between the matrix and the revolt files.
  EXPECT_EQ(run.report.files, (std::vector<std::string>{"\\DB\\Goods.csv", "\\DB\\tax_stab.csv", "\\DB\\Colonists.csv",
                                                        "\\DB\\Traders.csv", "\\DB\\DiplomaticMatrix.csv", scenarioFragment,
                                                        "\\DB\\Revolt.csv", "\\DB\\Revolt.txt", "\\DB\\Province.csv"}));
  for (const char* file : {"DB/Province.csv", "DB/DiplomaticMatrix.csv", "DB/Revolt.txt"}) {
    EXPECT_NE(run.Read(file), run.before.at(file)) << file << " kept its old contents";
  }
  EXPECT_EQ(run.Read("DB/Traders.csv"), run.Read("Config/TarvexGenerTraders.csv"));
  EXPECT_EQ(run.Read("DB/Revolt.csv"), run.Read("Config/TarvexGenerRevolt.csv"));
  const std::string scenario = run.Read(run.ScenarioPath());
  ASSERT_FALSE(scenario.empty());
  // rfind at position 0 returning 0 means the scenario text starts with the header block.
  EXPECT_EQ(scenario.rfind("header = {\r\n", 0), 0u);

  const auto blocks = CountryBlocks(scenario);
  const auto revolts = RevoltProvinces(run.Read("DB/Revolt.txt"));
  ASSERT_FALSE(blocks.empty());
  // The scenario holds blocks only for the nations placed, at most NationCount of them, while the
  // revolt definitions cover every loaded nation.
  EXPECT_EQ(static_cast<int>(blocks.size()),
            std::min<int>(run.session->GenSettings.NationCount, run.session->world.NationsLoaded));
  EXPECT_EQ(static_cast<int>(revolts.size()), run.session->world.NationsLoaded);
  std::map<int, std::string> holder;
  int colonies = 0;
  for (const auto& [tag, block] : blocks) {
    colonies += block.colony != 0;
    SCOPED_TRACE(tag);
    EXPECT_EQ(block.controlled, block.owned);
    EXPECT_EQ(block.national, block.owned);
    // A colony is appended as the last owned province and has no place in the revolt definitions,
    // so it is dropped before the comparison. If it is not last, the test stops for this nation.
    std::vector<int> withoutColony = block.owned;
    if (block.colony != 0) {
      ASSERT_EQ(withoutColony.back(), block.colony);
      withoutColony.pop_back();
    }
    ASSERT_TRUE(revolts.count(tag));
    EXPECT_EQ(withoutColony, revolts.at(tag));
    for (int id : block.owned) {
      // holder[id] in the message is evaluated only on failure, and then it names the earlier
      // owner of the province.
      EXPECT_TRUE(holder.emplace(id, tag).second) << "province " << id << " owned by " << holder[id] << " and " << tag;
    }
  }
  EXPECT_GT(colonies, 0) << "no land-locked nation got a colony";
}

// Each run gets its own folder name, and the DemoRun inside the lambda is destroyed on return, so
// the three runs never share files.
TEST(ScenarioRun, SameSeedGivesTheSameFiles) {
  auto files = [](const char* name, std::uint32_t seed) {
    DemoRun run(name, 0, seed);
    std::string all;
    for (const char* file : {"DB/Province.csv", "DB/DiplomaticMatrix.csv", "DB/Colonists.csv", "DB/Revolt.txt",
                             "DB/Goods.csv"}) {
      all += run.Read(file);
    }
    return all + run.Read(run.ScenarioPath());
  };
  const std::string first = files("a", 5);
  EXPECT_EQ(first, files("b", 5));
  EXPECT_NE(first, files("c", 6));
}

// Mode 2 copies Province.csv back from the backup and leaves the goods, tax and matrix files as
// they were. The scenario gets one "province = { id = " line per province, each counted only after
// a line end.
TEST(ScenarioRun, ScenarioOnlyPutsTheMapBackAndWritesProvinceReligions) {
  DemoRun run("mode2", 2, 9);
  EXPECT_TRUE(run.ui.Errors().empty()) << run.ui.Errors()[0];
  EXPECT_EQ(run.Read("DB/Province.csv"), run.Read("Backup/Province.csv"));
  for (const char* file : {"DB/Goods.csv", "DB/tax_stab.csv", "DB/DiplomaticMatrix.csv"}) {
    EXPECT_EQ(run.Read(file), run.before.at(file)) << file;
  }
  const std::string scenario = run.Read(run.ScenarioPath());
  const int provinces = run.session->GenSettings.ProvinceCount;
  int religionLines = 0;
  // Searching again from at + 1 moves past the current match, so each line is counted once.
  for (std::size_t at = scenario.find("\r\nprovince = { id = "); at != std::string::npos;
       at = scenario.find("\r\nprovince = { id = ", at + 1)) {
    ++religionLines;
  }
  EXPECT_EQ(religionLines, provinces);
  EXPECT_NE(scenario.find("\r\nprovince = { id = 1 religion = "), std::string::npos);
}

}  // namespace
}  // namespace tarvex
