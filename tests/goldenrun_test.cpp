// Seeded runs of the demo folder pinned by a digest of every file they write:
// any change of a draw, a rounding or an order shows here at once, even where
// the other tests only check what a world must look like.
#include <cstdint>
#include <fstream>
#include <map>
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

namespace fs = std::filesystem;
using testing::RecordingUi;
using testing::TempDir;

// FNV-1a, 64 bits: stable on every platform, and short enough to pin in a table.
std::string Digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  std::ostringstream text;
  text << std::hex << hash;
  return text.str();
}

using Settings = std::vector<std::pair<std::string, std::string>>;

// Every part of a run that can be random made random.
const Settings kAllRandom = {
    {"FantasyMode", "0"},         {"UseHistDiplMatrix", "0"},     {"RandomRelations", "1"},
    {"IsRandomGoods", "1"},       {"RandomizeGoodsValues", "1"},  {"IsRandomNativCombat", "1"},
    {"IsRandomNativPopulation", "1"}, {"IsRandomReligNation", "1"}, {"RandomizeDynamism", "1"},
    {"RandomStartLoc", "6"},      {"IsGoodsTerrainDependency", "1"}, {"IsContinentSpecifs", "1"},
    {"ClimateAffectsSeas", "1"},
};

// The digest of each game file a seeded run wrote, by its path in the game folder.
std::map<std::string, std::string> RunDigests(int mode, std::uint32_t seed, const Settings& settings) {
  TempDir dir("tarvex-golden");
  const fs::path game = dir.path() / "game";
  CopyDemoWithBackedUpMap(game);
  RecordingUi ui;
  Session session(ui);
  session.GameDir = game;
  session.FixedSeed = seed;
  session.OverrideSetting("GeneratorMode", std::to_string(mode));
  for (const auto& [key, value] : settings) session.OverrideSetting(key, value);
  LoadSettings(session, true);
  const RunReport report = RunGeneration(session);
  EXPECT_TRUE(ui.Errors().empty()) << ui.Errors()[0];
  EXPECT_EQ(report.end, RunEnd::Quit);
  std::map<std::string, std::string> digests;
  for (const std::string& fragment : report.files) {
    std::string name = fragment.substr(1);
    std::replace(name.begin(), name.end(), '\\', '/');
    digests[name] = Digest(ReadBytes(game / name));
  }
  return digests;
}

TEST(GoldenRun, EachModeWritesTheSameBytesAsBefore) {
  struct Case {
    const char* name;
    int mode;
    std::uint32_t seed;
    Settings settings;
    std::map<std::string, std::string> digests;
  };
  const std::vector<Case> cases = {
      {"delivered settings", 0, 1466, {},
       {{"DB/DiplomaticMatrix.csv", "66a1d8b2e0122a1"},
        {"DB/Goods.csv", "577fa3f5cb35287d"},
        {"DB/Province.csv", "4c5ba439bb6517b"},
        {"DB/Revolt.csv", "d90526c6d10003a5"},
        {"DB/Revolt.txt", "7d74690889d01f65"},
        {"DB/tax_stab.csv", "e9424ba8401ba95f"},
        {"Scenarios/TarvexWorld.eug", "442d33186312930f"}}},
      {"everything random", 0, 77, kAllRandom,
       {{"DB/Colonists.csv", "be5ceac55224cba4"},
        {"DB/DiplomaticMatrix.csv", "4bbad3fc566b894d"},
        {"DB/Goods.csv", "9af3d8970636117c"},
        {"DB/Province.csv", "d7024ad31c9652fb"},
        {"DB/Revolt.csv", "d90526c6d10003a5"},
        {"DB/Revolt.txt", "ffb2d08e4edbc764"},
        {"DB/Traders.csv", "19886ea0f1869b85"},
        {"DB/tax_stab.csv", "e9424ba8401ba95f"},
        {"Scenarios/TarvexWorld.eug", "dfc750586bc84e44"}}},
      {"map only", 1, 4242, kAllRandom, {{"DB/Province.csv", "7baec3a953a06dc"}}},
      {"scenario only", 2, 900, kAllRandom,
       {{"DB/Colonists.csv", "3d4b95d3d97022c1"},
        {"DB/Province.csv", "bb1ca2abc87f0955"},
        {"DB/Revolt.csv", "d90526c6d10003a5"},
        {"DB/Revolt.txt", "5bb67a8325f34eb"},
        {"DB/Traders.csv", "19886ea0f1869b85"},
        {"Scenarios/TarvexWorld.eug", "4cd774915e299494"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunDigests(c.mode, c.seed, c.settings), c.digests);
  }
}

}  // namespace
}  // namespace tarvex
