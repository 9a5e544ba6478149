/*
 * Exercises RunGeneration on the small test world. Each test builds a RunCase (a temporary game
 * folder plus a session whose settings are overridden and then loaded), runs the generator once or
 * twice, and checks the results. The checks cover the report, the recorded progress steps and
 * message boxes, and the bytes of the database files. Modes 0, 1 and 2 are tested for which files
 * they write, whether a seed repeats a run, how a preview abort or a cancelled closing question
 * reloads, and how protected regions are restored. They also test refusal before any change when a
 * needed path is missing, is the wrong kind or is read-only.
 */
#include "generationrun.h"

#include <gtest/gtest.h>

#include <functional>

#include "gamefiles.h"
#include "foldersnapshot.h"
#include "gamefolder.h"
#include "gamepaths.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::kDatabaseFiles;
using testing::Snapshot;
using testing::TestSession;

// A loaded session on the small world with every map step switched on.
struct RunCase {
  // The overrides are placed before LoadSettings is called; tests that change a setting after
  // loading go through settings() instead. The seed defaults to 42, which the map-only test reads
  // back from report.seed.
  explicit RunCase(int mode, std::uint32_t seed = 42) : t(folder.Dir()) {
    t->OverrideSetting("GeneratorMode", std::to_string(mode));
    for (const char* flag : {"IsRandomClimate", "ClimateAffectsSeas", "IsRandomTerain", "IsRandomManpower",
                             "IsRandomIncome", "IsRandomColonDiff", "IsRandomNativTolerance", "IsRandomNativCombat",
                             "IsRandomTradeNegotiation", "IsRandomNativPopulation", "IsRandomGoods"}) {
      // Each listed random flag is switched on, so every map step the mode has runs and draws.
      t->OverrideSetting(flag, "1");
    }
    t->OverrideSetting("GoodsProb", "100;100;100;100;100;100");
    t->OverrideSetting("TerainManpowerModif", "10;10;10;10;10;20");
    t->OverrideSetting("Temper0ClimateModif", "50;50;50;50;50;50;50;50;50");
    t->OverrideSetting("Temper0ClimateNew", "1;2;3;4;5;6;7;8;0");
    t->OverrideSetting("GoodsValueModifier", "3");
    t->OverrideSetting("TaxStabilImpact", "1");
    t->FixedSeed = seed;
    LoadSettings(*t, true);
    // The message after << is only evaluated when the expectation fails, so Texts()[0] is read
    // only when a box exists.
    EXPECT_TRUE(t.ui.boxes.empty()) << t.ui.Texts()[0];
    // The snapshot is taken after loading, so ChangedDatabaseFiles sees only what the run itself
    // wrote.
    for (const auto& name : kDatabaseFiles) before[name] = folder.Read("DB/" + name);
  }
  // Returns names in kDatabaseFiles order whose current bytes differ from the snapshot; a file
  // rewritten with identical bytes is not reported.
  std::vector<std::string> ChangedDatabaseFiles() const {
    std::vector<std::string> changed;
    for (const auto& name : kDatabaseFiles) {
      if (folder.Read("DB/" + name) != before.at(name)) changed.push_back(name);
    }
    return changed;
  }
  // Declared before t, so the folder exists when t's constructor reads folder.Dir(); reordering
  // these fields would hand the session an unbuilt folder.
  GameFolder folder;
  TestSession t;
  std::map<std::string, std::string> before;
};

TEST(RunGeneration, MapOnlyWritesTheProvinceTableAlone) {
  RunCase c(1);
  for (const char* file : {"DB/Goods.csv", "DB/Revolt.csv", "DB/Province.csv"}) {
    std::filesystem::permissions(c.folder.Path(file), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }
  const RunReport report = RunGeneration(*c.t);
  EXPECT_EQ(report.end, RunEnd::Quit);
  EXPECT_EQ(report.seed, 42u);
  // report.files lists game-relative paths with a leading backslash, in the order they were
  // written.
  EXPECT_EQ(report.files, std::vector<std::string>{"\\DB\\Province.csv"});
  EXPECT_EQ(c.ChangedDatabaseFiles(), std::vector<std::string>{"Province.csv"});
  EXPECT_TRUE(std::filesystem::is_empty(c.folder.Path("Scenarios")));
  // A read-only mark does not stop the run from replacing one of its own
  // files; the files it does not write keep theirs.
  EXPECT_FALSE(IsReadOnly(c.folder.Path("DB/Province.csv")));
  EXPECT_TRUE(IsReadOnly(c.folder.Path("DB/Goods.csv")));
  EXPECT_TRUE(IsReadOnly(c.folder.Path("DB/Revolt.csv")));
  EXPECT_EQ(c.t.ui.progress, (std::vector<int>{0, 1, 2, 3, 5, 7, 8, 9, 10}));
  ASSERT_EQ(c.t.ui.boxes.size(), 1u);
  EXPECT_EQ(c.t.ui.boxes[0].kind, BoxKind::Confirm);
  EXPECT_EQ(c.t.ui.boxes[0].text, "Map created succesfuly!\r\nDo you want to quit ?");
  EXPECT_EQ(c.t.ui.boxes[0].buttons, (std::vector<Button>{Button::Ok, Button::Cancel}));
  const std::string table = c.folder.Read("DB/Province.csv");
  // The header line is everything up to the first CRLF; together with the trailer check, this
  // shows the run keeps the table's first and last lines.
  EXPECT_EQ(table.substr(0, table.find("\r\n")), "Id;Name;Coast;Religion;...;Suffix");
  EXPECT_NE(table.find("\r\n7;Grey Sea;inland;"), std::string::npos);
  EXPECT_EQ(table.substr(table.size() - 9), "trailer\r\n");
}

TEST(RunGeneration, SameSeedGivesTheSameBytesAndAnotherSeedAnotherWorld) {
  // Each call builds a fresh folder, so two calls with seed 7 start from identical files and must
  // produce identical bytes.
  auto provinceTable = [](std::uint32_t seed) {
    RunCase c(0, seed);
    RunGeneration(*c.t);
    return c.folder.Read("DB/Province.csv") + c.folder.Read("DB/Goods.csv");
  };
  EXPECT_EQ(provinceTable(7), provinceTable(7));
  EXPECT_NE(provinceTable(7), provinceTable(8));
}

TEST(RunGeneration, ClockSeedIsReportedAndRepeatsTheRun) {
  RunCase clock(1);
  // Without a fixed seed the run draws one from the clock; report.seed exposes it so a second case
  // can replay the same run.
  clock.t->FixedSeed.reset();
  const RunReport report = RunGeneration(*clock.t);
  RunCase again(1, report.seed);
  RunGeneration(*again.t);
  EXPECT_EQ(clock.folder.Read("DB/Province.csv"), again.folder.Read("DB/Province.csv"));
}

TEST(RunGeneration, ScenarioRunWritesTheEconomyTablesAndCopiesItsFiles) {
  RunCase c(0);
  c.t.settings().UseHistDiplMatrix = true;
  c.t.settings().NationStats = 1;
  const RunReport report = RunGeneration(*c.t);
  // Mode 0 with the historical matrix and NationStats 1 writes nine files in this order, with
  // Province.csv last.
  EXPECT_EQ(report.files, (std::vector<std::string>{"\\DB\\Goods.csv", "\\DB\\tax_stab.csv", "\\DB\\Colonists.csv",
                                                    "\\DB\\Traders.csv", "\\DB\\DiplomaticMatrix.csv",
                                                    "\\Scenarios\\testworld.eug", "\\DB\\Revolt.csv", "\\DB\\Revolt.txt", "\\DB\\Province.csv"}));
  // Traders, the diplomatic matrix and Revolt.csv are copied byte for byte from their Config
  // sources.
  EXPECT_EQ(c.folder.Read("DB/Traders.csv"), c.folder.Read("Config/TarvexGenerTraders.csv"));
  EXPECT_EQ(c.folder.Read("DB/DiplomaticMatrix.csv"), c.folder.Read("Config/HistDiplomaticMatrixZUD.csv"));
  EXPECT_EQ(c.folder.Read("DB/Revolt.csv"), c.folder.Read("Config/TarvexGenerRevolt.csv"));
  EXPECT_EQ(c.t.ui.boxes.back().text, "Scenario created succesfuly!\r\nDo you want to quit ?");
  EXPECT_EQ(c.t.ui.progress, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(RunGeneration, FantasyScenarioCopiesNoTraders) {
  RunCase c(0);
  c.t.settings().FantasyMode = true;
  RunGeneration(*c.t);
  // In fantasy mode Traders.csv keeps the bytes it had after loading.
  EXPECT_EQ(c.folder.Read("DB/Traders.csv"), c.before.at("Traders.csv"));
}

TEST(RunGeneration, ScenarioOnlyPutsTheBackedUpMapBack) {
  RunCase c(2);
  // Mode 2 writes this backup back as the province table unchanged.
  c.folder.Write("Backup/Province.csv", "backed up map\r\n");
  const auto climate = c.t.world().Provinces[3].Climate;
  const RunReport report = RunGeneration(*c.t);
  EXPECT_EQ(c.folder.Read("DB/Province.csv"), "backed up map\r\n");
  EXPECT_EQ(report.files.back(), "\\DB\\Province.csv");
  // The in-memory world keeps the climate it had before the run, even though the restored table
  // comes from the backup.
  EXPECT_EQ(c.t.world().Provinces[3].Climate, climate);
  EXPECT_EQ(c.t.ui.boxes.back().text,
            "Scenario created succesfuly! (Original map is restored)\r\nDo you want to quit ?");
  // With these settings mode 2 rewrites none of these three tables.
  for (const char* file : {"Goods.csv", "tax_stab.csv", "DiplomaticMatrix.csv"}) {
    EXPECT_EQ(c.folder.Read(std::string("DB/") + file), c.before.at(file)) << file;
  }
}

TEST(RunGeneration, AbortInThePreviewWritesNoProvinceTableAndReloads) {
  RunCase c(1);
  // EditorEnabled makes the run show its preview, and the recorded UI answers it with Abort.
  c.t.settings().EditorEnabled = true;
  c.t.ui.previewAnswer = PreviewAnswer::Abort;
  c.t.settings().Temperature = 2;  // the window's value survives the reload
  const RunReport report = RunGeneration(*c.t);
  EXPECT_EQ(report.end, RunEnd::Aborted);
  EXPECT_EQ(c.t.ui.previews, 1);
  EXPECT_TRUE(c.t.ui.boxes.empty());
  // An abort in the preview writes no database file and shows no closing box; the final progress
  // entry is 0 again.
  EXPECT_EQ(c.ChangedDatabaseFiles(), std::vector<std::string>{});
  EXPECT_EQ(c.t.ui.progress.back(), 0);
  EXPECT_EQ(c.t.settings().Temperature, 2);
  EXPECT_EQ(c.t.world().Provinces[3].Climate, 3);  // the statistics value again
}

TEST(RunGeneration, CancelReloadsAndTheNextRunStartsAfresh) {
  RunCase c(1);
  // Cancel answers the closing question, so the run ends with Continue and reloads instead of
  // quitting.
  c.t.ui.answers = {Button::Cancel};
  const RunReport first = RunGeneration(*c.t);
  EXPECT_EQ(first.end, RunEnd::Continue);
  EXPECT_EQ(c.t.ui.progress.back(), 0);
  // For p from 1 to 6, p % 9 is p itself, so province 6 has climate 6, for example.
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(c.t.world().Provinces[p].Climate, p % 9) << p;
  const std::string firstTable = c.folder.Read("DB/Province.csv");
  // The second run has no scripted answer left. It matches the first table only if the reload
  // reset both the world and the seed state.
  RunGeneration(*c.t);
  // The same seed on fresh tables gives the same world again.
  EXPECT_EQ(c.folder.Read("DB/Province.csv"), firstTable);
}

// The generated columns a province's line starts with when it holds its
// statistics values.
std::string StatisticsColumns(int id, const TProvince& p) {
  // Builds the leading columns of a province row in this order: id, name, coastal or inland, the
  // literal catholic, CarriedValue1, Climate, three zeros, Manpower, Income and Terrain. The
  // leading CRLF anchors find() to the start of a line, so the id cannot match the middle of
  // another row.
  return "\r\n" + std::to_string(id) + ";" + p.Name + ";" + (p.IsCoastal ? "coastal" : "inland") + ";catholic;" +
         std::to_string(p.CarriedValue1) + ";" + std::to_string(p.Climate) + ";0;0;0;" + std::to_string(p.Manpower) +
         ";" + std::to_string(p.Income) + ";" + std::to_string(p.Terrain) + ";";
}

// For each combination of protected regions, a separate untouched RunCase (fresh) supplies the
// loaded statistics values, and the tables from the protected run must contain those exact rows.
TEST(RunGeneration, ProtectedRegionsGetExactlyTheirStatisticsBack) {
  struct Case {
    bool europe, asia;
    std::vector<int> kept;  // provinces restored
    std::vector<int> seas;  // sea zones restored
  };
  // Europe covers provinces 1 to 3 and Asia covers 4 and 5. Only the sea zones listed in each case
  // are checked to be present; the others are not checked either way.
  const Case cases[] = {{true, false, {1, 2, 3}, {1}}, {false, true, {4, 5}, {1, 2}}, {true, true, {1, 2, 3, 4, 5}, {1}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.europe) + std::to_string(k.asia));
    RunCase fresh(1);
    RunCase c(1);
    c.t.settings().DontChangeEurope = k.europe;
    c.t.settings().DontChangeAsia = k.asia;
    RunGeneration(*c.t);
    const std::string table = c.folder.Read("DB/Province.csv");
    for (int p : k.kept) {
      const std::string line = StatisticsColumns(p, fresh.t.world().Provinces[p]);
      EXPECT_NE(table.find(line), std::string::npos) << line;
    }
    // Province 6 lies in no protected region: it keeps what the run drew.
    EXPECT_EQ(table.find(StatisticsColumns(6, fresh.t.world().Provinces[6])), std::string::npos);
    for (int i : k.seas) {
      const TSeaZone& want = fresh.t.world().SeaZones[i];
      // Sea zone i is row 6 + i, since the six land provinces come first; zone 1 is row 7.
      const std::string line = "\r\n" + std::to_string(6 + i) + ";" + want.Name + ";inland;0;0;" +
                               std::to_string(want.Climate) + ";" + (want.HasIce ? "1" : "0") + ";" +
                               (want.HasStorm ? "1" : "0") + ";";
      EXPECT_NE(table.find(line), std::string::npos) << line;
    }
  }
}

TEST(RunGeneration, UnknownModeIsRefused) {
  // Mode 3 is none of 0, 1 or 2, so the run refuses with an error and changes no database file.
  RunCase c(3);
  const RunReport report = RunGeneration(*c.t);
  EXPECT_EQ(report.end, RunEnd::Refused);
  EXPECT_EQ(c.t.ui.Errors(), std::vector<std::string>{
                                 "GeneratorMode 3 is not a generator mode (0, 1 or 2): nothing was generated."});
  EXPECT_TRUE(c.ChangedDatabaseFiles().empty());
}

// Each case removes or alters exactly one path. The run must then refuse with one error box that
// names the path and its problem, record no progress, list no files, and leave the whole folder
// snapshot unchanged.
TEST(RunGeneration, AMissingFileOrFolderStopsTheRunBeforeItChangesAnything) {
  using Change = std::function<void(const GameFolder&)>;
  struct Case {
    int mode;
    std::function<void(TGenSettings&)> settings;
    std::string path;  // relative to the game folder
    Change change;     // what becomes of it; nullptr: removed
    std::string problem;
  };
  auto none = [](TGenSettings&) {};
  // If the path is absent it is first created with placeholder text, so there is a file to mark
  // read-only.
  auto readOnly = [](const std::string& path) {
    return [path](const GameFolder& f) {
      if (!std::filesystem::exists(f.Path(path))) f.Write(path, "old\r\n");
      std::filesystem::permissions(f.Path(path), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
    };
  };
  // Replaces the path with an empty directory of the same name.
  auto folderInstead = [](const std::string& path) {
    return [path](const GameFolder& f) {
      f.Remove(path);
      std::filesystem::create_directories(f.Path(path));
    };
  };
  const std::vector<Case> cases = {
      // Read mid-run, after the load has passed.
      {0, none, "Config/TarvexGenerProvinceAdjData.tbl", nullptr, "is missing"},
      {2, none, "Config/TarvexGenerProvinceAdjDataOrig.tbl", nullptr, "is missing"},
      {1, none, "Config/TarvexGenerFixedProvince.csv", nullptr, "is missing"},
      {1, [](TGenSettings& s) { s.DontChangeEurope = true; }, "Config/TarvexGenerSea.csv", nullptr, "is missing"},
      // Only copied.
      {0, none, "Config/TarvexGenerRevolt.csv", nullptr, "is missing"},
      {2, [](TGenSettings& s) { s.FantasyMode = false; }, "Config/TarvexGenerTraders.csv", nullptr, "is missing"},
      {0, [](TGenSettings& s) { s.UseHistDiplMatrix = true; s.NationStats = 1; }, "Config/HistDiplomaticMatrixZUD.csv",
       nullptr, "is missing"},
      // Mode 2 puts the backed-up map back: without it the run used to end
      // with "(Original map is restored)" all the same.
      {2, none, "Backup/Province.csv", nullptr, "is missing"},
      {0, none, "Config/TarvexGenerRevolt.csv", folderInstead("Config/TarvexGenerRevolt.csv"),
       "is not a regular file"},
      // Where the run writes.
      {0, none, "Scenarios", nullptr, "is missing"},
      {1, none, "DB", [](const GameFolder& f) { f.Remove("DB"); f.Write("DB", "a file"); }, "is missing"},
      {0, none, "DB/Revolt.txt", folderInstead("DB/Revolt.txt"), "is a folder, not a file"},
      {2, none, "Scenarios/testworld.eug", folderInstead("Scenarios/testworld.eug"), "is a folder, not a file"},
      // A read-only file the run does not make writable: writing the others
      // without it would leave the game's files out of step.
      {0, none, "DB/Revolt.csv", readOnly("DB/Revolt.csv"), "is read-only"},
      {2, none, "Scenarios/testworld.eug", readOnly("Scenarios/testworld.eug"), "is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " " + c.path);
    RunCase run(c.mode);
    // Case settings are applied after loading, directly on the session's settings.
    c.settings(run.t.settings());
    // What every mode needs otherwise, so that only the case's file is missing.
    if (c.path != "Backup/Province.csv") run.folder.Write("Backup/Province.csv", "backed up map\r\n");
    if (c.change) {
      c.change(run.folder);
    } else {
      run.folder.Remove(c.path);
    }
    // The run clears the read-only mark of its targets: that must not happen either.
    if (std::filesystem::is_directory(run.folder.Path("DB"))) {
      std::filesystem::permissions(run.folder.Path("DB/Goods.csv"), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
    }
    const auto before = Snapshot(run.folder.Dir());

    const RunReport report = RunGeneration(*run.t);
    EXPECT_EQ(report.end, RunEnd::Refused);
    EXPECT_TRUE(report.files.empty());
    EXPECT_EQ(Snapshot(run.folder.Dir()), before);
    EXPECT_TRUE(run.t.ui.progress.empty());
    ASSERT_EQ(run.t.ui.boxes.size(), 1u);
    EXPECT_EQ(run.t.ui.boxes[0].kind, BoxKind::Error);
    const std::string& text = run.t.ui.boxes[0].text;
    // The expected line is the display form of the game path with its problem appended, and it
    // must sit on its own line of the message.
    const std::string line = DisplayPath(GamePath(run.folder.Dir(), "\\" + c.path)) + " " + c.problem;
    EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Nothing was generated and no game file was changed."), std::string::npos) << text;
  }
}

TEST(RunGeneration, FilesAModeDoesNotUseMayBeMissing) {
  RunCase c(1);
  for (const char* unused : {"Config/TarvexGenerRevolt.csv", "Config/TarvexGenerTraders.csv",
                             "Config/TarvexGenerProvinceAdjData.tbl", "Config/HistDiplomaticMatrix.csv"}) {
    c.folder.Remove(unused);
  }
  c.folder.Remove("Scenarios");
  const RunReport report = RunGeneration(*c.t);
  EXPECT_EQ(report.end, RunEnd::Quit);
  EXPECT_TRUE(c.t.ui.Errors().empty()) << c.t.ui.Errors()[0];
}

}  // namespace
}  // namespace tarvex
