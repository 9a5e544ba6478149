/*
 * Checks how province border lists are read from an index table and a data table. Province p takes
 * data entries index[p-1] up to index[p]-1, and its accepted neighbours keep their file order in
 * the fixed slots, with zeros after them. The tests cover which data table is read, empty and
 * reversed ranges, tables that point outside their data, and a missing table.
 */
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::Table;
using testing::TestSession;

using Slots = std::array<std::int16_t, kAdjacentSlots>;

TEST(ReadAdjacency, KeepsLandAndSpecialIdsInFileOrder) {
  GameFolder folder;
  // One list per province, in id order. An empty list gives that province an empty range.
  folder.WriteAdjacency({
      {2, 3, 4, 5, 6, 1466, 1467, 1468, 1469, 1470, 2, 3},  // twelve accepted
      {1, 7, 3},                                            // 7 is a sea zone
      {1468, 1471, 0, -2, 900, 1465},
      {},
      {},
      {0x00010005, static_cast<std::int32_t>(0xFFFF0001)},  // upper bytes ignored
  });
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  EXPECT_TRUE(t.ui.boxes.empty());
  EXPECT_EQ(t.world().Provinces[1].Adjacent, (Slots{2, 3, 4, 5, 6, 1466, 1467, 1468, 0}));
  EXPECT_EQ(t.world().Provinces[2].Adjacent, (Slots{1, 3, 0, 0, 0, 0, 0, 0, 0}));
  // Province 3 keeps only 1468. The values 1471, 0, -2, 900 and 1465 are dropped, and no gap is
  // left for them.
  EXPECT_EQ(t.world().Provinces[3].Adjacent, (Slots{1468, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(t.world().Provinces[4].Adjacent, Slots{});
  // Only the low 16 bits of each 32-bit entry count, so 0x00010005 reads as 5 and 0xFFFF0001 as 1.
  EXPECT_EQ(t.world().Provinces[6].Adjacent, (Slots{5, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ReadAdjacency, ChoosesTheDataFile) {
  GameFolder folder;
  // The same index; the generation table drops the link between 1 and 3.
  folder.WriteAdjacency({{2, 0}, {1, 0, 4}, {0, 2, 5}, {2, 5, 1466}, {3, 4, 6}, {5}},
                        "Config/TarvexGenerProvinceAdjData.tbl");
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  // LoadSettings reads the table that keeps the link between 1 and 3.
  EXPECT_EQ(t.world().Provinces[1].Adjacent[1], 3);
  // Passing false reads the generation table, which drops that link. Passing true reads the other
  // table again.
  ReadAdjacency(*t, false);
  EXPECT_EQ(t.world().Provinces[1].Adjacent, (Slots{2, 0, 0, 0, 0, 0, 0, 0, 0}));
  ReadAdjacency(*t, true);
  EXPECT_EQ(t.world().Provinces[1].Adjacent, (Slots{2, 3, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ReadAdjacency, EmptyOrReversedRangesGiveEmptyLists) {
  GameFolder folder;
  // The pair 0,2 gives province 1 the entries 0..1. The equal, reversed and negative pairs after
  // it give empty ranges rather than errors.
  folder.Write("Config/TarvexGenerProvinceAdjIndex.tbl", Table({0, 2, 1, 1, 1, -5, -9}));
  folder.Write("Config/TarvexGenerProvinceAdjDataOrig.tbl", Table({2, 1}));
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  EXPECT_TRUE(t.ui.boxes.empty());
  EXPECT_EQ(t.world().Provinces[1].Adjacent, (Slots{2, 1, 0, 0, 0, 0, 0, 0, 0}));
  for (int p = 2; p <= 6; ++p) EXPECT_EQ(t.world().Provinces[p].Adjacent, Slots{}) << p;
}

TEST(ReadAdjacency, TablesThatPointOutsideTheirDataChangeNoBorder) {
  struct Case {
    std::string name;
    std::string index;
    std::string data;
    std::string problem;
  };
  // With six provinces the index needs seven entries. In "odd byte count" the three bytes after
  // six whole entries do not count as a seventh.
  const Case cases[] = {
      {"short index", Table({0, 1, 2}), Table({2, 1}), "holds 3 entries; 7 are needed for 6 provinces."},
      {"odd byte count", Table({0, 1, 2, 3, 4, 5}) + "xyz", Table({2, 1, 3, 4, 5}), "holds 6 entries; 7 are needed"},
      {"past the data", Table({0, 1, 2, 3, 4, 5, 9}), Table({2, 1, 3, 4, 5}), "gives province 6 the entries 5..8, outside the 5 entries"},
      {"negative start", Table({-3, 1, 2, 3, 4, 5, 5}), Table({2, 1, 3, 4, 5}), "gives province 1 the entries -3..0"},
      {"empty index", "", Table({2}), "holds 0 entries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    TestSession t(folder.Dir());
    LoadSettings(*t, true);
    // The settings load from intact tables first, and the broken ones are written only afterwards.
    // A bad read must therefore leave the lists from the last good read.
    const Slots before = t.world().Provinces[2].Adjacent;
    folder.Write("Config/TarvexGenerProvinceAdjIndex.tbl", c.index);
    folder.Write("Config/TarvexGenerProvinceAdjDataOrig.tbl", c.data);
    ReadAdjacency(*t, true);
    // Exactly one error, and its text starts with the index file's path.
    ASSERT_EQ(t.ui.Errors().size(), 1u);
    const std::string message = t.ui.Errors()[0];
    EXPECT_EQ(message.rfind("File \"" + DisplayPath(folder.Path("Config/TarvexGenerProvinceAdjIndex.tbl")) + "\" ", 0), 0u)
        << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_EQ(t.world().Provinces[2].Adjacent, before);
  }
}

TEST(ReadAdjacency, MissingTableIsReportedByTheFileReader) {
  GameFolder folder;
  folder.Remove("Config/TarvexGenerProvinceAdjDataOrig.tbl");
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  // The message comes word for word from the shared file reader.
  EXPECT_EQ(t.ui.Errors(), std::vector<std::string>{
                               "File: \"" + DisplayPath(folder.Path("Config/TarvexGenerProvinceAdjDataOrig.tbl")) +
                               "\"does not exist!"});
  // With the data table missing, no border is set.
  EXPECT_EQ(t.world().Provinces[1].Adjacent, Slots{});
}

}  // namespace
}  // namespace tarvex
