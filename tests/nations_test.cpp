/*
 * Exercises the reader of the nations CSV through LoadSettings. Each test writes
 * Config/TarvexGenerNations.csv into a fresh GameFolder, builds a TestSession on that folder and
 * loads it. It then checks the loaded nations, the owners of their start provinces and the
 * messages recorded by the session's UI. Records follow a heading line and end at an END line; a
 * bad record stops the reading but keeps the nations read before it. The last test switches the
 * statistics setting and calls ReadNations again to show that a second read replaces the first.
 */
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;

constexpr const char* kHeading = "Tag;Name;Religion;Start;Size;...";

// Loads the small world with the given nation records (after a heading).
struct NationsCase {
  // folder is declared before t, so the directory exists before TestSession is built from it. The
  // END line goes after the records, so a well-formed file is the default.
  explicit NationsCase(const std::vector<std::string>& records) : t(folder.Dir()) {
    std::vector<std::string> lines = {kHeading};
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back("END;;;");
    folder.WriteLines("Config/TarvexGenerNations.csv", lines);
    LoadSettings(*t, true);
  }
  GameFolder folder;
  TestSession t;
};

// Builds a full record: the tag, the name "Name <tag>", catholic, the start province, the size, a
// fixed run of numbers with the tech group latin, and then the tail. The default tail adds an
// empty field and the single keyword Port.
std::string Record(const std::string& tag, int start, int size = 2, const std::string& tail = ";;Port") {
  return tag + ";Name " + tag + ";catholic;" + std::to_string(start) + ";" + std::to_string(size) +
         ";100;50;latin;1;1;1;1;0;5;1;1;0;0;0" + tail;
}

// Five fields of 99 characters: each within its limit, the line beyond 500.
std::string FiveLongKeywords() {
  // 5 x 99 characters plus four separators already come to 499 before the record's leading fields.
  const std::string field(99, 'P');
  return field + ";" + field + ";" + field + ";" + field + ";" + field;
}

// This uses the folder's own nations file. Start provinces 1, 4 and 6 become owned by nations 1 to
// 3, and any other province, such as 2, stays at 0.
TEST(ReadNations, ReadsEveryFieldOfTheDocumentedRecord) {
  GameFolder folder;
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  const TNation& a = t.world().Nations[1];
  EXPECT_EQ(a.Tag, "AAA");
  EXPECT_EQ(a.Name, "Aland");
  EXPECT_EQ(a.Religion, 2);
  EXPECT_EQ(a.StartLoc(), 1);
  EXPECT_EQ(a.Size, 3);
  EXPECT_EQ(a.Dynamism, 150);
  EXPECT_EQ(a.Gold, 200);
  EXPECT_EQ(a.TechGroup, 2);
  EXPECT_EQ(a.Stability, 1);
  EXPECT_EQ(a.Infantry, 20);
  EXPECT_EQ(a.Cavalry, 5);
  EXPECT_EQ(a.Artillery, 10);
  EXPECT_EQ(a.Warships, 10);
  EXPECT_EQ(a.Galleys, 5);
  EXPECT_EQ(a.Transports, 5);
  EXPECT_EQ(a.AiFile, "");
  EXPECT_EQ(a.Specifics, 33u);  // Port and Shipyard
  const TNation& b = t.world().Nations[2];
  EXPECT_EQ(b.AiFile, "borovia.ai");
  EXPECT_TRUE(b.Has(SpecificStartSiberia));
  const TNation& c = t.world().Nations[3];
  EXPECT_EQ(c.Religion, 8);   // the nation-only religion
  EXPECT_EQ(c.TechGroup, 1);  // "nomads" names no group
  EXPECT_EQ(c.Stability, -1);
  EXPECT_EQ(c.Specifics, 0u);  // the final ';' adds one empty keyword
  EXPECT_EQ(t.world().Provinces[1].Owner, 1);
  EXPECT_EQ(t.world().Provinces[4].Owner, 2);
  EXPECT_EQ(t.world().Provinces[6].Owner, 3);
  EXPECT_EQ(t.world().Provinces[2].Owner, 0);
}

TEST(ReadNations, EndFirstLoadsNoNation) {
  // END as the first record ends the reading at once: the record and the junk line after it are
  // never parsed, and no message box is shown.
  NationsCase c({"END;;;", Record("AAA", 1), "not a record"});
  EXPECT_EQ(c.t.world().NationsLoaded, 0);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(c.t.world().Provinces[p].Owner, 0);
  EXPECT_TRUE(c.t.ui.boxes.empty());
}

TEST(ReadNations, KeywordsAreMatchedExactly) {
  // " Port" with a leading space and "port" match nothing, and the trailing ';' adds an empty
  // keyword that sets no bit; "Unknown" has a bit of its own.
  NationsCase c({Record("AAA", 1, 2, ";; Port;port;CoT;Bank;"), Record("BBB", 2, 2, ";;FixedStartLoc;Unknown")});
  EXPECT_EQ(c.t.world().Nations[1].Specifics, SpecificCoT | SpecificBank);
  EXPECT_EQ(c.t.world().Nations[2].Specifics, SpecificFixedStartLoc | SpecificUnknown);
}

TEST(ReadNations, SizeTenIsAcceptedAndElevenStopsTheReading) {
  // The refusal stops the whole reading, so CCC on the next line is never read, and BBB's start
  // province 2 stays unowned.
  NationsCase c({Record("AAA", 1, 10), Record("BBB", 2, 11), Record("CCC", 3)});
  EXPECT_EQ(c.t.ui.Errors(), std::vector<std::string>{"Corrupted nations file: nation with size > 10"});
  EXPECT_EQ(c.t.world().NationsLoaded, 1);
  EXPECT_EQ(c.t.world().Nations[1].Size, 10);
  // The refused nation does not keep the province it named.
  EXPECT_EQ(c.t.world().Provinces[2].Owner, 0);
  EXPECT_EQ(c.t.world().Provinces[3].Owner, 0);
}

TEST(ReadNations, TwoNationsOnOneStartProvince) {
  // The clash stops the reading at BBB, so CCC on the following line never claims province 3.
  NationsCase c({Record("AAA", 5), Record("BBB", 5), Record("CCC", 3)});
  EXPECT_EQ(c.t.ui.Errors(), std::vector<std::string>{"Nations file: two nations with start loc:5"});
  EXPECT_EQ(c.t.world().NationsLoaded, 1);
  EXPECT_EQ(c.t.world().Provinces[5].Owner, 1);
  EXPECT_EQ(c.t.world().Nations[2].Tag, "BBB");  // stored, not counted
  EXPECT_EQ(c.t.world().Provinces[3].Owner, 0);
}

TEST(ReadNations, RefusesMalformedRecordsKeepingTheEarlierOnes) {
  struct Case {
    std::string record;
    std::string message;  // empty: the message names the file and line 3
  };
  const std::string syntax = "Nations file syntax error!";
  // The first five records stop before a ninth field and get the plain syntax error. The rest
  // parse, but hold a start outside 1..6, a 101-character keyword or an over-long line, and get a
  // message naming the file and line.
  const Case cases[] = {
      {"BBB;Borovia", syntax},
      {"BBB;Borovia;catholic", syntax},
      {"BBB;Borovia;catholic;2", syntax},
      {"BBB;Borovia;catholic;2;3", syntax},
      {"BBB;Borovia;catholic;2;3;100;50;latin", syntax},
      {Record("BBB", 0), ""},
      {Record("BBB", 7), ""},
      {Record("BBB", -4), ""},
      {Record("BBB", 2, 2, ";;" + std::string(101, 'P')), ""},
      {Record("BBB", 2, 2, ";;" + FiveLongKeywords()), ""},
  };
  for (const auto& c : cases) {
    // Only the first 60 characters go into the trace, since some records carry hundreds of keyword
    // characters.
    SCOPED_TRACE(c.record.substr(0, 60));
    NationsCase n({Record("AAA", 1), c.record, Record("CCC", 3)});
    ASSERT_EQ(n.t.ui.Errors().size(), 1u);
    if (c.message.empty()) {
      const std::string prefix =
          "File \"" + DisplayPath(n.folder.Path("Config/TarvexGenerNations.csv")) + "\", line 3: ";
      EXPECT_EQ(n.t.ui.Errors()[0].substr(0, prefix.size()), prefix) << n.t.ui.Errors()[0];
    } else {
      EXPECT_EQ(n.t.ui.Errors()[0], c.message);
    }
    EXPECT_EQ(n.t.world().NationsLoaded, 1);
    EXPECT_EQ(n.t.world().Provinces[1].Owner, 1);
    for (int p = 2; p <= 6; ++p) EXPECT_EQ(n.t.world().Provinces[p].Owner, 0) << p;
  }
}

TEST(ReadNations, RecordsMayEndAfterTheTechnologyGroup) {
  // Nine fields are enough, with the ninth read as LandTech, whereas the eight-field record in the
  // previous test is a syntax error.
  NationsCase c({"AAA;Aland;catholic;1;3;150;200;latin;4"});
  EXPECT_TRUE(c.t.ui.boxes.empty());
  EXPECT_EQ(c.t.world().NationsLoaded, 1);
  EXPECT_EQ(c.t.world().Nations[1].LandTech, 4);
}

TEST(ReadNations, AFullTableLoadsAndOneMoreNationIsRefused) {
  struct Case {
    int records;
    int loaded;
    const char* error;  // nullptr: no message
  };
  const Case cases[] = {
      {99, 99, nullptr},
      {100, 100, nullptr},  // the table's capacity, then END
      {101, 100, "line 102: more than 100 nations"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    GameFolder folder;
    auto settings = GameFolder::SettingsLines();
    // The six-province world cannot give 101 nations distinct start provinces, so the default
    // count line is swapped for 200.
    std::erase(settings, "ProvinceCount;6");
    settings.push_back("ProvinceCount;200");
    folder.WriteLines("Config/TarvexGener.csv", settings);
    std::vector<std::string> records = {kHeading};
    // Nation n starts on province n, so the last loaded nation owns Provinces[loaded] and the next
    // id must stay free.
    for (int n = 1; n <= c.records; ++n) records.push_back(Record("N" + std::to_string(n), n));
    records.push_back("END;;;");
    folder.WriteLines("Config/TarvexGenerNations.csv", records);
    TestSession t(folder.Dir());
    t->OverrideSetting("SeaCount", "0");
    LoadSettings(*t, true);
    EXPECT_EQ(t.world().NationsLoaded, c.loaded);
    EXPECT_EQ(t.world().Provinces[c.loaded].Owner, c.loaded);
    EXPECT_EQ(t.world().Provinces[c.loaded + 1].Owner, 0);
    // The small world's statistics end after 6 provinces: only nation messages count here.
    std::vector<std::string> nationErrors;
    for (const std::string& e : t.ui.Errors()) {
      if (e.find("TarvexGenerNations") != std::string::npos) nationErrors.push_back(e);
    }
    if (c.error == nullptr) {
      EXPECT_TRUE(nationErrors.empty()) << nationErrors.front();
    } else {
      ASSERT_EQ(nationErrors.size(), 1u);
      EXPECT_NE(nationErrors[0].find(c.error), std::string::npos) << nationErrors[0];
    }
  }
}

TEST(ReadNations, FilesWithoutNationsOrCutShortAreReported) {
  struct Case {
    std::string name;
    std::string text;
    std::string problem;
    int loaded;
  };
  const std::string two = testing::CrLf({kHeading, Record("AAA", 1), Record("BBB", 2)});
  // A blank line right after the heading ends the records before any is read, which counts as a
  // file with no nation. Dropping the last six characters of two cuts the second record short, yet
  // both nations are still expected to load.
  const Case cases[] = {
      {"empty", "", "holds no nation.", 0},
      {"heading only", testing::CrLf({kHeading}), "holds no nation.", 0},
      {"no record", testing::CrLf({kHeading, "", Record("AAA", 1)}), "holds no nation.", 0},
      {"cut after a record", two, "ends without its END line: it may be truncated.", 2},
      {"cut inside a record", two.substr(0, two.size() - 6), "ends without its END line: it may be truncated.", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.Write("Config/TarvexGenerNations.csv", c.text);
    TestSession t(folder.Dir());
    LoadSettings(*t, true);
    // Each case gives exactly one message: the displayed path in quotes followed by the problem
    // text.
    EXPECT_EQ(t.ui.Errors(), std::vector<std::string>{
                                 "File \"" + DisplayPath(folder.Path("Config/TarvexGenerNations.csv")) + "\" " +
                                 c.problem});
    EXPECT_EQ(t.world().NationsLoaded, c.loaded);
  }
}

TEST(ReadNations, ALineWithoutSemicolonEndsTheRecordsQuietly) {
  // The empty line has no ';' and ends the records without a message, so BBB after it is not read;
  // files without END, by contrast, are reported.
  NationsCase c({Record("AAA", 1), "", Record("BBB", 2)});
  EXPECT_TRUE(c.t.ui.boxes.empty());
  EXPECT_EQ(c.t.world().NationsLoaded, 1);
  EXPECT_EQ(c.t.world().Provinces[2].Owner, 0);
}

TEST(ReadNations, SwitchingToZudStatisticsRereadsAndResetsOwners) {
  GameFolder folder;
  folder.WriteLines("Config/TarvexGenerNationsZUD.csv", {kHeading, Record("ZZZ", 2, 4), "END;;;"});
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  // With NationStats set to 1, ReadNations reads TarvexGenerNationsZUD.csv. The checks expect the
  // owners and keyword bits from the first load to be cleared, not merged.
  t.settings().NationStats = 1;
  ReadNations(*t);
  EXPECT_EQ(t.world().NationsLoaded, 1);
  EXPECT_EQ(t.world().Nations[1].Tag, "ZZZ");
  EXPECT_EQ(t.world().Nations[1].Specifics, SpecificPort);  // earlier Shipyard bit cleared
  EXPECT_EQ(t.world().Provinces[1].Owner, 0);
  EXPECT_EQ(t.world().Provinces[2].Owner, 1);
  EXPECT_EQ(t.world().Provinces[4].Owner, 0);
}

}  // namespace
}  // namespace tarvex
