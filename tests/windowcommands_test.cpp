// The rules behind the main window's commands and controls, without windows.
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

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct Folders {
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
  f.t.ui.Clear();
  f.t.ui.answers = {Button::Cancel};
  EXPECT_FALSE(RestoreOriginalFiles(*f.t));
}

TEST(RestoreOriginalFiles, NamesWhatCouldNotBeRestoredInsteadOfClaimingSuccess) {
  Folders f;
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
  f.t.settings().ScenarioFileName = "../escape";
  f.folder.Write("Scenarios/Random.eug", "random scenario");
  TempDir target("tarvex-saved");
  const auto inside = target.path() / "inside";
  std::filesystem::create_directories(inside);
  BackupScenario(*f.t, inside);
  EXPECT_FALSE(std::filesystem::exists(target.path() / "escape.eug"));
  EXPECT_TRUE(std::filesystem::exists(inside / "Random.eug"));
}

TEST(ModeLayouts, StartUpAndCommandsDifferOnlyWhereIntended) {
  using T = SettingsTab;
  struct Case {
    int mode;
    T active;
    std::array<bool, 5> tabs;
    std::array<bool, 4> groups;
    bool general;
    int checked;
  };
  const Case commands[] = {
      {0, T::NationsBasic, {true, true, true, true, true}, {true, true, true, true}, true, 0},
      {1, T::Provinces, {true, true, false, false, false}, {true, false, false, false}, false, 1},
      {2, T::NationsBasic, {false, true, true, true, true}, {false, true, false, false}, true, 2},
  };
  for (const Case& c : commands) {
    const ModeLayout l = CommandLayout(c.mode);
    EXPECT_EQ(l.activeTab, c.active) << c.mode;
    EXPECT_EQ(l.tabShown, c.tabs) << c.mode;
    EXPECT_EQ(l.groupShown, c.groups) << c.mode;
    EXPECT_EQ(l.generalSettingsShown, c.general) << c.mode;
    EXPECT_EQ(l.checkedMode, c.checked) << c.mode;
  }
  EXPECT_TRUE(StartupLayout(1).generalSettingsShown);
  EXPECT_FALSE(StartupLayout(2).tabShown[4]);  // "Religion" hidden at start-up in mode 2
  EXPECT_TRUE(CommandLayout(2).tabShown[4]);
  for (const int unknown : {-1, 3, 120}) {
    const ModeLayout l = StartupLayout(unknown);
    EXPECT_EQ(l.checkedMode, 0);
    EXPECT_EQ(l.activeTab, T::NationsBasic);
    EXPECT_EQ(l.tabShown, (std::array<bool, 5>{true, true, true, true, true}));
  }
}

TEST(ReligionBalancing, PaganTakesWhatIsLeftAndTheMovedSliderYieldsWhenNothingIs) {
  TGenSettings s;
  s.ProvinceCount = 800;
  s.ReligProb = {0, 105, 56, 22, 59, 99, 23, 30};
  EXPECT_EQ(BalanceReligions(s, 1, 105), 105);
  EXPECT_EQ(s.ReligProb[0], 437);  // 800 - 364 + 1

  // Items 2..6 take 701, so Catholic has room for 100 only.
  s.ReligProb = {0, 0, 200, 200, 200, 51, 50, 30};
  EXPECT_EQ(BalanceReligions(s, 1, 200), 100);
  EXPECT_EQ(s.ReligProb[0], 0);
  EXPECT_EQ(s.ReligProb[1], 100);
  EXPECT_EQ(s.ReligProb[7], 30);  // the eighth item is no slider's

  // More provinces than the pagan slider shows.
  s.ProvinceCount = 895;
  s.ReligProb = {0, 0, 0, 0, 0, 0, 0, 0};
  BalanceReligions(s, 3, 0);
  EXPECT_EQ(s.ReligProb[0], kPaganSliderMax);
}

TEST(SizeDoubling, DoublesHalvesAndKeepsOneToTen) {
  World w;
  w.NationsLoaded = 4;
  const std::int8_t sizes[] = {7, 0, 1, 5};
  for (int n = 1; n <= 4; ++n) w.Nations[static_cast<std::size_t>(n)].Size = sizes[n - 1];
  SwitchSizeDoubling(w, false, true);
  EXPECT_EQ(w.Nations[1].Size, 10);
  EXPECT_EQ(w.Nations[2].Size, 1);
  EXPECT_EQ(w.Nations[3].Size, 2);
  EXPECT_EQ(w.Nations[4].Size, 10);
  SwitchSizeDoubling(w, true, true);  // no change of the box: nothing
  EXPECT_EQ(w.Nations[3].Size, 2);
  SwitchSizeDoubling(w, true, false);
  EXPECT_EQ(w.Nations[1].Size, 5);  // 7 came back as 5
  EXPECT_EQ(w.Nations[2].Size, 1);
  EXPECT_EQ(w.Nations[3].Size, 1);
}

TEST(Hints, StartLocationGoldMinesArmyAndYears) {
  EXPECT_EQ(StartLocationHint(0, true), "Starting provinces are historical");
  EXPECT_EQ(StartLocationHint(6, false), "Starting provinces are random");
  EXPECT_EQ(StartLocationHint(1, true), "Starting provinces are slightly randomized, distance = 1");
  EXPECT_EQ(StartLocationHint(5, false),
            "Starting provinces are slightly randomized, average distance from orig. loc. = 16");
  EXPECT_EQ(StartLocationHint(3, false),
            "Starting provinces are slightly randomized, average distance from orig. loc. = 4");
  EXPECT_EQ(GoldMinesShown(0), 0);
  EXPECT_EQ(GoldMinesShown(10), 9);
  EXPECT_EQ(GoldMinesShown(104), 99);
  EXPECT_EQ(GoldMinesShown(105), 100);
  EXPECT_EQ(ArmyStrength(1, '.'), "1.5");
  EXPECT_EQ(ArmyStrength(2, '.'), "3");
  EXPECT_EQ(ArmyStrength(3, ','), "4,5");
  EXPECT_EQ(ArmyStrength(30, ','), "45");
  struct Year {
    const char* text;
    int value;
  };
  const Year years[] = {{"1700", 1700}, {" 1600 ", 1600}, {"-5", -5}, {"abc", 1492}, {"", 1492},
                        {"12a", 1492},  {"-", 1492},      {"99999", 1492}, {"+7", 7}};
  for (const Year& y : years) EXPECT_EQ(YearFromText(y.text, 1492), y.value) << y.text;
}

}  // namespace
}  // namespace tarvex
