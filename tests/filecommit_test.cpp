// A set of files replaced all at once or not at all: on success, on a
// failure at each step, and after a crash at each step.
#include "filecommit.h"

#include <gtest/gtest.h>

#include <fstream>

#include "commithook.h"
#include "foldersnapshot.h"
#include "gamefiles.h"
#include "gamefolder.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::CommitLeftovers;
using testing::CrashAt;
using testing::Describe;
using testing::FailAt;
using testing::RecordCommitPoints;
using testing::Snapshot;
using testing::TempDir;

// A game folder with two old files, and a folder elsewhere (as "Backup
// scenario" writes into one the user chose).
struct Folders {
  Folders() : game("tarvex-commit-game"), elsewhere("tarvex-commit-elsewhere") {
    fs::create_directories(game.path() / "DB");
    fs::create_directories(game.path() / "Scenarios");
    Write(game.path() / "DB/Goods.csv", "old goods\r\n");
    Write(game.path() / "DB/Revolt.txt", "old revolts\r\n");
    Write(elsewhere.path() / "Goods.csv", "old saved goods\r\n");
  }
  static void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  // Two replacements, one new file, and one file outside the game folder.
  std::vector<NewFile> Files() const {
    return {{game.path() / "DB/Goods.csv", "new goods\r\n", false},
            {game.path() / "Scenarios/world.eug", "new scenario\r\n", false},
            {game.path() / "DB/Revolt.txt", "new revolts\r\n", true},
            {elsewhere.path() / "Goods.csv", "new saved goods\r\n", false}};
  }
  CommitResult Commit() const { return CommitFiles(game.path(), Files()); }

  // Both folders as one snapshot.
  testing::FolderSnapshot All(bool times = true) const {
    auto all = Snapshot(game.path(), times);
    for (auto& [name, bytes] : Snapshot(elsewhere.path(), times)) all["elsewhere/" + name] = bytes;
    return all;
  }
  std::vector<std::string> Leftovers() const {
    auto leftovers = CommitLeftovers(game.path());
    for (const auto& name : CommitLeftovers(elsewhere.path())) leftovers.push_back("elsewhere/" + name);
    return leftovers;
  }
  bool HoldsTheNewSet() const {
    return testing::ReadBytes(game.path() / "DB/Goods.csv") == "new goods\r\n" &&
           testing::ReadBytes(game.path() / "Scenarios/world.eug") == "new scenario\r\n" &&
           testing::ReadBytes(game.path() / "DB/Revolt.txt") == "new revolts\r\n" &&
           testing::ReadBytes(elsewhere.path() / "Goods.csv") == "new saved goods\r\n";
  }

  TempDir game;
  TempDir elsewhere;
};

TEST(CommitFiles, PutsEveryFileInPlaceAndLeavesNothingBehind) {
  Folders f;
  fs::permissions(f.game.path() / "DB/Revolt.txt", fs::perms::owner_write, fs::perm_options::remove);
  const CommitResult result = f.Commit();
  EXPECT_TRUE(result.committed);
  EXPECT_TRUE(result.failed.empty());
  EXPECT_TRUE(f.HoldsTheNewSet());
  // A read-only file the caller may replace gets a writable one.
  EXPECT_FALSE(IsReadOnly(f.game.path() / "DB/Revolt.txt"));
  EXPECT_EQ(f.Leftovers(), std::vector<std::string>{});
}

TEST(CommitFiles, ATargetThatCannotTakeItsFileStopsTheCommitBeforeAnyWrite) {
  struct Case {
    const char* name;
    std::function<void(const Folders&)> block;
    std::string failed;  // relative to the game folder
  };
  const std::vector<Case> cases = {
      {"read-only target", [](const Folders& f) {
         fs::permissions(f.game.path() / "DB/Goods.csv", fs::perms::owner_write, fs::perm_options::remove);
       }, "DB/Goods.csv"},
      {"folder as target", [](const Folders& f) { fs::create_directories(f.game.path() / "Scenarios/world.eug"); },
       "Scenarios/world.eug"},
      // Real failures while the new files are written: a folder where a new
      // file would go, a folder that does not exist.
      {"folder in the new file's way", [](const Folders& f) {
         fs::create_directories(f.game.path() / "DB/.Revolt.txt.tarvex-new/inside");
       }, "DB/Revolt.txt"},
      {"target folder missing", [](const Folders& f) { fs::remove_all(f.game.path() / "Scenarios"); },
       "Scenarios/world.eug"},
      {"no room for the journal", [](const Folders& f) {
         fs::create_directories(f.game.path() / "TarvexGener.journal/inside");
       }, "TarvexGener.journal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    c.block(f);
    const auto before = f.All();
    const CommitResult result = f.Commit();
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.failed, std::vector<fs::path>{f.game.path() / c.failed});
    EXPECT_EQ(f.All(), before);
  }
}

TEST(CommitFiles, AFailureAtAnyStepBeforeTheLastFileIsInPlaceChangesNothing) {
  const auto points = RecordCommitPoints([] { Folders().Commit(); });
  // The journal and its mark, and per file: new file, old file aside (three
  // had one), in place, old file removed; the journal removed.
  ASSERT_EQ(points.size(), 2u + 4 + 3 + 4 + 3 + 1);
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(Describe(points[k]));
    Folders f;
    const auto before = f.All();
    CommitResult result;
    FailAt(k, [&] { result = f.Commit(); });
    const CommitStep step = points[k].first;
    if (step == CommitStep::RemoveOld || step == CommitStep::RemoveJournal) {
      // Past the point of no return: done, and the next start tidies up.
      EXPECT_TRUE(result.committed);
      EXPECT_TRUE(f.HoldsTheNewSet());
      EXPECT_EQ(FinishInterruptedCommit(f.game.path()).outcome, RecoveryOutcome::Finished);
      EXPECT_EQ(f.Leftovers(), std::vector<std::string>{});
      continue;
    }
    EXPECT_FALSE(result.committed);
    EXPECT_FALSE(result.leftForNextStart);
    ASSERT_EQ(result.failed.size(), 1u);
    const bool journal = step == CommitStep::WriteJournal || step == CommitStep::MarkReplacing;
    EXPECT_EQ(result.failed[0], journal ? CommitJournalPath(f.game.path()) : f.Files()[points[k].second].target);
    EXPECT_EQ(f.All(), before);
  }
}

TEST(CommitFiles, ACrashAtAnyStepIsFinishedOrUndoneAtTheNextStart) {
  const auto points = RecordCommitPoints([] { Folders().Commit(); });
  Folders done;
  done.Commit();
  const auto newSet = done.All(false);
  bool placed = false;     // a journal was in place before the crash
  bool replacing = false;  // it said "replacing"
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(Describe(points[k]));
    Folders f;
    const auto oldSet = f.All(false);
    ASSERT_TRUE(CrashAt(k, [&] { f.Commit(); }));
    const Recovery recovery = FinishInterruptedCommit(f.game.path());
    EXPECT_EQ(recovery.outcome, replacing ? RecoveryOutcome::Finished
                                : placed  ? RecoveryOutcome::RolledBack
                                          : RecoveryOutcome::NothingToDo);
    auto after = f.All(false);
    // The two folders' own names differ between the two sets.
    EXPECT_EQ(after, replacing ? newSet : oldSet);
    EXPECT_EQ(f.Leftovers(), std::vector<std::string>{});
    // Once the journal is marked "replacing" the new set is decided.
    placed = placed || points[k].first == CommitStep::WriteJournal;
    replacing = replacing || points[k].first == CommitStep::MarkReplacing;
  }
  EXPECT_TRUE(replacing);
}

TEST(CommitFiles, AFailedMoveMidwayIsUndoneAndAnUndoThatFailsIsFinishedNextTime) {
  Folders f;
  const auto before = f.All();
  // The third file will not go in place, and then the first will not go back.
  testing::HookGuard guard([&](CommitStep step, std::size_t file) {
    return !((step == CommitStep::PutNew && file == 2) || (step == CommitStep::PutBack && file == 0));
  });
  CommitResult result = f.Commit();
  EXPECT_FALSE(result.committed);
  EXPECT_TRUE(result.leftForNextStart);
  EXPECT_NE(f.All(), before);
  SetCommitHookForTests({});
  // The journal still says "replacing": the next start finishes the set.
  EXPECT_EQ(FinishInterruptedCommit(f.game.path()).outcome, RecoveryOutcome::Finished);
  EXPECT_TRUE(f.HoldsTheNewSet());
  EXPECT_EQ(f.Leftovers(), std::vector<std::string>{});
}

TEST(FinishInterruptedCommit, AJournalItCannotReadStopsEveryLaterCommit) {
  Folders f;
  Folders::Write(CommitJournalPath(f.game.path()), "not a journal\r\n");
  const auto before = f.All();
  EXPECT_EQ(FinishInterruptedCommit(f.game.path()).outcome, RecoveryOutcome::Failed);
  const CommitResult result = f.Commit();
  EXPECT_FALSE(result.committed);
  EXPECT_EQ(result.failed, std::vector<fs::path>{CommitJournalPath(f.game.path())});
  EXPECT_EQ(f.All(), before);
}

TEST(FinishInterruptedCommit, AJournalCutOffBeforeItsEndNamesNothingAndGoes) {
  Folders f;
  const auto before = f.All();
  // The process died while it wrote the journal: no new file exists yet.
  Folders::Write(CommitJournalPath(f.game.path()),
                 "Tarvex Scenario Generator commit journal\r\nfile\r\nDB/Goods.csv\r\nDB/.Goods.csv.tarv");
  EXPECT_EQ(FinishInterruptedCommit(f.game.path()).outcome, RecoveryOutcome::RolledBack);
  EXPECT_EQ(f.All(), before);
  EXPECT_TRUE(f.Commit().committed);
}

TEST(FinishInterruptedCommit, NothingToDoWithoutAJournal) {
  Folders f;
  const auto before = f.All();
  EXPECT_EQ(FinishInterruptedCommit(f.game.path()).outcome, RecoveryOutcome::NothingToDo);
  EXPECT_EQ(f.All(), before);
}

}  // namespace
}  // namespace tarvex
