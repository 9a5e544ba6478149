/*
 * Tests the first-start backup of the eight database files. It covers the question, what Yes and
 * No do, the silent top-up of an existing Backup folder, and the refusal of a folder without DB.
 * It also covers failed writes, which must leave every file as it was. Each box shown is recorded
 * in t.ui.boxes, and the answers are queued in t.ui.answers.
 */
#include "backup.h"

#include <gtest/gtest.h>

#include <functional>

#include "commithook.h"
#include "foldersnapshot.h"
#include "gamepaths.h"

#include "gamefolder.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::kDatabaseFiles;
using testing::TestSession;

// The question as its box shows it. The command-line tests expect the same text after "Confirm: ".
const char* const kWelcome =
    "Welcome to Tarvex Scenario Generator.\n"
    "Do you want to backup original files:\n"
    "Province.csv, DiplomaticMatrix.csv, Colonists.csv, Traders.csv,\n"
    "Revolt.csv, Revolt.txt, Goods.csv and tax_stab.csv?";

TEST(FirstRunBackup, YesCopiesTheEightFilesAndSaysWhere) {
  GameFolder folder;
  TestSession t(folder.Dir());
  t.ui.answers = {Button::Yes};
  RunFirstRunBackup(*t);
  ASSERT_EQ(t.ui.boxes.size(), 2u);
  EXPECT_EQ(t.ui.boxes[0].kind, BoxKind::Confirm);
  EXPECT_EQ(t.ui.boxes[0].text, kWelcome);
  EXPECT_EQ(t.ui.boxes[0].buttons, (std::vector<Button>{Button::Yes, Button::No}));
  EXPECT_EQ(t.ui.boxes[1].kind, BoxKind::Information);
  EXPECT_EQ(t.ui.boxes[1].text, "Original files were stored in " + folder.Dir().string() + "\\BACKUP directory.");
  // Each backup copy matches its DB file byte for byte.
  for (const auto& name : kDatabaseFiles) EXPECT_EQ(folder.Read("Backup/" + name), folder.Read("DB/" + name)) << name;

  // The next start asks nothing and shows nothing.
  t.ui.Clear();
  // Backup now exists, so no question is asked.
  RunFirstRunBackup(*t);
  EXPECT_TRUE(t.ui.boxes.empty());
}

TEST(FirstRunBackup, NoLeavesNothingAndAsksAgainNextTime) {
  GameFolder folder;
  TestSession t(folder.Dir());
  // Two No answers for two runs, and both runs show the question.
  t.ui.answers = {Button::No, Button::No};
  RunFirstRunBackup(*t);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("Backup")));
  RunFirstRunBackup(*t);
  EXPECT_EQ(t.ui.boxes.size(), 2u);
  EXPECT_EQ(t.ui.boxes[1].text, kWelcome);
}

TEST(FirstRunBackup, ExistingBackupIsToppedUpWithThreeFilesOnlyAndNeverReplaced) {
  GameFolder folder;
  // Backup already exists and holds an older Goods.csv than DB does.
  folder.Write("Backup/Goods.csv", "older goods\r\n");
  folder.Write("DB/Goods.csv", "newer goods\r\n");
  TestSession t(folder.Dir());
  RunFirstRunBackup(*t);
  // An existing Backup folder gets no question and no box, even while it is being topped up.
  EXPECT_TRUE(t.ui.boxes.empty());
  EXPECT_EQ(folder.Read("Backup/Goods.csv"), "older goods\r\n");
  // Revolt.txt and tax_stab.csv are copied in. The five files checked below stay missing.
  EXPECT_EQ(folder.Read("Backup/Revolt.txt"), folder.Read("DB/Revolt.txt"));
  EXPECT_EQ(folder.Read("Backup/tax_stab.csv"), folder.Read("DB/tax_stab.csv"));
  for (const char* missing : {"Province.csv", "DiplomaticMatrix.csv", "Colonists.csv", "Traders.csv", "Revolt.csv"}) {
    EXPECT_FALSE(std::filesystem::exists(folder.Path(std::string("Backup/") + missing))) << missing;
  }
}

TEST(FirstRunBackup, FolderWithoutDatabaseIsNoGameFolderAndGetsNoBackup) {
  GameFolder folder;
  // Without DB the folder is not taken for the game's.
  folder.Remove("DB");
  TestSession t(folder.Dir());
  t.ui.answers = {Button::Yes};
  RunFirstRunBackup(*t);
  // An empty Backup folder would pass for a backup and the real one would
  // never be offered: nothing is made and nothing is asked.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("Backup")));
  ASSERT_EQ(t.ui.boxes.size(), 1u);
  EXPECT_EQ(t.ui.boxes[0].kind, BoxKind::Error);
  const std::string& text = t.ui.boxes[0].text;
  EXPECT_NE(text.find(folder.Dir().string()), std::string::npos) << text;
  EXPECT_NE(text.find("does not look like the game's folder"), std::string::npos) << text;
  EXPECT_NE(text.find("--game-dir"), std::string::npos) << text;

  // Once DB exists the question comes as on any first start.
  std::filesystem::create_directory(folder.Path("DB"));
  t.ui.Clear();
  t.ui.answers = {Button::Yes};
  RunFirstRunBackup(*t);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Backup")));
  ASSERT_EQ(t.ui.boxes.size(), 2u);
  EXPECT_EQ(t.ui.boxes[0].kind, BoxKind::Confirm);
}

TEST(FirstRunBackup, ABackupThatCannotBeWrittenNamesItsFilesAndComesAgain) {
  struct Case {
    const char* name;
    std::function<void(const GameFolder&)> block;
    std::size_t failingStep;  // of the commit; past the last: none fails
    std::string named;        // the files the error box names
  };
  // Commit steps are counted from the journal. Step 1 is the journal, so 1 + 5 makes the sixth
  // copy fail. In the first case the blocked folder makes every copy fail, so all eight files are
  // named.
  const std::vector<Case> cases = {
      // A file named Backup makes the folder impossible.
      {"file in the folder's place", [](const GameFolder& f) { f.Write("Backup", "not a directory"); }, 99,
       "\r\nDiplomaticMatrix.csv\r\nProvince.csv\r\nColonists.csv\r\nTraders.csv\r\nRevolt.csv\r\nRevolt.txt"
       "\r\ntax_stab.csv\r\nGoods.csv"},
      // The sixth copy fails after five were written (after the journal):
      // none may stay, nor the new folder, which would pass for a backup.
      {"the sixth copy fails", [](const GameFolder&) {}, 1 + 5, "\r\nRevolt.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    c.block(folder);
    const bool backupWasThere = std::filesystem::exists(folder.Path("Backup"));
    TestSession t(folder.Dir());
    t.ui.answers = {Button::Yes};
    // FailAt makes the commit step of that number fail while the backup runs. Step 99 lies past
    // the last step.
    testing::FailAt(c.failingStep, [&] { RunFirstRunBackup(*t); });
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[1].kind, BoxKind::Error);
    // The file list starts with a line end and puts one file on each CR LF line.
    EXPECT_EQ(t.ui.boxes[1].text, "These files could not be copied to " + DisplayPath(folder.Path("Backup")) + ":" +
                                      c.named + "\r\nNo file was copied, so every file is as it was.");
    // A folder made by the run is removed again, while a file that was there before stays.
    EXPECT_EQ(std::filesystem::exists(folder.Path("Backup")), backupWasThere);
    // No journal or staged file is left behind.
    EXPECT_EQ(testing::CommitLeftovers(folder.Dir()), std::vector<std::string>{});
  }
}

TEST(FirstRunBackup, AFileTheGameFolderLacksIsSkippedSilently) {
  GameFolder folder;
  // Colonists.csv missing from DB is skipped without an error, and the information box still
  // comes.
  folder.Remove("DB/Colonists.csv");
  TestSession t(folder.Dir());
  t.ui.answers = {Button::Yes};
  RunFirstRunBackup(*t);
  ASSERT_EQ(t.ui.boxes.size(), 2u);
  EXPECT_EQ(t.ui.boxes[1].kind, BoxKind::Information);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("Backup/Colonists.csv")));
  EXPECT_EQ(folder.Read("Backup/Revolt.txt"), folder.Read("DB/Revolt.txt"));
}

TEST(FirstRunBackup, ATopUpThatFailsNamesItsFilesAndChangesNothing) {
  GameFolder folder;
  folder.Write("Backup/Province.csv", "backed up\r\n");
  // A directory at .Goods.csv.tarvex-new makes the Goods.csv copy fail.
  folder.Write("Backup/.Goods.csv.tarvex-new/inside", "x");
  TestSession t(folder.Dir());
  // No question is asked: Backup exists, so this run is a top-up.
  RunFirstRunBackup(*t);
  ASSERT_EQ(t.ui.Errors().size(), 1u);
  EXPECT_TRUE(t.ui.Errors()[0].ends_with(":\r\nGoods.csv\r\nNo file was copied, so every file is as it was."))
      << t.ui.Errors()[0];
  // Neither Revolt.txt nor tax_stab.csv is copied, because the top-up writes all of its files or
  // none.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("Backup/Revolt.txt")));
  EXPECT_FALSE(std::filesystem::exists(folder.Path("Backup/tax_stab.csv")));
}

}  // namespace
}  // namespace tarvex
