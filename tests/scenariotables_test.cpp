/*
 * Tests the writers of three generated tables: the diplomatic matrix, the colonists-per-year table
 * and the revolt definitions. Each is built as text by a Build function and saved under DB by the
 * matching Write function. The Tables fixture makes a game folder and a session and appends
 * nations from index 1 upward. Tests split the output with Lines and Fields. Where values are
 * random, they copy the session's RandomGenerator after seeding and replay the same draws on the
 * copy; comparing one further draw from both shows how many draws the builder took. The last group
 * checks that all three tables name the same nations and that a failed write is reported.
 */
#include "writers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamefolder.h"
#include "steps.h"

namespace tarvex {
namespace {

using testing::CrLf;
using testing::GameFolder;
using testing::TestSession;

// A game folder and a session on it holding the given nations (tag, religion),
// loaded as the nations reader would leave them.
struct Tables {
  // Each nation goes into the slot after NationsLoaded, so the first lands in Nations[1] and slot
  // 0 is left as it was. TechGroup 1 makes the revolt group the first of TechGroupNames unless a
  // test sets another group.
  explicit Tables(const std::vector<std::pair<std::string, int>>& nations = {}) : t(folder.Dir()) {
    for (const auto& [tag, religion] : nations) {
      TNation& nation = t.world().Nations[++t.world().NationsLoaded];
      nation.Tag = tag;
      nation.Religion = static_cast<std::int8_t>(religion);
      nation.TechGroup = 1;
    }
  }
  TNation& Nation(int n) { return t.world().Nations[n]; }
  GameFolder folder;
  TestSession t;
};

// The fields of one ';' line.
std::vector<std::string> Fields(const std::string& line) {
  // Keeps empty fields: n semicolons give n + 1 fields. So "1520;1;1;100;" gives five fields with
  // the last one empty, and a line without ';' gives itself alone.
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1) {
    fields.push_back(line.substr(start, end - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The closing CRLF adds no empty item, as the counts in the tests show: three nations give six
// matrix lines (heading, three rows, the END row and the x row).
std::vector<std::string> Lines(const std::string& text) { return testing::SplitCrLf(text); }

// ---------------------------------------------------------------------------
// Diplomatic matrix

TEST(DiplomaticMatrix, TwoNationsWithAFixedRelationGiveTheWholeFile) {
  // A modifier of 40 is a step of 2, written for both ordered pairs. The diagonal and the END
  // column hold 0, and the END and x rows close the file whatever the nations.
  Tables tables({{"AAA", 2}, {"BBB", 5}});
  tables.t.settings().NationRelationModif = 40;
  ASSERT_TRUE(WriteDiplomaticMatrix(*tables.t));
  EXPECT_EQ(tables.folder.Read("DB/DiplomaticMatrix.csv"),
            ";AAA;BBB;END\r\n"
            "AAA;0;2;0\r\n"
            "BBB;2;0;0\r\n"
            "END;x;x;x;x;x;x;x;x;x;x;x\r\n"
            "x;;;;;;;;;;;\r\n");
  EXPECT_TRUE(tables.t.ui.boxes.empty());
}

TEST(DiplomaticMatrix, WithoutNationsOnlyTheEndColumnAndClosingLinesRemain) {
  Tables tables;
  EXPECT_EQ(BuildDiplomaticMatrix(*tables.t), ";END\r\nEND;x;x;x;x;x;x;x;x;x;x;x\r\nx;;;;;;;;;;;\r\n");
}

// The cases match the modifier divided by 20 in integer arithmetic, so -39 gives -1 and -40 gives
// -2. Each nation row has the tag, three relations and the END column, five fields in all.
TEST(DiplomaticMatrix, FixedRelationIsTheModifierStepTruncatedTowardZeroAndNeverClamped) {
  const struct {
    int modifier;
    const char* relation;
  } cases[] = {
      {-30, "-1"}, {-39, "-1"}, {-40, "-2"}, {19, "0"}, {100, "5"}, {-100, "-5"},
      {1000, "50"},  // a settings-file value beyond the slider is written as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modifier);
    Tables tables({{"AAA", 2}, {"BBB", 2}, {"CCC", 3}});
    tables.t.settings().NationRelationModif = static_cast<std::int16_t>(c.modifier);
    // The copy taken after seeding gives the same next number as the session's generator only if
    // the builder drew nothing.
    tables.t->rng.SetSeed(5);
    RandomGenerator untouched = tables.t->rng;
    const auto lines = Lines(BuildDiplomaticMatrix(*tables.t));
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 1; i <= 3; ++i) {
      const auto row = Fields(lines[static_cast<std::size_t>(i)]);
      ASSERT_EQ(row.size(), 5u);
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(row[static_cast<std::size_t>(j)], i == j ? "0" : c.relation);
    }
    // Fixed relations draw nothing, so later steps see the same sequence.
    EXPECT_EQ(tables.t->rng.Random(1000000), untouched.Random(1000000));
  }
}

// The cases fit this rule: draw minus 8 plus step, kept at -10 or above, then 3 more for a shared
// religion, with 8 as the ceiling. So {3, 2, false} gives 3 - 8 + 2 = -3, and {14, 0, true} gives
// 6 + 3 = 9, which is held at 8.
TEST(DiplomaticMatrix, RandomRelationStaysInRangeAndAddsTheReligionBonusAfterClamping) {
  const struct {
    int draw, step;
    bool sameReligion;
    int expected;
  } cases[] = {
      {8, 0, false, 0},     {8, 0, true, 3},     {0, 0, false, -8},  {16, 0, false, 8},
      {0, -5, false, -10},  // -13 before clamping
      {0, -5, true, -7},    // clamped to -10 first, then the bonus
      {16, 5, true, 8},     // a same-religion pair never passes 8
      {14, 0, true, 8},     {11, 0, true, 6},    {3, 2, false, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.draw << " " << c.step << " " << c.sameReligion);
    EXPECT_EQ(RandomRelation(c.draw, c.step, c.sameReligion), c.expected);
  }
}

// -60 / 20 gives the step -3. Five nations make ten pairs i < j, each drawn once with Random(17)
// in row order and written to both (i, j) and (j, i). AAA, BBB and DDD share religion 2 while CCC
// and EEE share 6, so both the bonus and no-bonus cases occur.
TEST(DiplomaticMatrix, RandomRelationsAreSymmetricAndDrawnOncePerPairInOrder) {
  Tables tables({{"AAA", 2}, {"BBB", 2}, {"CCC", 6}, {"DDD", 2}, {"EEE", 6}});
  tables.t.settings().RandomRelations = true;
  tables.t.settings().NationRelationModif = -60;  // step -3
  tables.t->rng.SetSeed(1234);
  RandomGenerator expected = tables.t->rng;
  const auto lines = Lines(BuildDiplomaticMatrix(*tables.t));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], ";AAA;BBB;CCC;DDD;EEE;END");

  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 5; ++i) rows.push_back(Fields(lines[static_cast<std::size_t>(i)]));
  std::set<std::string> seen;
  for (int i = 1; i <= 5; ++i) {
    const auto& row = rows[static_cast<std::size_t>(i - 1)];
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], tables.Nation(i).Tag);
    EXPECT_EQ(row[static_cast<std::size_t>(i)], "0");
    EXPECT_EQ(row[6], "0");
    for (int j = i + 1; j <= 5; ++j) {
      SCOPED_TRACE(::testing::Message() << i << "," << j);
      const bool same = tables.Nation(i).Religion == tables.Nation(j).Religion;
      // Replaying the draws on the copy, in the same pair order, gives the value the builder must
      // have written.
      const int value = RandomRelation(expected.Random(17), -3, same);
      EXPECT_EQ(row[static_cast<std::size_t>(j)], std::to_string(value));
      EXPECT_EQ(rows[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i)], std::to_string(value));
      seen.insert(std::to_string(value));
    }
  }
  EXPECT_GT(seen.size(), 2u);  // the pairs really draw, not one value for all
  // Ten pairs, ten draws: the sequence goes on where the expected copy is.
  EXPECT_EQ(tables.t->rng.Random(1000000), expected.Random(1000000));
}

// The two nations differ in religion, and the expected range of -8 to 8 means the step here is 0.
// Random(17) gives 0 to 16, so 400 builds on one generator must reach all 17 relations.
TEST(DiplomaticMatrix, RandomRelationsCoverTheirWholeRangeAndNoMore) {
  Tables tables({{"AAA", 1}, {"BBB", 2}});
  tables.t.settings().RandomRelations = true;
  tables.t->rng.SetSeed(99);
  std::set<int> seen;
  for (int run = 0; run < 400; ++run) {
    const int value = std::stoi(Fields(Lines(BuildDiplomaticMatrix(*tables.t))[1])[2]);
    EXPECT_GE(value, -8);
    EXPECT_LE(value, 8);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 17u);
}

// ---------------------------------------------------------------------------
// Colonists table

TEST(ColonistsTable, OneNationOfNormalDynamismGivesTheWholeFile) {
  // With dynamism common, the nation's own 300 is ignored and every period row holds 100. Each row
  // starts with its year and MIN and NAT values of 1, and ends with an empty field for END.
  Tables tables({{"AAA", 2}});
  tables.t.settings().CommonNationDynamism = 100;
  tables.Nation(1).Dynamism = 300;  // not used: dynamism is common
  ASSERT_TRUE(WriteColonistsTable(*tables.t));
  EXPECT_EQ(tables.folder.Read("DB/Colonists.csv"),
            CrLf({"NUMBER OF COLONISTS PER YEAR DATABASE;", "PERIOD;MIN;NAT;AAA;END", "1520;1;1;100;",
                  "1560;1;1;100;", "1615;1;1;100;", "1665;1;1;100;", "1700;1;1;100;", "1760;1;1;100;",
                  "1792;1;1;100;"}));
  EXPECT_TRUE(tables.t.ui.boxes.empty());
}

TEST(ColonistsTable, WithoutNationsEachRowHoldsOnlyTheYear) {
  Tables tables;
  EXPECT_EQ(BuildColonistsTable(*tables.t),
            CrLf({"NUMBER OF COLONISTS PER YEAR DATABASE;", "PERIOD;MIN;NAT;END", "1520;1;1;", "1560;1;1;",
                  "1615;1;1;", "1665;1;1;", "1700;1;1;", "1760;1;1;", "1792;1;1;"}));
}

// Each result is the rounded share times 100, or 1 when the share rounds to zero or below, and
// never more than 600. The share the cases imply is dynamism × u / 6000; for example, 150 with u =
// 60 gives 1.5.
TEST(ColonistsTable, ValueRoundsHalvesToEvenAndStaysWithinOneAndSixHundred) {
  const struct {
    int dynamism, period, trend, curve;
    int expected;
  } cases[] = {
      {100, 0, 0, 0, 100},
      {150, 0, 0, 0, 200},   // 1.5 rounds up to the even 2
      {250, 0, 0, 0, 200},   // 2.5 rounds down to the even 2
      {350, 0, 0, 0, 400},   // 3.5 rounds up to the even 4
      {50, 0, 0, 0, 1},      // 0.5 becomes 0, raised to the floor
      {40, 0, 0, 0, 1},
      {900, 0, 0, 0, 600},   // never above 600
      {0, 2, 10, 10, 1},
      {-100, 0, 0, 0, 1},
      {100, -3, 10, 0, 100},  // u = 48: 0.8 becomes 1
      {100, 3, 10, 0, 200},   // u = 108: 1.8 becomes 2
      {100, 0, 10, 10, 1},    // period 0 ignores the trend; the curve gives u = 30: 0.5 to 0
      {200, 0, 0, 10, 100},   // u = 30 again: 1.0
      {255, -2, 1, 0, 300},   // 3 x -2 / 5 truncates to -1 (u = 59, 2.5075), not to -2 (u = 58, 2.465)
      {100, 3, -10, -10, 1},  // u = -36: a negative share is raised to the floor
      {300, 1, 10, -10, 400}, // t = 10 + 10, u = 6 x 20 / 5 + 60 = 84: 4.2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "d=" << c.dynamism << " p=" << c.period << " a=" << c.trend
                                      << " b=" << c.curve);
    EXPECT_EQ(ColonistsPerYear(c.dynamism, c.period, c.trend, c.curve), c.expected);
  }
}

TEST(ColonistsTable, DynamismIsTheNationsOwnOnlyWhenNationSpecific) {
  const struct {
    bool specific;
    const char* row;
  } cases[] = {{true, "1665;1;1;200;1;600;"}, {false, "1665;1;1;100;100;100;"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.specific);
    Tables tables({{"AAA", 2}, {"BBB", 2}, {"CCC", 2}});
    tables.Nation(1).Dynamism = 150;
    tables.Nation(2).Dynamism = 40;
    tables.Nation(3).Dynamism = 900;
    tables.t.settings().CommonNationDynamism = 100;
    tables.t.settings().IsNationSpecifDynamism = c.specific;
    const auto lines = Lines(BuildColonistsTable(*tables.t));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "PERIOD;MIN;NAT;AAA;BBB;CCC;END");
    EXPECT_EQ(lines[5], c.row);
  }
}

// Each nation takes two draws of Random(21) - 10, trend then curve, each in the range -10 to 10.
// All six draws come before any row, so every period of a nation uses the same pair.
TEST(ColonistsTable, RandomOffsetsAreDrawnTrendThenCurveNationByNationBeforeAnyRow) {
  Tables tables({{"AAA", 2}, {"BBB", 2}, {"CCC", 2}});
  tables.t.settings().RandomizeDynamism = true;
  tables.t.settings().IsNationSpecifDynamism = true;
  tables.Nation(1).Dynamism = 100;
  tables.Nation(2).Dynamism = 250;
  tables.Nation(3).Dynamism = 400;
  tables.t->rng.SetSeed(77);
  RandomGenerator expected = tables.t->rng;
  struct Drawn {
    int trend, curve;
  };
  std::vector<Drawn> drawn;
  for (int j = 0; j < 3; ++j) {
    const int trend = expected.Random(21) - 10;
    const int curve = expected.Random(21) - 10;
    drawn.push_back({trend, curve});
  }
  const auto lines = Lines(BuildColonistsTable(*tables.t));
  ASSERT_EQ(lines.size(), 9u);
  std::set<std::string> distinctRows;
  for (int period = -3; period <= 3; ++period) {
    const auto row = Fields(lines[static_cast<std::size_t>(period + 5)]);
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[6], "");
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(::testing::Message() << "period " << period << " nation " << j + 1);
      const int value = std::stoi(row[static_cast<std::size_t>(j + 3)]);
      EXPECT_EQ(value, ColonistsPerYear(tables.Nation(j + 1).Dynamism, period, drawn[static_cast<std::size_t>(j)].trend,
                                        drawn[static_cast<std::size_t>(j)].curve));
      EXPECT_GE(value, 1);
      EXPECT_LE(value, 600);
    }
    // Dropping the first five characters (a four-digit year and its ';') leaves only the values,
    // so rows for different years with equal values count once.
    distinctRows.insert(lines[static_cast<std::size_t>(period + 5)].substr(5));
  }
  EXPECT_GT(distinctRows.size(), 1u);  // the offsets really move the values over time
  // Two draws per nation and no more.
  EXPECT_EQ(tables.t->rng.Random(1000000), expected.Random(1000000));
}

// Without RandomizeDynamism the builder takes no draw, so the next number matches the untouched
// copy.
TEST(ColonistsTable, WithoutRandomizationNothingIsDrawn) {
  Tables tables({{"AAA", 2}, {"BBB", 2}});
  tables.t.settings().CommonNationDynamism = 100;
  tables.t->rng.SetSeed(3);
  RandomGenerator untouched = tables.t->rng;
  BuildColonistsTable(*tables.t);
  EXPECT_EQ(tables.t->rng.Random(1000000), untouched.Random(1000000));
}

// ---------------------------------------------------------------------------
// Revolt definitions

TEST(RevoltDefinitions, BlocksFollowOneAnotherWithTheCapitalAndFurtherProvinces) {
  // The capital is the first owned entry and the extra list holds the rest. BBB owns nothing and
  // still gets a block, with 0 as minimum and capital and an empty extra list. Group names are
  // picked by tech group counting from 1, so 1 is western and 2 is eastern.
  Tables tables({{"AAA", 2}, {"BBB", 5}});
  tables.t.settings().TechGroupNames = {"western", "eastern", "ottoman", "nomad"};
  tables.Nation(1).OwnedProvinces = {0, 12, 13, 14};
  tables.Nation(2).TechGroup = 2;  // BBB received no province
  ASSERT_TRUE(WriteRevoltDefinitions(*tables.t));
  EXPECT_EQ(tables.folder.Read("DB/Revolt.txt"),
            "AAA = {\r\n"
            "\tdate = { day = 1 month = january year = 1492 }\r\n"
            "\texpirydate = { day = 31 month = december year = 1792 }\r\n"
            "\tminimum = {12 }\r\n"
            "\textra = { 13 14 }\r\n"
            "\tcapital = 12\r\n"
            "\tgroup = western\r\n"
            "\t}\r\n"
            "BBB = {\r\n"
            "\tdate = { day = 1 month = january year = 1492 }\r\n"
            "\texpirydate = { day = 31 month = december year = 1792 }\r\n"
            "\tminimum = {0 }\r\n"
            "\textra = { }\r\n"
            "\tcapital = 0\r\n"
            "\tgroup = eastern\r\n"
            "\t}\r\n");
  EXPECT_TRUE(tables.t.ui.boxes.empty());
}

// Slot 0 of the owned array is not a province. The list runs from slot 1 up to the first 0 or the
// last slot, and the capital line repeats slot 1, or 0 when it is empty.
TEST(RevoltDefinitions, ListsTheOwnedProvincesUpToTheFirstZeroAndNoFurtherThanTheList) {
  using Owned = std::array<std::int16_t, kOwnedProvinceSlots + 1>;
  const struct {
    const char* what;
    Owned owned;
    const char* minimum;
    const char* extra;
  } cases[] = {
      {"capital only", {0, 7}, "\tminimum = {7 }", "\textra = { }"},
      {"entries after a 0 are not the nation's", {0, 7, 0, 9, 10}, "\tminimum = {7 }", "\textra = { }"},
      {"an empty capital empties the list", {0, 0, 8, 9}, "\tminimum = {0 }", "\textra = { }"},
      {"all eleven slots", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "\tminimum = {1 }",
       "\textra = { 2 3 4 5 6 7 8 9 10 11 }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tables tables({{"AAA", 2}});
    tables.Nation(1).OwnedProvinces = c.owned;
    // Whatever lies beyond the list must not be read as a further province.
    tables.Nation(1).KnownExtra = {55, 56, 57};
    // The eight lines of a block are, in order, its heading, date, expiry, minimum, extra,
    // capital, group and closing lines.
    const auto lines = Lines(BuildRevoltDefinitions(tables.t.world(), tables.t.settings()));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], c.minimum);
    EXPECT_EQ(lines[4], c.extra);
    EXPECT_EQ(lines[5], std::string("\tcapital = ") + (c.owned[1] == 0 ? "0" : std::to_string(c.owned[1])));
  }
}

// Tech groups 1 to 4 take their names in order, and CommonTechGroup 3 never shows, even with
// IsNationSpecifTechGroup off.
TEST(RevoltDefinitions, GroupIsTheNationsOwnTechGroupWhateverTheCommonGroup) {
  const struct {
    int techGroup;
    const char* line;
  } cases[] = {
      {1, "\tgroup = western"}, {2, "\tgroup = eastern"}, {3, "\tgroup = ottoman"}, {4, "\tgroup = nomad"},
      // Outside the four groups (the nations reader never stores one): no name,
      // as every writer names a number outside its list.
      {0, "\tgroup = "}, {5, "\tgroup = "}, {-1, "\tgroup = "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.techGroup);
    Tables tables({{"AAA", 2}});
    TGenSettings& s = tables.t.settings();
    s.TechGroupNames = {"western", "eastern", "ottoman", "nomad"};
    s.IsNationSpecifTechGroup = false;
    s.CommonTechGroup = 3;
    tables.Nation(1).TechGroup = static_cast<std::int8_t>(c.techGroup);
    EXPECT_EQ(Lines(BuildRevoltDefinitions(tables.t.world(), s))[6], c.line);
  }
}

// With no nations, no block is written; the write still succeeds and leaves an empty file.
TEST(RevoltDefinitions, WithoutNationsTheFileIsEmpty) {
  Tables tables;
  ASSERT_TRUE(WriteRevoltDefinitions(*tables.t));
  EXPECT_EQ(tables.folder.Read("DB/Revolt.txt"), "");
}

// Entries run from slot 1 up to the first 0, so {0, 4, 6, 5, 0, 3} gives {4, 6, 5}. Filling every
// slot, slot 0 included, still yields kOwnedProvinceSlots entries because slot 0 is never counted.
TEST(RevoltDefinitions, OwnedEntriesAgreeWithWhatTheListHolds) {
  Tables tables({{"AAA", 2}});
  TNation& nation = tables.Nation(1);
  EXPECT_TRUE(OwnedProvinceEntries(nation).empty());
  nation.OwnedProvinces = {0, 4, 6, 5, 0, 3};
  const auto owned = OwnedProvinceEntries(nation);
  EXPECT_EQ(std::vector<std::int16_t>(owned.begin(), owned.end()), (std::vector<std::int16_t>{4, 6, 5}));
  nation.OwnedProvinces.fill(9);
  EXPECT_EQ(OwnedProvinceEntries(nation).size(), static_cast<std::size_t>(kOwnedProvinceSlots));
}

// ---------------------------------------------------------------------------
// All three tables

// How many nations each table names: the matrix and the colonists table by
// their header columns, the revolt definitions by their blocks.
struct NationsNamed {
  int matrix = 0;
  int colonists = 0;
  int revolts = 0;
};

// Subtracts the fields that are not nations: the empty first field and END of the matrix heading,
// and PERIOD, MIN, NAT and END of the colonists heading. Revolt blocks are counted by a heading
// followed by a date line.
NationsNamed CountNations(Session& session) {
  NationsNamed named;
  named.matrix = static_cast<int>(Fields(Lines(BuildDiplomaticMatrix(session))[0]).size()) - 2;
  named.colonists = static_cast<int>(Fields(Lines(BuildColonistsTable(session))[1]).size()) - 4;
  const std::string revolts = BuildRevoltDefinitions(session.world, session.GenSettings);
  for (std::size_t at = 0; (at = revolts.find(" = {\r\n\tdate", at)) != std::string::npos; ++at) ++named.revolts;
  return named;
}

// Every slot up to kNationCapacity holds a tagged nation with a capital, so a table that read past
// NationsLoaded would name too many. The count covered is NationsLoaded held to
// 0..kNationCapacity, whatever NationCount says. The random paths are switched on so that they are
// bounded too.
TEST(ScenarioTables, EveryTableCoversTheLoadedNationsAndNoOthers) {
  const struct {
    const char* what;
    int loaded;
    int nationCount;
    int expected;
  } cases[] = {
      {"more nations wanted than loaded", 3, 50, 3},
      {"fewer nations wanted than loaded", 3, 1, 3},
      {"a count beyond the table", kNationCapacity + 20, 10, kNationCapacity},
      {"a negative count", -4, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tables tables;
    World& world = tables.t.world();
    for (int n = 1; n <= kNationCapacity; ++n) {
      world.Nations[static_cast<std::size_t>(n)].Tag = "N" + std::to_string(n);
      world.Nations[static_cast<std::size_t>(n)].OwnedProvinces[1] = static_cast<std::int16_t>(n);
    }
    world.NationsLoaded = static_cast<std::int16_t>(c.loaded);
    tables.t.settings().NationCount = static_cast<std::int16_t>(c.nationCount);
    tables.t.settings().RandomRelations = true;
    tables.t.settings().RandomizeDynamism = true;
    const NationsNamed named = CountNations(*tables.t);
    EXPECT_EQ(named.matrix, c.expected);
    EXPECT_EQ(named.colonists, c.expected);
    EXPECT_EQ(named.revolts, c.expected);
  }
}

// Removing DB makes each write fail. The result still carries the backslashed file fragment, and
// exactly one message box names the file.
TEST(ScenarioTables, AWriteThatFailsIsReportedAndNamesItsFile) {
  const struct {
    const char* file;
    WrittenFile (*write)(Session&);
  } cases[] = {
      {"DiplomaticMatrix.csv", WriteDiplomaticMatrix},
      {"Colonists.csv", WriteColonistsTable},
      {"Revolt.txt", WriteRevoltDefinitions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Tables tables({{"AAA", 2}});
    tables.folder.Remove("DB");
    const WrittenFile result = c.write(*tables.t);
    EXPECT_FALSE(result.written);
    // The run's report names the file from what the writer returned.
    EXPECT_EQ(result.fragment, std::string("\\DB\\") + c.file);
    ASSERT_EQ(tables.t.ui.boxes.size(), 1u);
    EXPECT_NE(tables.t.ui.boxes[0].text.find(c.file), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvex
