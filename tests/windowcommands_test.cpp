// The main window's file commands, without windows.
#include "windowcommands.h"

#include <fstream>

#include <gtest/gtest.h>

#include "gamefolder.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::kDatabaseFiles;
using testing::TempDir;
using testing::TestSession;

// Writes the bytes in binary mode, so no line ends are translated. The temporary stream closes,
// and so flushes, at the end of the statement. It is used for files in a TempDir, which GameFolder
// does not manage.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A game folder whose Backup holds each database file with the text "backed up NAME", distinct
// from the "original NAME" text the tests find in DB before any restore, so one read tells which
// copy is there. The scenario name "myworld" makes the scenario commands look for myworld.eug.
struct Folders {
  // folder is declared before t, so it is built first and its Dir() is ready when the session is
  // made; swapping the two members would hand the session a folder not yet built.
  Folders() : t(folder.Dir()) {
    for (const auto& name : kDatabaseFiles) folder.Write("Backup/" + name, "backed up " + name);
    t.settings().ScenarioFileName = "myworld";
  }
  GameFolder folder;
  TestSession t;
};

TEST(RestoreOriginalFiles, CopiesTheBackupAndOffersToQuit) {
  Folders f;
  f.t.ui.answers = {Button::Ok};
  EXPECT_TRUE(RestoreOriginalFiles(*f.t));
  for (const auto& name : kDatabaseFiles) EXPECT_EQ(f.folder.Read("DB/" + name), "backed up " + name) << name;
  ASSERT_EQ(f.t.ui.boxes.size(), 1u);
  EXPECT_EQ(f.t.ui.boxes[0].kind, BoxKind::Confirm);
  EXPECT_EQ(f.t.ui.boxes[0].text,
            "Original files: Province.csv, DiplomaticMatrix.csv, Colonists.csv, Traders.csv,\r\n"
            "Revolt.csv, Revolt.txt, Goods.csv and tax_stab.csv were restored from backup\r\nDo you want to quit ?");
  EXPECT_EQ(f.t.ui.boxes[0].buttons, (std::vector<Button>{Button::Ok, Button::Cancel}));
  // Clear drops the first run's boxes and answers, so the Cancel run starts with one queued answer
  // and its box is judged alone.
  f.t.ui.Clear();
  f.t.ui.answers = {Button::Cancel};
  EXPECT_FALSE(RestoreOriginalFiles(*f.t));
}

TEST(RestoreOriginalFiles, NamesWhatCouldNotBeRestoredInsteadOfClaimingSuccess) {
  Folders f;
  // Goods.csv and Traders.csv lose their backups; the error below lists Traders first, the order
  // in which the confirm text above names the database files.
  f.folder.Remove("Backup/Goods.csv");
  f.folder.Remove("Backup/Traders.csv");
  EXPECT_FALSE(RestoreOriginalFiles(*f.t));
  ASSERT_EQ(f.t.ui.boxes.size(), 1u);
  EXPECT_EQ(f.t.ui.boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(f.t.ui.boxes[0].text.ends_with(":\r\nTraders.csv\r\nGoods.csv")) << f.t.ui.boxes[0].text;
  EXPECT_EQ(f.folder.Read("DB/Province.csv"), "backed up Province.csv");  // the others were restored
  EXPECT_EQ(f.folder.Read("DB/Goods.csv"), "original Goods.csv\r\n");

  // Without any backup nothing changes and every file is named.
  GameFolder bare;
  TestSession t(bare.Dir());
  EXPECT_FALSE(RestoreOriginalFiles(*t));
  ASSERT_EQ(t.ui.Errors().size(), 1u);
  for (const auto& name : kDatabaseFiles) {
    EXPECT_NE(t.ui.Errors()[0].find("\r\n" + name), std::string::npos) << name;
    EXPECT_EQ(bare.Read("DB/" + name), "original " + name + "\r\n");
  }
}

// Each answer gets a fresh folder. Yes copies five files, while Province.csv, Goods.csv and
// tax_stab.csv keep their original text either way; No copies nothing.
TEST(OfferMapOnlyRestore, YesCopiesFiveFilesAndNoNone) {
  for (const Button answer : {Button::Yes, Button::No}) {
    Folders f;
    f.t.ui.answers = {answer};
    OfferMapOnlyRestore(*f.t);
    ASSERT_EQ(f.t.ui.boxes.size(), 1u);
    EXPECT_EQ(f.t.ui.boxes[0].text,
              "Do you want to restore orig. files: DiplomaticMatrix.csv, Colonists.csv, Traders.csv, Revolt.csv and "
              "Revolt.txt?");
    for (const auto& name : kDatabaseFiles) {
      const bool restored = answer == Button::Yes && name != "Province.csv" && name != "Goods.csv" &&
                            name != "tax_stab.csv";
      EXPECT_EQ(f.folder.Read("DB/" + name), restored ? "backed up " + name : "original " + name + "\r\n") << name;
    }
  }
}

TEST(BackupScenario, CopiesTheScenarioOrRandomAndTheDatabase) {
  struct Case {
    bool ownScenario;
    bool random;
    std::string copied;  // "" : none
    bool error;
  };
  // Own scenario present: only myworld.eug is copied, though Random.eug exists too. Only
  // Random.eug present: it is copied instead. Neither: no scenario file is copied and one error
  // ends with myworld.eug. The database files are copied in all three cases.
  const Case cases[] = {{true, true, "myworld.eug", false}, {false, true, "Random.eug", false}, {false, false, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied);
    Folders f;
    if (c.ownScenario) f.folder.Write("Scenarios/myworld.eug", "my scenario");
    if (c.random) f.folder.Write("Scenarios/Random.eug", "random scenario");
    TempDir target("tarvex-saved");
    BackupScenario(*f.t, target.path());
    EXPECT_EQ(std::filesystem::exists(target.path() / "myworld.eug"), c.copied == "myworld.eug");
    EXPECT_EQ(std::filesystem::exists(target.path() / "Random.eug"), c.copied == "Random.eug");
    for (const auto& name : kDatabaseFiles) EXPECT_TRUE(std::filesystem::exists(target.path() / name)) << name;
    ASSERT_EQ(f.t.ui.Errors().size(), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_TRUE(f.t.ui.Errors()[0].ends_with(":\r\nmyworld.eug")) << f.t.ui.Errors()[0];
    }
  }
}

TEST(RestoreScenario, NeedsAScenarioAndCopiesWhatTheFolderHolds) {
  Folders f;
  TempDir saved("tarvex-saved");
  // Neither scenario: an error naming the folder, and DB\ untouched.
  RestoreScenario(*f.t, saved.path());
  EXPECT_EQ(f.t.ui.Errors(), std::vector<std::string>{"No scenario found in: " + saved.path().string()});
  EXPECT_EQ(f.folder.Read("DB/Province.csv"), "original Province.csv\r\n");

  // Random.eug alone will do; the database files it lacks stay and are named.
  f.t.ui.Clear();
  // With Random.eug and a single database file in the folder, both are copied in, and the error
  // names the missing files such as Goods.csv but never Province.csv.
  WriteBytes(saved.path() / "Random.eug", "random");
  WriteBytes(saved.path() / "Province.csv", "saved map");
  RestoreScenario(*f.t, saved.path());
  EXPECT_EQ(f.folder.Read("Scenarios/Random.eug"), "random");
  EXPECT_EQ(f.folder.Read("DB/Province.csv"), "saved map");
  EXPECT_EQ(f.folder.Read("DB/Goods.csv"), "original Goods.csv\r\n");
  ASSERT_EQ(f.t.ui.Errors().size(), 1u);
  EXPECT_NE(f.t.ui.Errors()[0].find("\r\nGoods.csv"), std::string::npos);
  EXPECT_EQ(f.t.ui.Errors()[0].find("Province.csv"), std::string::npos);
}

TEST(ScenarioCommands, ANameThatLeavesItsFolderIsNeverCopied) {
  Folders f;
  // Taken as a path, ../escape would put the copy beside the target folder rather than in it; the
  // test checks that nothing lands there while the Random.eug fallback still reaches the target.
  f.t.settings().ScenarioFileName = "../escape";
  f.folder.Write("Scenarios/Random.eug", "random scenario");
  TempDir target("tarvex-saved");
  const auto inside = target.path() / "inside";
  std::filesystem::create_directories(inside);
  BackupScenario(*f.t, inside);
  EXPECT_FALSE(std::filesystem::exists(target.path() / "escape.eug"));
  EXPECT_TRUE(std::filesystem::exists(inside / "Random.eug"));
}

}  // namespace
}  // namespace tarvex
