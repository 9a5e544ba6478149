// The backup and restore commands copy their files all at once or not at
// all: a copy that fails half-way, or a crash, never leaves a mix.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "commithook.h"
#include "foldersnapshot.h"
#include "gamefolder.h"
#include "gamepaths.h"
#include "recovery.h"
#include "windowcommands.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::Describe;
using testing::kDatabaseFiles;
using testing::Snapshot;
using testing::TempDir;
using testing::TestSession;

// A game folder with its database, a backup and a scenario, and a saved
// scenario elsewhere: only what the commands touch.
struct CommandFolders {
  // Each database file gets different contents in DB, Backup and the saved folder, so a snapshot
  // shows where every file came from. t is declared after game, so it is built after it and gets
  // an existing folder path.
  CommandFolders() : game("tarvex-commands-game"), saved("tarvex-commands-saved"), t(game.path()) {
    for (const auto& name : kDatabaseFiles) {
      Write(game.path() / "DB" / name, "original " + name);
      Write(game.path() / "Backup" / name, "backed up " + name);
      Write(saved.path() / name, "saved " + name);
    }
    Write(game.path() / "Scenarios/myworld.eug", "my scenario");
    Write(saved.path() / "myworld.eug", "saved scenario");
    t.settings().ScenarioFileName = "myworld";
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    // Parent folders are made first, because a fresh temporary folder may lack DB, Backup or
    // Scenarios and the ofstream would not open.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Both folders, by relative path.
  testing::FolderSnapshot All(bool times = true) const {
    auto all = Snapshot(game.path(), times);
    // Entries from the saved folder get the prefix "saved/", so they cannot collide with names in
    // the game folder.
    for (auto& [name, bytes] : Snapshot(saved.path(), times)) all["saved/" + name] = bytes;
    return all;
  }
  TempDir game;
  TempDir saved;
  TestSession t;
};

struct Command {
  const char* name;
  std::function<void(CommandFolders&)> run;
  const char* errorStart;  // what the error box begins with, before the folder
};

// The list is built once; each entry runs its command on a given set of folders and says how its
// error box begins.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"Restore orig. files", [](CommandFolders& s) { RestoreOriginalFiles(*s.t); }, "These files could not be restored from "},
      {"Generate map only", [](CommandFolders& s) {
         // The recorded UI answers the question with Yes, so the map-only restore goes on to copy
         // files.
         s.t.ui.answers = {Button::Yes};
         OfferMapOnlyRestore(*s.t);
       }, "These files could not be restored from "},
      {"Backup scenario", [](CommandFolders& s) { BackupScenario(*s.t, s.saved.path()); }, "These files could not be copied to "},
      {"Restore scenario", [](CommandFolders& s) { RestoreScenario(*s.t, s.saved.path()); },
       "These files could not be restored from "},
  };
  return commands;
}

TEST(FileCommands, ACopyThatFailsHalfWayLeavesEveryFolderAsItWasAndNamesTheFile) {
  for (const Command& command : Commands()) {
    // RecordCommitPoints runs the command once on fresh folders and lists its commit steps. Each
    // step is then failed in turn on new folders.
    const auto points = testing::RecordCommitPoints([&] {
      CommandFolders s;
      command.run(s);
    });
    ASSERT_GT(points.size(), 8u) << command.name;
    // Failures are injected only at steps before the first RemoveOld. From that step on, the new
    // files are kept, so an unchanged folder would not be expected.
    for (std::size_t k = 0; k < points.size() && points[k].first != CommitStep::RemoveOld; ++k) {
      SCOPED_TRACE(std::string(command.name) + ", failure at " + Describe(points[k]));
      CommandFolders s;
      const auto before = s.All();
      testing::FailAt(k, [&] { command.run(s); });
      // Both folders, times included, must match the snapshot from before the failed run.
      EXPECT_EQ(s.All(), before);
      const auto errors = s.t.ui.Errors();
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_TRUE(errors[0].starts_with(command.errorStart)) << errors[0];
      EXPECT_TRUE(errors[0].ends_with("\r\nNo file was copied, so every file is as it was.")) << errors[0];
      // No question about quitting after a restore that did not happen.
      EXPECT_EQ(s.t.ui.boxes.back().kind, BoxKind::Error);
    }
  }
}

TEST(FileCommands, ATargetTheyMayNotReplaceOrASourceThatCannotBeReadStopsEveryCopy) {
  // Each case blocks one file before a restore; either way the restore must return false, change
  // nothing and show one box naming only Goods.csv.
  const std::vector<std::pair<const char*, std::function<void(const CommandFolders&)>>> cases = {
      {"read-only target",
       [](const CommandFolders& s) {
         fs::permissions(s.game.path() / "DB/Goods.csv", fs::perms::owner_write, fs::perm_options::remove);
       }},
      {"a folder as source",
       [](const CommandFolders& s) {
         fs::remove(s.game.path() / "Backup/Goods.csv");
         fs::create_directories(s.game.path() / "Backup/Goods.csv/inside");
       }},
  };
  for (const auto& [name, block] : cases) {
    SCOPED_TRACE(name);
    CommandFolders s;
    block(s);
    const auto before = s.All();
    EXPECT_FALSE(RestoreOriginalFiles(*s.t));
    EXPECT_EQ(s.All(), before);
    ASSERT_EQ(s.t.ui.boxes.size(), 1u);
    EXPECT_EQ(s.t.ui.boxes[0].text, "These files could not be restored from " +
                                        DisplayPath(s.game.path() / "Backup") +
                                        ":\r\nGoods.csv\r\nNo file was copied, so every file is as it was.");
  }
}

TEST(FileCommands, ACrashWhileCopyingLeavesTheOldFilesOrTheNewOnes) {
  // The one whose journal names a folder outside the game folder (a run
  // shows the same for the game's own folders).
  for (const Command& command : {Commands()[2]}) {
    const auto points = testing::RecordCommitPoints([&] {
      CommandFolders s;
      command.run(s);
    });
    CommandFolders finished;
    command.run(finished);
    // Snapshots without times are compared, and the expected new set comes from a run that was not
    // interrupted.
    const auto newSet = finished.All(false);
    bool replacing = false;
    for (std::size_t k = 0; k < points.size(); ++k) {
      SCOPED_TRACE(std::string(command.name) + ", crash at " + Describe(points[k]));
      CommandFolders s;
      const auto oldSet = s.All(false);
      ASSERT_TRUE(testing::CrashAt(k, [&] { command.run(s); }));
      // A new session on the same game folder stands for the next start; its recovery must succeed
      // and leave no commit leftovers in either folder.
      TestSession next(s.game.path());
      EXPECT_TRUE(RecoverInterruptedCommit(*next));
      EXPECT_EQ(s.All(false), replacing ? newSet : oldSet);
      EXPECT_EQ(testing::CommitLeftovers(s.game.path()), std::vector<std::string>{});
      EXPECT_EQ(testing::CommitLeftovers(s.saved.path()), std::vector<std::string>{});
      // replacing is updated after the checks, so a crash at the MarkReplacing step itself still
      // expects the old files; crashes at later steps expect the new ones.
      replacing = replacing || points[k].first == CommitStep::MarkReplacing;
    }
  }
}

}  // namespace
}  // namespace tarvex
