// Rolling again in the preview: each world shown is the world a batch run of
// its seed makes, going back regenerates it, edits belong to the world they
// were made on, and only the world accepted with OK is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "foldersnapshot.h"
#include "gamefolder.h"
#include "generationreport.h"
#include "generationrun.h"
#include "readers.h"
#include "recordingui.h"
#include "reportjson.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::CopyDemoWithBackedUpMap;
using testing::ReadBytes;
using testing::RecordingUi;
using testing::Snapshot;
using testing::TempDir;

constexpr PreviewAnswer kRoll = PreviewAnswer::RollAgain;
constexpr PreviewAnswer kBack = PreviewAnswer::Previous;

// A loaded copy of the demo folder with the preview on.
struct DemoGame {
  DemoGame(int mode, std::optional<std::uint32_t> seed) : dir("tarvex-roll"), session(ui) {
    game = dir.path() / "game";
    CopyDemoWithBackedUpMap(game);
    session.GameDir = game;
    session.FixedSeed = seed;
    session.OverrideSetting("GeneratorMode", std::to_string(mode));
    session.OverrideSetting("EditorEnabled", "1");
    EXPECT_TRUE(LoadSettings(session, true));
  }
  // The bytes of each file the run wrote, by its fragment.
  std::map<std::string, std::string> Written(const RunReport& run) const {
    std::map<std::string, std::string> files;
    for (const std::string& fragment : run.files) {
      std::string name = fragment.substr(1);
      std::replace(name.begin(), name.end(), '\\', '/');
      files[fragment] = ReadBytes(game / name);
    }
    return files;
  }
  // The seeds of the worlds shown, each once, in the order first shown.
  std::vector<std::uint32_t> Rolled() const {
    std::vector<std::uint32_t> seeds;
    for (const PreviewWorld& world : ui.shownWorlds) {
      if (std::find(seeds.begin(), seeds.end(), world.seed) == seeds.end()) seeds.push_back(world.seed);
    }
    return seeds;
  }

  TempDir dir;
  fs::path game;
  RecordingUi ui;
  Session session;
};

// What a run from the command line with this seed writes (its preview closes
// with OK at once).
std::map<std::string, std::string> BatchRun(int mode, std::uint32_t seed) {
  DemoGame batch(mode, seed);
  const RunReport run = RunGeneration(batch.session);
  EXPECT_EQ(run.end, RunEnd::Quit);
  EXPECT_EQ(batch.ui.previews, 1);
  return batch.Written(run);
}

TEST(RollAgain, TheWorldAcceptedIsTheOneABatchRunOfItsSeedWrites) {
  struct Case {
    const char* name;
    int mode;
    std::vector<PreviewAnswer> answers;  // before the last preview's OK
    std::vector<std::size_t> shown;      // the worlds shown, as places in the order rolled
  };
  const Case cases[] = {
      {"accepted at once", 0, {}, {0}},
      {"three rolls, back twice", 0, {kRoll, kRoll, kRoll, kBack, kBack}, {0, 1, 2, 3, 2, 1}},
      {"back to the first world", 0, {kRoll, kBack}, {0, 1, 0}},
      {"nothing before the first world", 0, {kBack}, {0, 0}},
      {"a roll after going back comes last", 0, {kRoll, kRoll, kBack, kBack, kRoll, kBack}, {0, 1, 2, 1, 0, 3, 2}},
      {"map only", 1, {kRoll, kRoll, kBack}, {0, 1, 2, 1}},
      {"scenario on the original map", 2, {kRoll, kRoll, kBack}, {0, 1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DemoGame g(c.mode, 1234);
    g.ui.previewAnswers.assign(c.answers.begin(), c.answers.end());
    const RunReport run = RunGeneration(g.session);
    ASSERT_EQ(run.end, RunEnd::Quit);
    EXPECT_TRUE(g.ui.Errors().empty()) << g.ui.Errors()[0];

    const std::vector<std::uint32_t> rolled = g.Rolled();
    ASSERT_EQ(g.ui.shownWorlds.size(), c.shown.size());
    ASSERT_EQ(rolled.size(), *std::max_element(c.shown.begin(), c.shown.end()) + 1)
        << "every roll gives a seed not shown before";
    EXPECT_EQ(rolled[0], 1234u) << "the given seed makes the first world";
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(g.ui.shownWorlds[i].seed, rolled[c.shown[i]]) << "preview " << i;
      EXPECT_EQ(g.ui.shownWorlds[i].hasPrevious, c.shown[i] > 0) << "preview " << i;
    }
    const std::uint32_t accepted = rolled[c.shown.back()];
    EXPECT_EQ(run.seed, accepted);
    const auto written = g.Written(run);
    const auto batch = BatchRun(c.mode, accepted);
    ASSERT_EQ(written.size(), batch.size());
    for (const auto& [fragment, bytes] : batch) {
      EXPECT_TRUE(written.at(fragment) == bytes) << fragment << " differs from a batch run of seed " << accepted;
    }
  }
}

TEST(RollAgain, RolledWorldsDifferFromOneAnother) {
  DemoGame g(0, 99);
  g.ui.previewAnswers = {kRoll, kRoll};
  // Terrain, goods, religion and owner of every province as shown.
  std::vector<std::string> provinceTables;
  g.ui.whilePreviewShown = [&g, &provinceTables] {
    std::string world;
    for (int id = 1; id <= g.session.GenSettings.ProvinceCount; ++id) {
      const TProvince& p = g.session.world.Provinces[static_cast<std::size_t>(id)];
      world += std::to_string(p.Terrain) + "," + std::to_string(p.Goods) + "," + std::to_string(p.Religion) + "," +
               std::to_string(p.Owner) + ";";
    }
    provinceTables.push_back(world);
  };
  const RunReport run = RunGeneration(g.session);
  ASSERT_EQ(run.end, RunEnd::Quit);
  ASSERT_EQ(provinceTables.size(), 3u);
  EXPECT_NE(provinceTables[0], provinceTables[1]);
  EXPECT_NE(provinceTables[1], provinceTables[2]);
  EXPECT_NE(provinceTables[0], provinceTables[2]);
}

TEST(RollAgain, AbortAfterRollingWritesNothing) {
  for (const std::vector<PreviewAnswer>& answers :
       {std::vector<PreviewAnswer>{kRoll, PreviewAnswer::Abort},
        std::vector<PreviewAnswer>{kRoll, kRoll, kBack, PreviewAnswer::Abort}}) {
    DemoGame g(0, std::nullopt);
    const auto before = Snapshot(g.game);
    g.ui.previewAnswers.assign(answers.begin(), answers.end());
    const RunReport run = RunGeneration(g.session);
    EXPECT_EQ(run.end, RunEnd::Aborted);
    EXPECT_EQ(g.ui.previews, static_cast<int>(answers.size()));
    EXPECT_TRUE(run.files.empty());
    EXPECT_EQ(Snapshot(g.game), before);
    EXPECT_TRUE(g.ui.boxes.empty()) << "no closing question after Abort";
    EXPECT_EQ(g.ui.progress.back(), 0);
  }
}

// A repaint changes the world tables in place, as the map editor does.
void Repaint(Session& session, int id) {
  TProvince& province = session.world.Provinces[static_cast<std::size_t>(id)];
  province.Terrain = static_cast<std::int8_t>((province.Terrain + 1) % 5);
}

TEST(RollAgain, EditsBelongToTheWorldTheyWereMadeOn) {
  const std::uint32_t seed = 4321;
  // Repainted on the first world, which is rolled away and gone back to: the
  // world comes back as its seed makes it.
  {
    DemoGame g(1, seed);
    g.ui.previewAnswers = {kRoll, kBack};
    g.ui.whilePreviewShown = [&g] {
      if (g.ui.previews == 1) Repaint(g.session, 1);
    };
    const RunReport run = RunGeneration(g.session);
    ASSERT_EQ(run.end, RunEnd::Quit);
    EXPECT_EQ(run.seed, seed);
    EXPECT_EQ(g.Written(run), BatchRun(1, seed));
  }
  // Repainted on the world accepted: the repaint is written.
  {
    DemoGame g(1, seed);
    g.ui.previewAnswers = {kRoll};
    g.ui.whilePreviewShown = [&g] {
      if (g.ui.previews == 2) Repaint(g.session, 1);
    };
    const RunReport run = RunGeneration(g.session);
    ASSERT_EQ(run.end, RunEnd::Quit);
    const auto written = g.Written(run);
    const auto batch = BatchRun(1, run.seed);
    EXPECT_NE(written.at("\\DB\\Province.csv"), batch.at("\\DB\\Province.csv"));
  }
}

TEST(RollAgain, AWorldFileGoneWhileThePreviewIsOpenEndsTheRunWithOneMessage) {
  DemoGame g(0, 5);
  const auto before = Snapshot(g.game);
  g.ui.previewAnswers = {kRoll};
  g.ui.whilePreviewShown = [&g] { fs::remove(g.game / "Config" / "TarvexGener.csv"); };
  const RunReport run = RunGeneration(g.session);
  EXPECT_EQ(run.end, RunEnd::Aborted);
  EXPECT_EQ(g.ui.previews, 1);
  EXPECT_EQ(g.ui.Errors(), std::vector<std::string>{"File TarvexGener.csv not found"});
  auto after = Snapshot(g.game);
  auto expected = before;
  expected.erase("Config/TarvexGener.csv");
  EXPECT_EQ(after, expected);
}

// Tells the report of each world the preview shows.
class PreviewReports final : public RunObserver {
 public:
  explicit PreviewReports(ReportCollector& collector) : collector_(collector) {}
  void Previewing(const Session&, const StagedTexts&) override {
    shown.push_back(ReportToJson(*collector_.previewed()).dump());
  }
  std::vector<std::string> shown;

 private:
  ReportCollector& collector_;
};

TEST(RollAgain, TheReportFollowsTheWorldShown) {
  DemoGame g(0, 77);
  g.ui.previewAnswers = {kRoll, kRoll, kBack};
  // The collector tells the watcher after it has built the report.
  struct Chain {
    explicit Chain(const Session& session) : collector(session, &watcher), watcher(collector) {}
    ReportCollector collector;
    PreviewReports watcher;
  } chain(g.session);
  const RunReport run = RunGeneration(g.session, &chain.collector);
  ASSERT_EQ(run.end, RunEnd::Quit);
  const std::vector<std::string>& shown = chain.watcher.shown;
  ASSERT_EQ(shown.size(), 4u);
  ASSERT_TRUE(chain.collector.report().has_value());
  const std::string accepted = ReportToJson(*chain.collector.report()).dump();
  EXPECT_EQ(shown.back(), accepted) << "the world shown last is the world written";
  EXPECT_EQ(shown[1], accepted) << "going back shows the report of that world again";
  EXPECT_NE(shown[0], accepted);
  EXPECT_NE(shown[2], accepted);

  // The report of a batch run of the same seed, read from its files.
  DemoGame batch(0, run.seed);
  ReportCollector batchCollector(batch.session);
  ASSERT_EQ(RunGeneration(batch.session, &batchCollector).end, RunEnd::Quit);
  EXPECT_EQ(ReportToJson(*batchCollector.report()).dump(), accepted);
}

}  // namespace
}  // namespace tarvex
