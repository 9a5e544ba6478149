// A run changes the game folder all at once or not at all: an abort, a
// refusal or a failure leaves every file as it was, a crash at any point of
// the commit leaves the old set or the new one, and the files the run
// touches are exactly those its plan names.
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "commithook.h"
#include "filecommit.h"
#include "foldersnapshot.h"
#include "gamefolder.h"
#include "gamepaths.h"
#include "generationrun.h"
#include "readers.h"
#include "recovery.h"
#include "runplan.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::CommitLeftovers;
using testing::Describe;
using testing::GameFolder;
using testing::Snapshot;
using testing::TestSession;

// A loaded session on the small world, with a backup for mode 2 and every
// step that writes a file switched on.
struct Game {
  explicit Game(int mode, bool editor = false) : t(folder.Dir()) {
    folder.Write("Backup/Province.csv", "backed up map\r\n");
    t->OverrideSetting("GeneratorMode", std::to_string(mode));
    t->OverrideSetting("EditorEnabled", editor ? "1" : "0");
    t->OverrideSetting("FantasyMode", "0");
    t->OverrideSetting("UseHistDiplMatrix", "0");
    t->FixedSeed = 5;
    Load();
  }
  void Load() {
    LoadSettings(*t, true);
    EXPECT_TRUE(t.ui.boxes.empty()) << t.ui.Texts()[0];
  }
  GameFolder folder;
  TestSession t;
};

TEST(RunCommit, AbortARefusalOrAFailureLeavesEveryFileAsItWas) {
  struct Case {
    std::string name;
    int mode = 0;
    bool editor = false;
    std::function<void(Game&)> prepare = [](Game&) {};
    RunEnd end = RunEnd::Continue;
    std::string message;  // a part of the last box's text; empty: no box at all
    bool commitFailed = false;  // every step ran; the commit did not take place
  };
  std::vector<Case> cases = {
      {"abort in the preview", 0, true, [](Game& g) { g.t.ui.previewAnswer = PreviewAnswer::Abort; }, RunEnd::Aborted, ""},
      {"abort in the preview of a map-only run", 1, true,
       [](Game& g) { g.t.ui.previewAnswer = PreviewAnswer::Abort; }, RunEnd::Aborted, ""},
      {"read-only file the run may not replace", 0, false,
       [](Game& g) {
         fs::permissions(g.folder.Path("DB/Revolt.csv"), fs::perms::owner_write, fs::perm_options::remove);
       },
       RunEnd::Refused, "DB/Revolt.csv is read-only"},
      {"unknown mode", 3, false, [](Game&) {}, RunEnd::Refused, "is not a generator mode"},
      {"unreadable journal of an earlier commit", 0, false,
       [](Game& g) { g.folder.Write("TarvexGener.journal", "scrambled\r\n"); }, RunEnd::Refused,
       "could be neither completed nor undone"},
      // Failures after the preview, which the check before the run cannot see.
      {"template removed during the preview", 0, true,
       [](Game& g) {
         g.t.ui.whilePreviewShown = [&g] { g.folder.Remove("Config/TarvexGenerFixedProvince.csv"); };
       },
       RunEnd::Continue, "/DB/Province.csv\r\nNo game file was changed."},
      {"backed-up map removed during the preview", 2, true,
       [](Game& g) { g.t.ui.whilePreviewShown = [&g] { g.folder.Remove("Backup/Province.csv"); }; },
       RunEnd::Continue, "/DB/Province.csv\r\nNo game file was changed."},
      {"a folder where a new file goes", 0, false,
       [](Game& g) { g.folder.Write("DB/.Goods.csv.tarvex-new/inside", "x"); }, RunEnd::Continue,
       "/DB/Goods.csv\r\nNo game file was changed.", true},
  };
  // An injected failure at each step of the commit up to the last file in place.
  const auto points = testing::RecordCommitPoints([] {
    Game g(0);
    RunGeneration(*g.t);
  });
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (points[k].first == CommitStep::RemoveOld) break;
    cases.push_back({"failure at " + Describe(points[k]), 0, false,
                     [k](Game&) {
                       std::size_t count = 0;
                       SetCommitHookForTests([k, count](CommitStep, std::size_t) mutable { return count++ != k; });
                     },
                     RunEnd::Continue, "No game file was changed.", true});
  }
  ASSERT_GT(cases.size(), 20u);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g(c.mode, c.editor);
    // A read-only mark on one of the run's own files is cleared only when the
    // run replaces the file.
    fs::permissions(g.folder.Path("DB/Goods.csv"), fs::perms::owner_write, fs::perm_options::remove);
    g.t.ui.answers = {Button::Cancel};
    c.prepare(g);
    auto before = Snapshot(g.folder.Dir());
    const RunReport report = RunGeneration(*g.t);
    SetCommitHookForTests({});
    auto after = Snapshot(g.folder.Dir());
    // What the case itself removed during the preview.
    for (const char* removed : {"Config/TarvexGenerFixedProvince.csv", "Backup/Province.csv"}) {
      if (!after.contains(removed)) before.erase(removed);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(report.end, c.end);
    EXPECT_TRUE(report.files.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(g.t.ui.boxes.empty()) << g.t.ui.Texts()[0];
    } else {
      ASSERT_FALSE(g.t.ui.boxes.empty());
      const std::string& text = g.t.ui.boxes.back().text;
      std::string wanted = c.message;
      std::replace(wanted.begin(), wanted.end(), '/', fs::path::preferred_separator);
      EXPECT_NE(text.find(wanted), std::string::npos) << text;
      EXPECT_EQ(g.t.ui.boxes.back().kind, BoxKind::Error);
    }
    if (c.end == RunEnd::Continue) {
      const std::string& text = g.t.ui.boxes.back().text;
      EXPECT_EQ(text.find("succesfuly"), std::string::npos);
      EXPECT_TRUE(text.starts_with("The run could not write these files:\r\n")) << text;
      EXPECT_TRUE(text.ends_with("\r\nDo you want to quit ?")) << text;
    }
    // A commit that failed still had the bar at 10 before the question, then at 0.
    if (c.commitFailed) {
      EXPECT_EQ(g.t.ui.progress, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    }
  }
}

// The closing question is asked about files already in place, and the
// observer hears of each file once all are.
TEST(RunCommit, TheClosingQuestionComesOnceEveryFileIsInPlace) {
  struct Observer : RunObserver {
    explicit Observer(Game& game) : g(game) {}
    void FileWritten(const std::string& fragment) override {
      heard.push_back(fragment);
      boxesShown.push_back(g.t.ui.boxes.size());
      journalLeft = journalLeft || fs::exists(CommitJournalPath(g.folder.Dir()));
      stillOld += g.folder.Read("DB/Goods.csv") == "original Goods.csv\r\n" ? 1 : 0;
    }
    Game& g;
    std::vector<std::string> heard;
    std::vector<std::size_t> boxesShown;
    bool journalLeft = false;
    int stillOld = 0;
  };
  Game g(0, true);
  Observer observer(g);
  const RunReport report = RunGeneration(*g.t, &observer);
  EXPECT_EQ(observer.heard, report.files);
  EXPECT_EQ(observer.heard.size(), 9u);
  EXPECT_EQ(observer.boxesShown, std::vector<std::size_t>(9, 0));
  EXPECT_FALSE(observer.journalLeft);
  EXPECT_EQ(observer.stillOld, 0);
  ASSERT_EQ(g.t.ui.boxes.size(), 1u);
  EXPECT_EQ(g.t.ui.boxes[0].text, "Scenario created succesfuly!\r\nDo you want to quit ?");
}

// A run killed at each point of its commit in turn, then the next start.
TEST(RunCommit, ACrashAtAnyPointOfTheCommitLeavesTheOldSetOrTheNewOne) {
  const auto points = testing::RecordCommitPoints([] {
    Game g(0);
    RunGeneration(*g.t);
  });
  Game finished(0);
  RunGeneration(*finished.t);
  const auto newSet = Snapshot(finished.folder.Dir(), false);
  // Nine files, each written aside, moved in and (but the new scenario file)
  // its old file set aside and removed; the journal written, marked, removed.
  ASSERT_EQ(points.size(), 9u + 9 + 8 + 8 + 3);
  bool replacing = false;
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(Describe(points[k]));
    Game g(0);
    const auto oldSet = Snapshot(g.folder.Dir(), false);
    ASSERT_TRUE(testing::CrashAt(k, [&] { RunGeneration(*g.t); }));
    // The next start.
    TestSession next(g.folder.Dir());
    EXPECT_TRUE(RecoverInterruptedCommit(*next));
    EXPECT_EQ(Snapshot(g.folder.Dir(), false), replacing ? newSet : oldSet);
    EXPECT_EQ(CommitLeftovers(g.folder.Dir()), std::vector<std::string>{});
    if (replacing) {
      ASSERT_EQ(next.ui.boxes.size(), 1u);
      EXPECT_EQ(next.ui.boxes[0].kind, BoxKind::Information);
      EXPECT_NE(next.ui.boxes[0].text.find(DisplayPath(g.folder.Path("Scenarios/testworld.eug"))), std::string::npos);
    } else {
      EXPECT_TRUE(next.ui.boxes.empty()) << next.ui.Texts()[0];
    }
    replacing = replacing || points[k].first == CommitStep::MarkReplacing;
  }
}

// The files of the game folder a run reads from and moves into place, as
// the kernel saw them: not what the engine says it did.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& dir) : dir_(dir), fd_(inotify_init1(IN_NONBLOCK)) {
    for (const char* folder : {"", "Config", "DB", "Backup", "Scenarios"}) {
      const int wd = inotify_add_watch(fd_, (dir / folder).c_str(), IN_ACCESS | IN_MOVED_TO | IN_CLOSE_WRITE);
      folders_[wd] = folder;
    }
  }
  ~FolderWatch() { close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  bool Ok() const { return fd_ >= 0 && !folders_.contains(-1); }

  // Fragments read, and put in place by a move; files written under their own
  // name (not through a commit) count as written outside it.
  void Collect(std::set<std::string>& read, std::set<std::string>& placed, std::set<std::string>& writtenInPlace) {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t length = ::read(fd_, buffer, sizeof buffer);
      if (length <= 0) return;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->len == 0) continue;
        const std::string name = event->name;
        const std::string folder = folders_[event->wd];
        const std::string fragment = (folder.empty() ? "" : "\\" + folder) + "\\" + name;
        if (IsCommitLeftover(name) || name == ".tarvex-write-probe") continue;
        // A folder listed to find a name spelt in another case is a lookup,
        // not a file the run reads.
        if (event->mask & IN_ISDIR) continue;
        if (event->mask & IN_ACCESS) read.insert(fragment);
        if (event->mask & IN_MOVED_TO) placed.insert(fragment);
        if (event->mask & IN_CLOSE_WRITE) writtenInPlace.insert(fragment);
      }
    }
  }

 private:
  fs::path dir_;
  int fd_;
  std::map<int, std::string> folders_;
};

TEST(RunPlan, NamesExactlyTheFilesEachRunReadsAndWrites) {
  struct Switches {
    bool fantasy, history, zud, europe, asia, editor;
  };
  std::vector<Switches> combinations;
  for (int bits = 0; bits < 64; ++bits) {
    const Switches s{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0,
                     (bits & 32) != 0};
    if (s.zud && !s.history) continue;  // the nation stats choose only the historical matrix
    combinations.push_back(s);
  }
  GameFolder folder;
  folder.Write("Backup/Province.csv", "backed up map\r\n");
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  int runs = 0;
  for (int mode = 0; mode <= 2; ++mode) {
    for (const Switches& s : combinations) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " fantasy " + std::to_string(s.fantasy) + " history " +
                   std::to_string(s.history) + " zud " + std::to_string(s.zud) + " europe " +
                   std::to_string(s.europe) + " asia " + std::to_string(s.asia) + " editor " +
                   std::to_string(s.editor));
      for (const auto& [key, value] : std::vector<std::pair<std::string, bool>>{
               {"FantasyMode", s.fantasy}, {"UseHistDiplMatrix", s.history}, {"NationStats", s.zud},
               {"DontChangeEurope", s.europe}, {"DontChangeAsia", s.asia}, {"EditorEnabled", s.editor}}) {
        t->OverrideSetting(key, value ? "1" : "0");
      }
      t->OverrideSetting("GeneratorMode", std::to_string(mode));
      LoadSettings(*t, true);
      const RunPlan plan = PlanRun(t->GenSettings);
      t.ui.Clear();
      t.ui.previews = 0;

      FolderWatch watch(folder.Dir());
      ASSERT_TRUE(watch.Ok());
      const RunReport report = RunGeneration(*t);
      std::set<std::string> read, placed, writtenInPlace;
      watch.Collect(read, placed, writtenInPlace);
      ++runs;

      EXPECT_EQ(report.end, RunEnd::Quit);
      EXPECT_EQ(t.ui.previews, s.editor ? 1 : 0);
      const auto reads = plan.Reads();
      EXPECT_EQ(read, std::set<std::string>(reads.begin(), reads.end()));
      const auto targets = plan.Targets();
      EXPECT_EQ(placed, std::set<std::string>(targets.begin(), targets.end()));
      EXPECT_EQ(report.files, targets);
      // Nothing is written under its own name: every file goes through the commit.
      EXPECT_EQ(writtenInPlace, std::set<std::string>{});
    }
  }
  EXPECT_EQ(runs, 3 * 48);
}

}  // namespace
}  // namespace tarvex
