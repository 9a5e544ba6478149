/*
 * Checks the scenario text built for a small world: the header's selection entries for majors, the
 * global data, centres of trade, province religions, the order of country blocks, each country
 * block, and the colony step for land-locked nations. World20 and the fixtures derived from it set
 * provinces, nations and settings directly. They then ask for the whole file or for one block as
 * text, split into lines, and helpers pick out slices or prefixed lines to compare. When a case
 * depends on colonies, the colony step runs before the blocks are built, as in a run.
 * FindColonySite is checked on its own for its search order and its queue limit.
 */
#include "writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>

#include "gamefolder.h"
#include "steps.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;
using Lines = std::vector<std::string>;

// Every expectation is a list of lines, so built text is split at CRLF and compared line by line
// rather than as one string.
Lines SplitLines(const std::string& text) { return testing::SplitCrLf(text); }

// Counts exact whole-line matches, indentation included; used where a line must appear exactly
// once in a block.
int CountLine(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool HasLine(const Lines& lines, const std::string& line) { return CountLine(lines, line) > 0; }

// The lines from the first one equal to `first` through the next one equal to
// `last` (both included); empty when `first` is missing.
Lines Slice(const Lines& lines, const std::string& first, const std::string& last) {
  // If `last` never follows `first`, the slice runs on to the end of the lines.
  auto begin = std::find(lines.begin(), lines.end(), first);
  if (begin == lines.end()) return {};
  // The search for `last` starts one past `first`, so a first line that also matches `last` does
  // not close the slice at once; Slice(block, "  city = {", "  }") yields the capital's city lines
  // through its own closing brace.
  auto end = std::find(begin + 1, lines.end(), last);
  return Lines(begin, end == lines.end() ? end : end + 1);
}

// Lines starting with `prefix`.
Lines Matching(const Lines& lines, const std::string& prefix) {
  Lines found;
  for (const auto& line : lines) {
    // rfind from position 0 only checks the very start of each line; prefixes keep their leading
    // spaces, so "    population" matches city lines but not a line indented by two.
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// Twenty inland provinces without borders, nations added one by one; every
// setting a test does not name is off or zero.
struct World20 {
  // Names are set for ids 1 to 25 although ProvinceCount is 20, so ids 21 and up have names but
  // lie past the land provinces. Religion and tech group values index these name lists from 1:
  // Religion 2 reads as "catholic", CommonTechGroup 1 as "western", TechGroup 3 as "ottoman".
  World20() : t(folder.Dir()) {
    TGenSettings& s = t.settings();
    s.ScenarioFileName = "testworld";
    s.ScenarioName = "Test World";
    s.StartYear = 1492;
    s.EndYear = 1792;
    s.ProvinceCount = 20;
    s.ReligNames = {"pagan", "catholic", "protestant", "reformed", "orthodox", "sunni", "shiite", "sunworship"};
    s.TechGroupNames = {"western", "eastern", "ottoman", "nomad"};
    s.CommonTechGroup = 1;
    // Provinces are indexed directly by id.
    for (int id = 1; id <= 25; ++id) world().Provinces[static_cast<std::size_t>(id)].Name = "P" + std::to_string(id);
  }
  World& world() { return t.world(); }
  TGenSettings& settings() { return t.settings(); }
  TProvince& province(int id) { return world().Provinces[static_cast<std::size_t>(id)]; }
  TNation& nation(int n) { return world().Nations[static_cast<std::size_t>(n)]; }

  // The next nation, owning `owned` (capital first), planned at that size.
  TNation& AddNation(const std::string& tag, std::initializer_list<int> owned) {
    // Pre-incrementing NationsLoaded makes the first nation index 1, so index 0 never holds a
    // nation and the loaded count equals the last index handed out.
    const int n = ++world().NationsLoaded;
    TNation& nation = world().Nations[static_cast<std::size_t>(n)];
    nation.Tag = tag;
    nation.Religion = 2;
    nation.TechGroup = 1;
    // The planned size is the number of owned provinces. The capital goes into slot 1, where
    // OwnedProvinces is read from. Each province's Owner becomes the nation index, so the colony
    // search sees it as the nation's own.
    nation.Size = static_cast<std::int8_t>(owned.size());
    std::size_t slot = 1;
    for (int id : owned) {
      nation.OwnedProvinces[slot++] = static_cast<std::int16_t>(id);
      province(id).Owner = static_cast<std::int16_t>(n);
    }
    return nation;
  }
  void Coast(int id, int seaZone = 300) {
    // Both the coastal flag and a port sea zone are set, because the colony search and the fleet
    // each need both, as the cases with only one of them show.
    province(id).IsCoastal = true;
    province(id).PortSeaZone = static_cast<std::int16_t>(seaZone);
  }
  void Border(int id, std::initializer_list<int> neighbours) {
    auto& adjacent = province(id).Adjacent;
    // Clearing the whole adjacency first lets a later call replace an earlier list instead of
    // adding to it; unused slots stay 0.
    adjacent.fill(0);
    std::size_t slot = 0;
    for (int q : neighbours) adjacent[slot++] = static_cast<std::int16_t>(q);
  }
  // Builds the whole scenario text in memory; nothing is written to the folder.
  Lines Scenario() { return SplitLines(BuildScenarioFile(*t)); }
  Lines Block(int n) { return SplitLines(WriteCountryBlock(*t, n)); }
  // The run's colony step, which comes just before the country blocks.
  void Colonies() { GiveColonies(*t); }
  // The tags of the country blocks, in file order.
  std::vector<std::string> BlockTags() {
    std::vector<std::string> tags;
    const Lines lines = Scenario();
    // Stops one short of the end so the line after "country = {" always exists; that line reads "
    // tag = XXX", and cutting the prefix leaves e.g. "N2".
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] == "country = {") tags.push_back(lines[i + 1].substr(std::string("  tag = ").size()));
    }
    return tags;
  }

  GameFolder folder;
  TestSession t;
};

// The fixed opening of every header for World20's name and years; the header checks append
// whatever follows it.
const Lines kHeaderStart = {
    "header = {",
    "    name = \"Test World\"",
    "    desc = \"scenarios\\data\\fantasia.txt\\fantasy_histdesc.txt\"",
    "    picture = \"scenarios\\data\\Fantasy.bmp\"",
    "    startyear = 1492",
    "    endyear = 1792",
    "    id = { type = 4712 id = 11001 }",
    "    set_rand_events = 1",
    "    set_basevp = 1",
    "",
};

// ---------------------------------------------------------------------------
// Header: the selection entries of the majors.

// The preview a player reads for a fantasy major with every common setting.
struct PreviewExample : World20 {
  // One fantasy major, AAA, with capital "Northmark" and the Port and Bank specifics;
  // EditorEnabled makes the preview banner the first text of its scenariotactics line.
  PreviewExample() {
    TGenSettings& s = settings();
    s.FantasyMode = true;
    s.EditorEnabled = true;
    s.CommonNationDynamism = 150;
    s.StartingFunds = 200;
    s.StartingArmy = 10;
    s.StartingNavy = 5;
    s.NationCount = 1;
    province(4).Name = "Northmark";
    TNation& aaa = AddNation("AAA", {4, 5, 6});
    aaa.Specifics = SpecificPort | SpecificBank;
    world().MajorSet.set(1);
  }
};

TEST(ScenarioHeader, PreviewEntryOfAMajorIsExact) {
  PreviewExample example;
  Lines expected = kHeaderStart;
  const Lines entry = {
      "AAA = {",
      "  desc = \"ALL_F_HISTDESC\"",
      "  scenariotactics = \"! ! ! PREVIEW IS ENABLED ! ! !",
      "Capital province:     Northmark",
      "Size:                                 3",
      "Religion:                       catholic",
      "Dynamism:                  6",
      "Gold:                                200 (normal dif.)",
      "Research group:        western",
      "Infra tech level:         2",
      "Trade tech level:       2",
      "Land tech level:          1",
      "Naval tech level:        1",
      "Stability:                        3",
      "Army strength:         10000/5000/0",
      "Navy strength:           2/0/2",
      "Other nation specifics:",
      "   Port",
      "   Bank",
      "\"",
      "  countrytactics = \"ALL_F_VPTACTIC\"",
      "  picture = \"scenarios\\data\\FANTASY.bmp\"",
      "  missioncountry = \"(none)\"",
      "  missiontactics = \"(none)\"",
      "  countrydifficulty = 3",
      "  countryeconomy = 3",
      "  countrymilitary = 3",
      "  countrydiplomacy = 3",
      "  missiontype = 6",
      "  numcities = 3",
      "  numcolonies = 0",
      "  numtradingposts = 0",
      "  numgold = 200",
      "}",
      "",
      "}",
      "",
      "globaldata = {",
      "    startdate = { year = 1492 month = january day = 0 }",
      "    enddate = { year = 1792 month = december day = 29 }",
      "    desc = fantasy",
      "    }",
      "",
      "",
      "country = {",
  };
  // Expected holds the header start, the major's entry, the header's closing brace, the global
  // data and the first line of the country blocks. With fantasy on, the preview shows dynamism 6
  // whatever the common value of 150. StartingNavy 5 is halved to 2 warships and 2 transports.
  expected.insert(expected.end(), entry.begin(), entry.end());
  const Lines lines = example.Scenario();
  ASSERT_GE(lines.size(), expected.size());
  // Only the leading lines are compared; the country blocks after them are checked separately.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  // The last split line is empty because the text ends with a line break.
  EXPECT_EQ(lines.back(), "");
}

TEST(ScenarioHeader, WithoutMajorsHoldsOnlyItsFixedLines) {
  World20 w;
  w.AddNation("AAA", {1});
  w.settings().NationCount = 1;
  // With no major set, the header closes right after its fixed lines and has no entry at all.
  Lines expected = kHeaderStart;
  expected.insert(expected.end(), {"}", "", "globaldata = {"});
  const Lines lines = w.Scenario();
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

TEST(ScenarioHeader, EntriesFollowTheMajorsInIndexOrder) {
  World20 w;
  for (const char* tag : {"AAA", "BBB", "CCC", "DDD"})
    w.AddNation(tag, {static_cast<int>(w.world().NationsLoaded) + 1});
  // Majors are set out of order, 4 before 2, yet the entries come in index order: P2, then P4. The
  // editor is off here, so scenariotactics begins with the capital.
  w.world().MajorSet.set(4).set(2);
  w.world().MajorSet.set(0);  // no nation 0: never an entry
  w.settings().NationCount = 4;
  EXPECT_EQ(Matching(w.Scenario(), "  scenariotactics"), (Lines{"  scenariotactics = \"Capital province:     P2",
                                                                "  scenariotactics = \"Capital province:     P4"}));
}

// A non-fantasy major whose own values count everywhere the settings allow.
struct OwnValuesMajor : World20 {
  // Every per-nation switch is on, so each previewed value comes from the nation record.
  // StartingCountrySize 6 is set too, and it does not become the previewed size.
  OwnValuesMajor() {
    TGenSettings& s = settings();
    s.NationCount = 1;
    s.IsNationSpecifDynamism = true;
    s.IsNationSpecifGold = true;
    s.IsNationSpecifTechGroup = true;
    s.IsNationSpecifTech = true;
    s.IsNationSpecifStabil = true;
    s.IsNationSpecifArmy = true;
    s.IsNationSpecifNavy = true;
    s.StartingCountrySize = 6;
    TNation& n = AddNation("OWN", {7, 8});
    n.Shortfall = 2;
    n.Religion = 5;
    n.Dynamism = 125;
    n.Gold = 321;
    n.TechGroup = 3;
    n.InfraTech = 4;
    n.TradeTech = 5;
    n.LandTech = 6;
    n.NavalTech = 7;
    n.Stability = -2;
    n.Infantry = 12;
    n.Cavalry = 3;
    n.Artillery = 4;
    n.Warships = 6;
    n.Galleys = 4;
    n.Transports = 2;
    world().MajorSet.set(1);
  }
  // The preview runs from the scenariotactics line, which starts with the capital P7, to the
  // closing quote line.
  Lines Preview() { return Slice(Scenario(), "  scenariotactics = \"Capital province:     P7", "\""); }
};

TEST(ScenarioHeader, PreviewUsesTheNationsOwnValuesWhenAsked) {
  OwnValuesMajor major;
  // Size and numcities read 4 for a nation owning two provinces with a shortfall of 2. Infantry
  // and cavalry are shown times 1000 and artillery times 10, so 12, 3 and 4 become 12000/3000/40.
  // Dynamism of 125 hundredths prints as 1.25.
  EXPECT_EQ(major.Preview(), (Lines{
                                 "  scenariotactics = \"Capital province:     P7",
                                 "Size:                                 4",
                                 "Religion:                       orthodox",
                                 "Dynamism:                  1.25",
                                 "Gold:                                321 (normal dif.)",
                                 "Research group:        ottoman",
                                 "Infra tech level:         4",
                                 "Trade tech level:       5",
                                 "Land tech level:          6",
                                 "Naval tech level:        7",
                                 "Stability:                        -2",
                                 "Army strength:         12000/3000/40",
                                 "Navy strength:           6/4/2",
                                 "Other nation specifics:",
                                 "\"",
                             }));
  const Lines lines = major.Scenario();
  EXPECT_TRUE(HasLine(lines, "  numcities = 4"));
  EXPECT_TRUE(HasLine(lines, "  numgold = 321"));
}

TEST(ScenarioHeader, NavyAndArmyLinesFollowTheirSettings) {
  struct Case {
    bool ownNavy;
    int randomStartLoc;
    bool galleysAnywhere;
    int startingNavy;
    const char* navy;
  };
  // Far from home galleys count as warships unless the map allows galleys.
  const Case cases[] = {
      {true, 4, false, 0, "Navy strength:           6/4/2"},     {true, 5, false, 0, "Navy strength:           10/0/2"},
      {true, 6, true, 0, "Navy strength:           6/4/2"},      {false, 6, false, 7, "Navy strength:           3/0/3"},
      {false, 0, false, -7, "Navy strength:           -3/0/-3"},
  };
  // The own navy is 6 warships, 4 galleys and 2 transports. At RandomStartLoc 4 the galleys stay
  // apart. At 5 they are added to the warships (10/0/2). At 6 with galleys allowed anywhere they
  // stay apart again. The common navy is halved into warships and transports, truncating toward
  // zero: 7 gives 3/0/3 and -7 gives -3/0/-3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.navy);
    OwnValuesMajor major;
    major.settings().IsNationSpecifNavy = c.ownNavy;
    major.settings().RandomStartLoc = static_cast<std::int8_t>(c.randomStartLoc);
    major.settings().UseGalleysAnywhere = c.galleysAnywhere;
    major.settings().StartingNavy = static_cast<std::int16_t>(c.startingNavy);
    EXPECT_EQ(Matching(major.Preview(), "Navy"), Lines{c.navy});
  }
  // A common army of 20 with a major advantage of 15 gives 20000 infantry raised by 15% to 23000,
  // cavalry half of that at 11500, and artillery 0.
  OwnValuesMajor major;
  major.settings().IsNationSpecifArmy = false;
  major.settings().StartingArmy = 20;
  major.settings().MajorAdvantage = 15;
  EXPECT_EQ(Matching(major.Preview(), "Army"), Lines{"Army strength:         23000/11500/0"});
}

TEST(ScenarioHeader, DynamismIsWrittenInShortestDecimalForm) {
  const std::pair<int, const char*> cases[] = {
      {150, "1.5"}, {125, "1.25"}, {200, "2"},      {5, "0.05"},       {0, "0"},
      {110, "1.1"}, {-50, "-0.5"}, {-125, "-1.25"}, {32767, "327.67"}, {-32768, "-327.68"},
  };
  // Trailing zeros are dropped and whole values get no decimal point: 150 gives "1.5", 200 gives
  // "2", 5 gives "0.05", and the int16 limits give "327.67" and "-327.68".
  for (const auto& [hundredths, text] : cases) EXPECT_EQ(FormatHundredths(hundredths), text) << hundredths;

  OwnValuesMajor major;
  // With own dynamism off, the common -205 is used and printed "-2.05"; fantasy then overrides it
  // with 6.
  major.settings().IsNationSpecifDynamism = false;
  major.settings().CommonNationDynamism = -205;
  EXPECT_EQ(Matching(major.Preview(), "Dynamism"), Lines{"Dynamism:                  -2.05"});
  major.settings().FantasyMode = true;
  EXPECT_EQ(Matching(major.Preview(), "Dynamism"), Lines{"Dynamism:                  6"});
}

TEST(ScenarioHeader, FundsAreTheExactWholePartOfTheAdvantage) {
  struct Case {
    int advantage;
    int funds;
    std::int64_t expected;
  };
  const Case cases[] = {
      {5, 100, 105}, {30, 700, 910},   {0, 200, 200},  {-50, 3, 1},
      {-150, 3, -1}, {-150, 100, -50}, {33, -10, -13}, {32767, 32767, 10769529},
  };
  // Funds are StartingFunds scaled by (100 + advantage) percent, with the fraction cut toward
  // zero. 700 at 30 gives 910. 3 at -50 gives 1.5, so 1. 3 at -150 gives -1.5, so -1. -10 at 33
  // gives -13.3, so -13. At both int16 maxima, 32767 × 32867 / 100 is 10769529, which no 16-bit
  // field can hold, hence the 64-bit result.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.advantage) + " " + std::to_string(c.funds));
    PreviewExample example;
    example.settings().MajorAdvantage = static_cast<std::int16_t>(c.advantage);
    example.settings().StartingFunds = static_cast<std::int16_t>(c.funds);
    // The same value must show in three places: the preview's gold line, numgold, and the country
    // block's treasury with six decimals.
    EXPECT_EQ(MajorFunds(example.settings()), c.expected);
    const Lines lines = example.Scenario();
    const std::string funds = std::to_string(c.expected);
    EXPECT_TRUE(HasLine(lines, "Gold:                                " + funds + " (normal dif.)"));
    EXPECT_TRUE(HasLine(lines, "  numgold = " + funds));
    EXPECT_TRUE(HasLine(lines, "  treasury = " + funds + ".000000"));
  }
}

TEST(ScenarioHeader, SpecificsAreListedInTheirOwnOrderAndCoTCanBeForced) {
  World20 w;
  w.settings().NationCount = 1;
  TNation& all = w.AddNation("ALL", {1});
  // Every specific bit from the keyword table is set.
  for (const SpecificKeyword& k : kSpecificKeywords) all.Specifics |= k.bit;
  w.world().MajorSet.set(1);
  // The list follows its own fixed order; the last case shows that Colonist, Merchant and
  // SplitArmy are never listed even when set.
  const Lines listed = {"Other nation specifics:",
                        "   Port",
                        "   Fortress",
                        "   CoT",
                        "   Bailiff",
                        "   Courthouse",
                        "   Cityrights",
                        "   Shipyard",
                        "   Population",
                        "   Barrack",
                        "   Luxury",
                        "   Refinery",
                        "   Goods",
                        "   Weapons",
                        "   NavalEquipment",
                        "   Bank",
                        "\""};
  EXPECT_EQ(Slice(w.Scenario(), "Other nation specifics:", "\""), listed);
  // Forcing a centre of trade on majors lists CoT once, with or without it.
  w.settings().ForceCoTtoMajor = true;
  EXPECT_EQ(Slice(w.Scenario(), "Other nation specifics:", "\""), listed);
  // With Bank the only listed bit left, forcing still adds CoT, and CoT stays ahead of Bank.
  all.Specifics = SpecificBank | SpecificColonist | SpecificMerchant | SpecificSplitArmy;
  EXPECT_EQ(Slice(w.Scenario(), "Other nation specifics:", "\""),
            (Lines{"Other nation specifics:", "   CoT", "   Bank", "\""}));
}

TEST(ScenarioHeader, NamesOutsideTheirListsAreEmpty) {
  World20 w;
  w.settings().NationCount = 1;
  TNation& n = w.AddNation("ODD", {1});
  // Religion 9 lies past the eight names, province 901 past the table, and tech group 5 past the
  // four names; each name comes out empty, but its line is still written.
  n.Religion = 9;
  n.OwnedProvinces[1] = 901;  // beyond the table
  w.settings().CommonTechGroup = 5;
  w.world().MajorSet.set(1);
  const Lines lines = w.Scenario();
  EXPECT_TRUE(HasLine(lines, "  scenariotactics = \"Capital province:     "));
  EXPECT_TRUE(HasLine(lines, "Religion:                       "));
  EXPECT_TRUE(HasLine(lines, "Research group:        "));
  // The technology group line of the country block shows the out-of-range common tech group as
  // empty too.
  EXPECT_TRUE(HasLine(lines, "    group = "));
}

// ---------------------------------------------------------------------------
// Global data.

TEST(ScenarioGlobalData, FlagsAndFantasyLinesFollowTheSettings) {
  struct Case {
    bool advanced;
    bool edict;
    bool fantasy;
    Lines middle;
  };
  const Case cases[] = {
      {false, false, false, {}},
      {false, true, false, {}},
      {true, false, false, {"    flags = { 0 1 2 3 }"}},
      {true, true, false, {"    flags = { 0 1 2 3 4 }"}},
      {false, false, true, {"    desc = fantasy"}},
      {true, true, true, {"    flags = { 0 1 2 3 4 }", "    desc = fantasy"}},
  };
  // Flags appear only with the advanced religious start, and the edict adds flag 4 only then, so
  // the edict alone changes nothing. Fantasy adds its desc line after any flags.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.advanced) + std::to_string(c.edict) + std::to_string(c.fantasy));
    World20 w;
    w.settings().AdvancedReligStart = c.advanced;
    w.settings().EdictOfTolerance = c.edict;
    w.settings().FantasyMode = c.fantasy;
    Lines expected = {"globaldata = {", "    startdate = { year = 1492 month = january day = 0 }",
                      "    enddate = { year = 1792 month = december day = 29 }"};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.push_back("    }");
    EXPECT_EQ(Slice(w.Scenario(), "globaldata = {", "    }"), expected);
  }
}

// ---------------------------------------------------------------------------
// Centres of trade.

struct TradeWorld : World20 {
  explicit TradeWorld(int nations) {
    // Nation n owns province n, and the fixed seed makes the draws repeat from one build to the
    // next.
    for (int n = 1; n <= nations; ++n) AddNation("N" + std::to_string(n), {n});
    settings().NationCount = static_cast<std::int16_t>(nations);
    t->rng.SetSeed(11);
  }
  Lines Centres() { return Matching(Scenario(), "cot = {"); }
  static std::string Centre(int n) {
    // The exact line spelling, with a tab after the opening brace and two spaces before the
    // merchant's closing brace; n serves as both location and tag number because nation n owns
    // province n.
    return "cot = {\tlocation = " + std::to_string(n) + " merchant = { TAG = N" + std::to_string(n) + " level = 1  } }";
  }
};

TEST(ScenarioCentresOfTrade, NoneWithoutCountOrForcing) {
  TradeWorld w(4);
  const Lines lines = w.Scenario();
  EXPECT_TRUE(Matching(lines, "cot").empty());
  // The section is its empty line alone, between global data and the blocks.
  const auto close = std::find(lines.begin(), lines.end(), "    }");
  // The four lines from the global data's closing brace must exist before the comparison reads
  // them.
  ASSERT_LE(close + 4, lines.end());
  EXPECT_EQ(Lines(close, close + 4), (Lines{"    }", "", "", "country = {"}));
}

TEST(ScenarioCentresOfTrade, ForcedCentresAreAllWrittenAndDrawNothingBeyondTheCount) {
  TradeWorld w(5);
  w.settings().ForceCoTtoTrade = true;
  w.settings().ForceCoTtoMajor = true;
  // ForceCoTtoTrade forces the nations with the CoT specific (2 and 5) and ForceCoTtoMajor forces
  // the majors (3). Three forced centres already exceed CoTCount 2; all are still written, in
  // nation order.
  w.settings().CoTCount = 2;
  w.nation(2).Specifics = SpecificCoT;
  w.nation(5).Specifics = SpecificCoT;
  w.world().MajorSet.set(3);
  // A copy of the generator taken before building lets the next draw be compared; equal draws show
  // that building the file drew nothing.
  const RandomGenerator before = w.t->rng;
  EXPECT_EQ(w.Centres(), (Lines{TradeWorld::Centre(2), TradeWorld::Centre(3), TradeWorld::Centre(5)}));
  RandomGenerator untouched = before;
  EXPECT_EQ(w.t->rng.Random(1 << 30), untouched.Random(1 << 30));
}

TEST(ScenarioCentresOfTrade, ForcingLooksOnlyAtNationsTakingPart) {
  TradeWorld w(5);
  w.settings().NationCount = 2;
  w.settings().ForceCoTtoMajor = true;
  w.settings().ForceCoTtoTrade = true;
  w.world().MajorSet.set(4);
  w.nation(5).Specifics = SpecificCoT;
  w.nation(1).Specifics = SpecificCoT;
  // Nations 4 and 5 are past NationCount 2 and take no part, so neither the major nor nation 5's
  // CoT specific forces a centre; only nation 1 does.
  EXPECT_EQ(w.Centres(), Lines{TradeWorld::Centre(1)});
}

TEST(ScenarioCentresOfTrade, RandomCentresFillUpToTheCountWithDistinctNations) {
  struct Case {
    int nations;
    int nationCount;
    int count;
    std::size_t expected;
  };
  const Case cases[] = {
      {6, 6, 3, 3},   {6, 6, 6, 6}, {6, 6, 40, 6}, {6, 4, 40, 4},  // only nations taking part
      {3, 60, 60, 3},                                              // more nations asked for than were read
      {0, 5, 5, 0},
  };
  // The expected count is the smaller of CoTCount and the nations taking part, which number
  // min(nations read, NationCount). 6 read with NationCount 4 and a count of 40 gives 4. 3 read
  // with NationCount 60 gives 3. None read gives none.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nations) + " " + std::to_string(c.nationCount) + " " + std::to_string(c.count));
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      TradeWorld w(c.nations);
      w.settings().NationCount = static_cast<std::int16_t>(c.nationCount);
      w.settings().CoTCount = static_cast<std::int16_t>(c.count);
      w.settings().ForceCoTtoTrade = true;
      // Nation 2 is forced, so it must head the list whatever the seed.
      if (c.nations >= 2) w.nation(2).Specifics = SpecificCoT;
      w.t->rng.SetSeed(seed);
      const Lines centres = w.Centres();
      ASSERT_EQ(centres.size(), c.expected);
      if (c.nations >= 2) {
        EXPECT_EQ(centres[0], TradeWorld::Centre(2));  // forced ones come first
      }
      // Random draws must not repeat a nation, and each line must name a nation that takes part.
      const std::set<std::string> distinct(centres.begin(), centres.end());
      EXPECT_EQ(distinct.size(), centres.size());
      for (const auto& line : centres) {
        bool known = false;
        for (int n = 1; n <= std::min(c.nations, c.nationCount); ++n) known = known || line == TradeWorld::Centre(n);
        EXPECT_TRUE(known) << line;
      }
    }
  }
}

TEST(ScenarioCentresOfTrade, DrawsDependOnTheSeed) {
  std::set<Lines> seen;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    TradeWorld w(8);
    w.settings().CoTCount = 2;
    w.t->rng.SetSeed(seed);
    seen.insert(w.Centres());
  }
  // Eight seeds yield more than two distinct lists, so the choice follows the seed.
  EXPECT_GT(seen.size(), 2u);
}

// ---------------------------------------------------------------------------
// Province religions.

TEST(ScenarioProvinceReligions, OnlyInModeTwoAndTheFirstReligionIsPagan) {
  World20 w;
  w.settings().ProvinceCount = 8;
  // Renaming the first religion shows that religion 1 is written as "pagan" whatever its name in
  // the settings.
  w.settings().ReligNames[0] = "animism";
  for (int id = 1; id <= 8; ++id) w.province(id).Religion = 2;
  w.province(7).Religion = 1;
  w.province(3).Religion = 6;
  w.province(5).Religion = 0;  // never set: no name
  // Modes 0 and 1 write no province religion lines at all.
  for (int mode : {0, 1}) {
    w.settings().GeneratorMode = static_cast<std::int8_t>(mode);
    EXPECT_TRUE(Matching(w.Scenario(), "province").empty()) << mode;
  }
  w.settings().GeneratorMode = 2;
  const Lines expected = {
      "province = { id = 1 religion = catholic }",
      "province = { id = 2 religion = catholic }",
      "province = { id = 3 religion = sunni }",
      "province = { id = 4 religion = catholic }",
      "province = { id = 5 religion =  }",
      "province = { id = 6 religion = catholic }",
      "province = { id = 7 religion = pagan }",
      "province = { id = 8 religion = catholic }",
      "",
  };
  // The slice ends at the blank line after province 8, the last of the ProvinceCount set above.
  EXPECT_EQ(Slice(w.Scenario(), "province = { id = 1 religion = catholic }", ""), expected);
}

// ---------------------------------------------------------------------------
// Country blocks in the file.

TEST(ScenarioCountries, MajorsFirstThenTheLowestOthersUpToTheNationCount) {
  struct Case {
    int nationCount;
    std::vector<std::string> tags;
  };
  const Case cases[] = {
      {3, {"N2", "N4", "N5"}}, {5, {"N2", "N4", "N5", "N1", "N3"}},
      {1, {"N2", "N4", "N5"}},                                              // majors take part beyond the count
      {0, {"N2", "N4", "N5"}}, {40, {"N2", "N4", "N5", "N1", "N3", "N6"}},  // never past the nations read
  };
  // Majors come first, in index order, and always take part, even past NationCount. The rest are
  // the lowest-index non-majors up to the count, and never past the nations read. With majors 2, 4
  // and 5 and NationCount 5, N1 and N3 follow the majors.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nationCount);
    TradeWorld w(6);
    w.world().MajorSet.set(2).set(4).set(5);
    w.settings().NationCount = static_cast<std::int16_t>(c.nationCount);
    EXPECT_EQ(w.BlockTags(), c.tags);
  }
}

TEST(ScenarioCountries, MoreNationsAskedForThanReadStopsAtTheLoadedOnes) {
  TradeWorld w(3);
  // A stale record past the loaded ones must never be read.
  w.nation(4).Tag = "STALE";
  w.nation(4).OwnedProvinces[1] = 9;
  w.world().MajorSet.set(4);
  // NationCount and CoTCount far above the three loaded nations must stop at nation 3, giving
  // three blocks and three forced centres. The stale nation 4 never appears, though it is a major
  // with the CoT specific.
  w.settings().NationCount = 90;
  w.settings().CoTCount = 90;
  w.settings().ForceCoTtoTrade = true;
  w.nation(4).Specifics = SpecificCoT;
  const Lines lines = w.Scenario();
  EXPECT_EQ(w.BlockTags(), (std::vector<std::string>{"N1", "N2", "N3"}));
  for (const auto& line : lines) EXPECT_EQ(line.find("STALE"), std::string::npos) << line;
  EXPECT_EQ(Matching(lines, "cot").size(), 3u);
}

// ---------------------------------------------------------------------------
// Writing the file.

TEST(ScenarioFile, WritesTheBuiltTextUnderScenarios) {
  // The same world is built twice: once to take BuildScenarioFile's text and once to write it, so
  // the file must hold exactly the built text. BBB's province 5 borders the coastal province 6, so
  // the colony step gives BBB a colony at 6.
  auto prepare = [](World20& w) {
    w.AddNation("AAA", {2, 3});
    w.AddNation("BBB", {5});
    w.Border(5, {6});
    w.Coast(6);
    w.settings().NationCount = 2;
    w.settings().CoTCount = 1;
    w.world().MajorSet.set(1);
    w.t->rng.SetSeed(5);
    GiveColonies(*w.t);
  };
  World20 built;
  prepare(built);
  const std::string expected = BuildScenarioFile(*built.t);
  World20 w;
  // A name with spaces and dots is accepted, and ".eug" is added to it under Scenarios.
  w.settings().ScenarioFileName = "My World v1.2";
  prepare(w);
  ASSERT_TRUE(WriteScenarioFile(*w.t));
  EXPECT_EQ(w.folder.Read("Scenarios/My World v1.2.eug"), expected);
  EXPECT_TRUE(w.t.ui.boxes.empty());
  EXPECT_NE(expected.find("  ownedprovinces = { 5 6 }"), std::string::npos);
}

TEST(ScenarioFile, RefusesNamesThatLeaveTheScenariosFolder) {
  World20 probe;
  const std::string outside = probe.folder.Dir().string() + "/outside";
  // Names with either separator, a drive prefix, an absolute path, ".." or any ".." inside them
  // ("a..b") are all refused.
  const std::string names[] = {"../outside", "..\\outside", "sub/x", "sub\\x", "C:outside", outside, "..", "a..b", "/"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    World20 w;
    w.settings().ScenarioFileName = name;
    w.AddNation("AAA", {2});
    w.Border(2, {3});
    w.Coast(3);
    w.settings().NationCount = 1;
    EXPECT_FALSE(WriteScenarioFile(*w.t));
    // Exactly one error is shown, and it quotes the name as given.
    EXPECT_EQ(w.t.ui.Errors(), Lines{"Scenario file name \"" + name +
                                     "\" would leave the Scenarios folder: no scenario file was written."});
    EXPECT_TRUE(std::filesystem::is_empty(w.folder.Path("Scenarios")));
    EXPECT_FALSE(std::filesystem::exists(w.folder.Path("outside.eug")));
    EXPECT_FALSE(std::filesystem::exists(w.folder.Dir().parent_path() / "outside.eug"));
    EXPECT_EQ(w.province(3).Owner, 0);  // no blocks were built, so no colony either
  }
  World20 w;
  // An empty name gets its own message.
  w.settings().ScenarioFileName = "";
  EXPECT_FALSE(WriteScenarioFile(*w.t));
  EXPECT_EQ(w.t.ui.Errors(), Lines{"The scenario file name is empty: no scenario file was written."});
  EXPECT_TRUE(std::filesystem::is_empty(w.folder.Path("Scenarios")));
  // An acceptable name yields an empty problem text.
  EXPECT_EQ(ScenarioFileNameProblem("plain name.v2"), "");
}

TEST(ScenarioFile, MissingFolderIsReportedByTheWrite) {
  World20 w;
  // With the Scenarios folder gone, the name check passes and the write itself fails, naming the
  // file.
  w.folder.Remove("Scenarios");
  EXPECT_FALSE(WriteScenarioFile(*w.t));
  ASSERT_EQ(w.t.ui.Errors().size(), 1u);
  EXPECT_NE(w.t.ui.Errors()[0].find("testworld.eug"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Country block.

// Nation 3, AAA, with the common settings of a plain non-fantasy scenario.
struct BlockExample : World20 {
  // Nations 1 and 2 only fill indexes, so AAA is nation 3. Its capital 12 is coastal, and
  // KnownExtra adds 14 and 300 to the provinces it knows.
  BlockExample() {
    settings().StartingFunds = 100;
    settings().StartingArmy = 10;
    AddNation("XXX", {1});
    AddNation("YYY", {2});
    TNation& aaa = AddNation("AAA", {12, 13});
    Coast(12);
    aaa.KnownExtra[1] = 14;
    aaa.KnownExtra[2] = 300;
    aaa.SeaAccess = true;
  }
  TNation& aaa() { return nation(3); }
};

TEST(CountryBlock, CompleteBlockIsExact) {
  BlockExample example;
  const Lines expected = {
      "country = {",
      "  tag = AAA",
      "  ai = \"fantasia.ai\"",
      "  colonialattempts = 0",
      "  colonialnation = yes",
      "  major = no",
      "  colonists = 3.000000",
      "  merchants = 0.000000",
      "  cancelledloans = 0",
      "  extendedloans = 0",
      "  treasury = 100.000000",
      "  inflation = 0.000000",
      "  religion = { type = catholic}",
      "  changedreligion = { year = 1793 month = january day = 0 }",
      "  knownprovinces = { 12 13 14 300 }",
      "  ownedprovinces = { 12 13 }",
      "  controlledprovinces = { 12 13 }",
      "  nationalprovinces = { 12 13 }",
      "  city = {",
      "    fortress = { level = 2.000000 }",
      "    population = 15000",
      "    location = 12",
      "    capital = yes",
      "  }",
      "",
      "  city = {",
      "    fortress = { level = 1.000000 }",
      "    population = 9000",
      "    location = 13",
      "  }",
      "",
      "  landunit = {",
      "    id = { type = 9423 id = 30}",
      "    name = \"1st Army\"",
      "    location = 12",
      "    leader = { id = { type = 4712 id = 10803}",
      "      name = \"AAA Conquistador\"  category = conquistador",
      "      location = 0 rank = 25  fire = 0 shock = 1 siege = 0 movement = 3",
      "      startdate = { year = 1490 month = june day = 3 }",
      "      deathdate = { year = 1550 month = june day = 3 } }",
      "    infantry = 10000",
      "    cavalry = 5000",
      "    artillery = 0",
      "  }",
      "  navalunit = {",
      "    id = { type = 9424 id = 36}",
      "    name = \"AAA Explorer's Expedition\"",
      "    location = 12",
      "    leader = { id = { type = 4712 id = 10903}",
      "      name = \"AAA Explorer\"  category = explorer",
      "      location = 0 rank = 25  fire = 0 shock = 1 siege = 0 movement = 0",
      "      startdate = { year = 1490 month = june day = 3 }",
      "      deathdate = { year = 1550 month = june day = 3 } }",
      "    warships = 2",
      "    galleys = 0",
      "    transports = 0",
      "  }",
      "  technology = {",
      "    infra = { level = 1 value = 0 }",
      "    trade = { level = 1 value = 0 }",
      "    land = { level = 2 value = 0 }",
      "    naval = { level = 2 value = 0 }",
      "    stability = { level = 3 value = 0 }",
      "    group = western",
      "  }",
      "}",
      "",
  };
  // In this plain block the capital has fortress 2 and 15000 people, the second city fortress 1
  // and 9000. The common army of 10 becomes 10000 infantry and 5000 cavalry under the
  // conquistador. An explorer's expedition of 2 warships starts at the capital. changedreligion
  // falls one year past EndYear 1792.
  EXPECT_EQ(example.Block(3), expected);
}

TEST(CountryBlock, OnlyLoadedNationsHaveBlocks) {
  BlockExample example;
  // Nation 4 has a tag but lies past the three loaded nations, so it gets no block, like the
  // indexes 0 and -1.
  example.nation(4).Tag = "STALE";
  EXPECT_EQ(WriteCountryBlock(*example.t, 4), "");
  EXPECT_EQ(WriteCountryBlock(*example.t, 0), "");
  EXPECT_EQ(WriteCountryBlock(*example.t, -1), "");
}

TEST(CountryBlock, ArmyConquistadorAndSplitArmy) {
  struct Case {
    const char* name;
    bool fantasy;
    bool getConquistador;
    bool splitArmy;
    bool ownArmy;
    int cavalry;
    bool major;
    Lines units;
  };
  // The conquistador's leader lines; movement is 3 under the main army and 2 under a split-off
  // expedition.
  auto leader = [](int movement) {
    return Lines{"    leader = { id = { type = 4712 id = 10803}",
                 "      name = \"AAA Conquistador\"  category = conquistador",
                 "      location = 0 rank = 25  fire = 0 shock = 1 siege = 0 movement = " + std::to_string(movement),
                 "      startdate = { year = 1490 month = june day = 3 }",
                 "      deathdate = { year = 1550 month = june day = 3 } }"};
  };
  // The expected first land unit, id 30, with or without the leader.
  auto army = [&](bool withLeader, const std::string& infantry, const std::string& cavalry,
                  const std::string& artillery) {
    Lines lines = {"  landunit = {", "    id = { type = 9423 id = 30}", "    name = \"1st Army\"", "    location = 12"};
    if (withLeader) {
      const Lines l = leader(3);
      lines.insert(lines.end(), l.begin(), l.end());
    }
    lines.insert(lines.end(),
                 {"    infantry = " + infantry, "    cavalry = " + cavalry, "    artillery = " + artillery, "  }"});
    return lines;
  };
  // The part split off a split army: id 31, cavalry only, led by the conquistador.
  auto expedition = [&](const std::string& cavalry) {
    Lines lines = {"  landunit = {", "    id = { type = 9423 id = 31}", "    name = \"AAA Conquistador's Expedition\"",
                   "    location = 12"};
    const Lines l = leader(2);
    lines.insert(lines.end(), l.begin(), l.end());
    lines.insert(lines.end(), {"    infantry = 0", "    cavalry = " + cavalry, "    artillery = 0", "  }"});
    return lines;
  };
  auto join = [](Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"plain", false, false, false, false, 0, false, army(true, "10000", "5000", "0")},
      {"major", false, false, false, false, 0, true, army(true, "11000", "5500", "0")},
      {"fantasy", true, false, true, false, 0, false, army(false, "10000", "5000", "0")},
      {"fantasy with leader", true, true, false, false, 0, false, army(true, "10000", "5000", "0")},
      {"split", false, false, true, false, 0, false, join(army(false, "10000", "0", "0"), expedition("5000"))},
      {"split major", false, false, true, false, 0, true, join(army(false, "11000", "0", "0"), expedition("5500"))},
      {"split own army", false, false, true, true, 4, false, join(army(false, "7000", "0", "30"), expedition("4000"))},
      {"split own army without horse", false, false, true, true, 0, false,
       join(army(false, "7000", "0", "30"), expedition("1000"))},
      {"own army", false, false, false, true, 0, false, army(true, "7000", "0", "30")},
  };
  // A major advantage of 10 raises 10000/5000 to 11000/5500. In fantasy the army has no leader
  // unless GetConquistador is set, and a split army is not split. A split army keeps infantry and
  // artillery and sends its cavalry with the conquistador. With the nation's own 7 infantry, 3
  // artillery and 4 cavalry that gives 7000, 30 and 4000. With no cavalry, the expedition still
  // gets 1000.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockExample example;
    TGenSettings& s = example.settings();
    s.FantasyMode = c.fantasy;
    s.GetConquistador = c.getConquistador;
    s.IsNationSpecifArmy = c.ownArmy;
    s.MajorAdvantage = 10;
    TNation& aaa = example.aaa();
    if (c.splitArmy) aaa.Specifics |= SpecificSplitArmy;
    aaa.Infantry = 7;
    aaa.Cavalry = static_cast<std::int16_t>(c.cavalry);
    aaa.Artillery = 3;
    // set(3, c.major) clears the bit as well as setting it, so each case decides major status for
    // itself.
    example.world().MajorSet.set(3, c.major);
    const Lines block = example.Block(3);
    const auto first = std::find(block.begin(), block.end(), "  landunit = {");
    const auto rest = std::find(first, block.end(), "  navalunit = {");
    // The units run from the first land unit to the first naval unit, or to the technology section
    // when no naval unit exists.
    EXPECT_EQ(Lines(first, rest == block.end() ? std::find(first, block.end(), "  technology = {") : rest), c.units);
    // The explorer's expedition is missing only in fantasy without a conquistador.
    EXPECT_EQ(CountLine(block, "  navalunit = {"), c.fantasy && !c.getConquistador ? 0 : 1);
  }
}

TEST(CountryBlock, HeadLinesFollowSettingsAndSpecifics) {
  struct Case {
    const char* name;
    void (*setup)(BlockExample&);
    Lines present;
    Lines absent;
  };
  const Case cases[] = {
      {"bad boy", [](BlockExample& e) { e.settings().BadBoy = 4; }, {"  badboy = 4"}, {}},
      {"bank and merchants",
       [](BlockExample& e) {
         e.settings().IsNationSpecifics = true;
         e.aaa().Specifics = SpecificBank | SpecificCoT;
       },
       {"  bank = yes", "  merchants = 3.000000"},
       {}},
      {"bank without specifics",
       [](BlockExample& e) { e.aaa().Specifics = SpecificBank | SpecificCoT; },
       {"  merchants = 0.000000"},
       {"  bank = yes"}},
      {"fantasy colonists", [](BlockExample& e) { e.settings().FantasyMode = true; }, {"  colonists = 0.000000"}, {}},
      {"fantasy colonists with population",
       [](BlockExample& e) {
         e.settings().FantasyMode = true;
         e.settings().IsNationSpecifics = true;
         e.aaa().Specifics = SpecificPopulation;
       },
       {"  colonists = 2.000000"},
       {}},
      {"religion may change",
       [](BlockExample& e) { e.settings().AIChangesReligion = true; },
       {},
       {"  changedreligion = { year = 1793 month = january day = 0 }"}},
      {"own gold",
       [](BlockExample& e) {
         e.settings().IsNationSpecifGold = true;
         e.aaa().Gold = -7;
       },
       {"  treasury = -7.000000"},
       {}},
      {"major treasury",
       [](BlockExample& e) {
         e.settings().MajorAdvantage = 30;
         e.settings().StartingFunds = 700;
         e.world().MajorSet.set(3);
       },
       {"  treasury = 910.000000", "  major = no"},
       {}},
  };
  // The bank line needs IsNationSpecifics, and so do 3 merchants for a CoT nation. Fantasy gives
  // no colonists unless the Population specific raises them to 2. AIChangesReligion drops the
  // changedreligion line. A major's treasury uses the raised funds (700 at 30 gives 910), while
  // "major = no" is still written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockExample example;
    c.setup(example);
    const Lines block = example.Block(3);
    // Each listed line must appear exactly once, not merely somewhere.
    for (const auto& line : c.present) EXPECT_EQ(CountLine(block, line), 1) << line;
    for (const auto& line : c.absent) EXPECT_FALSE(HasLine(block, line)) << line;
  }
}

TEST(CountryBlock, AiFileOnlyWhenNationsStayNearHome) {
  struct Case {
    const char* ai;
    int randomStartLoc;
    bool unknownsOnly;
    bool keepEuropeans;
    const char* line;
  };
  const Case cases[] = {
      {"aaa.ai", 3, false, false, "  ai = \"aaa.ai\""}, {"aaa.ai", 4, false, false, "  ai = \"fantasia.ai\""},
      {"aaa.ai", 6, true, false, "  ai = \"aaa.ai\""},  {"aaa.ai", 6, false, true, "  ai = \"aaa.ai\""},
      {"", 0, false, false, "  ai = \"fantasia.ai\""},
  };
  // The nation's own ai file is kept at RandomStartLoc 3 and dropped at 4. At 6 it is kept again
  // when only unknown nations are moved or Europeans stay put. An empty ai file falls back to
  // "fantasia.ai".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::to_string(c.randomStartLoc));
    BlockExample example;
    example.aaa().AiFile = c.ai;
    example.settings().RandomStartLoc = static_cast<std::int8_t>(c.randomStartLoc);
    example.settings().RandomizeUnknownsOnly = c.unknownsOnly;
    example.settings().DontMoveEuroNations = c.keepEuropeans;
    // Index 2 is the ai line, after "country = {" and the tag.
    EXPECT_EQ(example.Block(3)[2], c.line);
  }
}

TEST(CountryBlock, ReligionLine) {
  struct Case {
    int religion;
    const char* name8;
    bool advanced;
    bool edict;
    const char* line;
  };
  const Case cases[] = {
      {2, "sunworship", false, false, "  religion = { type = catholic}"},
      {3, "sunworship", false, false, "  religion = { type = catholic}"},
      {4, "sunworship", false, false, "  religion = { type = catholic}"},
      {8, "sunworship", false, false, "  religion = { type = catholic}"},
      {3, "sunworship", true, false, "  religion = { type = protestant}"},
      {8, "sunworship", true, false, "  religion = { type = sunworship}"},
      {8, "sunworship", true, true, "  religion = { type = catholic}"},
      {4, "sunworship", true, true, "  religion = { type = reformed}"},
      {5, "sunworship", false, false, "  religion = { type = orthodox}"},
      {8, "exotic", false, false, "  religion = { type = pagan } "},
      {1, "sunworship", false, false, "  religion = { type = pagan}"},
      {0, "sunworship", true, false, "  religion = { type = }"},
  };
  // Without the advanced start, religions 3, 4 and 8 (with the eighth named "sunworship") are
  // written as catholic, while 5 stays orthodox. With it each nation keeps its own, except that
  // the edict turns 8 back to catholic while 4 stays reformed. An eighth name other than
  // "sunworship" becomes pagan with different spacing; 1 is pagan and 0 is empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BlockExample example;
    example.aaa().Religion = static_cast<std::int8_t>(c.religion);
    // ReligNames is 0-based, so slot 7 names religion 8.
    example.settings().ReligNames[7] = c.name8;
    example.settings().AdvancedReligStart = c.advanced;
    example.settings().EdictOfTolerance = c.edict;
    // Index 12 is the religion line in this block's layout.
    EXPECT_EQ(example.Block(3)[12], c.line);
  }
}

TEST(CountryBlock, ExploredWorldIsKnownToMajorsOnly) {
  BlockExample example;
  example.settings().WorldIsExplored = true;
  // The explored list is copied as it stands, trailing space included, so the major's line shows
  // two spaces before the brace.
  example.world().ExploredList = "1 2 3 1466 1467 1468 1469 1470 ";
  // A non-major keeps its own known provinces even in an explored world.
  EXPECT_EQ(example.Block(3)[14], "  knownprovinces = { 12 13 14 300 }");
  example.world().MajorSet.set(3);
  EXPECT_EQ(example.Block(3)[14], "  knownprovinces = { 1 2 3 1466 1467 1468 1469 1470  }");
}

TEST(CountryBlock, CitiesShareWhatTheNationCouldNotHold) {
  struct Case {
    int planned;
    int countrySize;
    int shortfall;
    bool population;
    std::vector<std::string> populations;
  };
  const Case cases[] = {
      {5, 0, 2, false, {"19333", "13333", "12333"}},
      {5, 0, 2, true, {"34333", "13333", "12333"}},
      {3, 5, 2, false, {"19333", "13333", "12333"}},  // the common size counts first
      {3, 0, 0, false, {"15000", "9000", "8000"}},
  };
  // There are three cities, 12, 13 and 15, with base populations 15000, 9000 and 8000. With a
  // planned size of 5 and a shortfall of 2, each city gets 4333 more. The Population specific adds
  // another 15000 to the capital alone. A common size of 5 takes the place of a planned 3, so that
  // case matches the first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.populations[0]);
    BlockExample example;
    TNation& aaa = example.aaa();
    // A third city shares the shortfall three ways.
    aaa.OwnedProvinces[3] = 15;
    aaa.Size = static_cast<std::int8_t>(c.planned);
    aaa.Shortfall = static_cast<std::int16_t>(c.shortfall);
    example.settings().StartingCountrySize = static_cast<std::int8_t>(c.countrySize);
    example.settings().IsNationSpecifics = true;
    if (c.population) aaa.Specifics = SpecificPopulation;
    std::vector<std::string> populations;
    // 17 is the length of "    population = ", leaving only the number.
    for (const auto& line : Matching(example.Block(3), "    population = ")) populations.push_back(line.substr(17));
    EXPECT_EQ(populations, c.populations);
  }
  // A lone capital: one city, with the bonus only when the nation fell short.
  BlockExample lone;
  // Clearing slot 2 leaves the capital as the only owned province.
  lone.aaa().OwnedProvinces[2] = 0;
  lone.aaa().Size = 1;
  EXPECT_EQ(Matching(lone.Block(3), "    population"), Lines{"    population = 15000"});
  lone.aaa().Size = 3;
  lone.aaa().Shortfall = 2;
  // The same shortfall with the capital alone adds 17000, all to that one city, and no other city
  // appears.
  EXPECT_EQ(Matching(lone.Block(3), "    population"), Lines{"    population = 32000"});
  EXPECT_EQ(CountLine(lone.Block(3), "  city = {"), 1);
}

TEST(CountryBlock, CapitalBuildingsFollowTheSpecifics) {
  BlockExample example;
  TGenSettings& s = example.settings();
  s.IsNationSpecifics = true;
  s.BigFortresses = true;
  example.aaa().Specifics = SpecificFortress | SpecificBarrack | SpecificBailiff | SpecificCityrights |
                            SpecificCourthouse | SpecificShipyard | SpecificWeapons | SpecificRefinery;
  // With BigFortresses and the Fortress specific both on, the capital's fortress goes from 2 to 4
  // and the second city's from 1 to 3. Bailiff, cityrights and courthouse go to every city.
  // Barrack, shipyard and the manufactory with its construction and date lines go to the capital
  // only.
  const Lines block = example.Block(3);
  EXPECT_EQ(Slice(block, "  city = {", "  }"), (Lines{
                                                   "  city = {",
                                                   "    fortress = { level = 4.000000 }",
                                                   "    population = 15000",
                                                   "    barrack = yes",
                                                   "    bailiff = yes",
                                                   "    cityrights = yes",
                                                   "    courthouse = yes",
                                                   "    shipyard = yes",
                                                   "    location = 12",
                                                   "    capital = yes",
                                                   "    manufactory = refinery",
                                                   "    construction = luxury",
                                                   "    date = { year = 1480 month = january day = 7 }",
                                                   "  }",
                                               }));
  EXPECT_EQ(Slice(block, "    fortress = { level = 3.000000 }", "  }"), (Lines{
                                                                            "    fortress = { level = 3.000000 }",
                                                                            "    population = 9000",
                                                                            "    bailiff = yes",
                                                                            "    cityrights = yes",
                                                                            "    courthouse = yes",
                                                                            "    location = 13",
                                                                            "  }",
                                                                        }));
}

TEST(CountryBlock, FortressesManufactoriesAndShipyardConditions) {
  struct Case {
    const char* name;
    bool specifics;
    std::uint32_t keywords;
    bool big;
    bool portCapital;
    Lines capitalLines;
    const char* otherFortress;
  };
  const Case cases[] = {
      {"big",
       false,
       SpecificFortress | SpecificLuxury,
       true,
       true,
       {"    fortress = { level = 3.000000 }"},
       "    fortress = { level = 2.000000 }"},
      {"own fortress",
       true,
       SpecificFortress,
       false,
       true,
       {"    fortress = { level = 3.000000 }"},
       "    fortress = { level = 2.000000 }"},
      {"luxury first",
       true,
       SpecificLuxury | SpecificRefinery | SpecificGoods,
       false,
       true,
       {"    manufactory = luxury"},
       "    fortress = { level = 1.000000 }"},
      {"goods", true, SpecificGoods, false, true, {"    manufactory = goods"}, "    fortress = { level = 1.000000 }"},
      {"weapons",
       true,
       SpecificWeapons,
       false,
       true,
       {"    manufactory = goods"},
       "    fortress = { level = 1.000000 }"},
      {"naval equipment",
       true,
       SpecificNavalEquipment | SpecificShipyard,
       false,
       true,
       {"    manufactory = goods", "    shipyard = yes"},
       "    fortress = { level = 1.000000 }"},
      {"shipyard inland", true, SpecificShipyard, false, false, {}, "    fortress = { level = 1.000000 }"},
  };
  // BigFortresses alone or the Fortress specific alone each raise both fortresses by one level.
  // Without IsNationSpecifics no manufactory is built. Luxury wins over refinery and goods.
  // Weapons and naval equipment each give goods. The shipyard needs a port capital.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockExample example;
    example.settings().IsNationSpecifics = c.specifics;
    example.settings().BigFortresses = c.big;
    example.aaa().Specifics = c.keywords;
    // A port sea zone of 0 leaves the coastal capital without a port.
    if (!c.portCapital) example.province(12).PortSeaZone = 0;
    const Lines block = example.Block(3);
    const Lines capital = Slice(block, "  city = {", "  }");
    for (const auto& line : c.capitalLines) EXPECT_TRUE(HasLine(capital, line)) << line;
    // The shipyard line is present exactly when the case lists it.
    EXPECT_EQ(HasLine(capital, "    shipyard = yes"),
              std::count(c.capitalLines.begin(), c.capitalLines.end(), "    shipyard = yes") > 0);
    // A manufactory brings three lines, manufactory, construction and date, so their total must be
    // three times the expected manufactory lines, or zero when there are none.
    EXPECT_EQ(Matching(capital, "    manufactory").size() + Matching(capital, "    construction").size() +
                  Matching(capital, "    date").size(),
              Matching(c.capitalLines, "    manufactory").size() * 3);
    // The second city's fortress level shows whether the raise reaches beyond the capital.
    EXPECT_EQ(CountLine(block, c.otherFortress), 1);
  }
}

TEST(CountryBlock, FleetNeedsPortSpecificAndAPortCapital) {
  struct Case {
    const char* name;
    bool specifics;
    bool portCapital;
    bool ownNavy;
    int randomStartLoc;
    Lines fleet;
  };
  // Fleet id 35 comes before the explorer's 36, so a slice from the first naval unit picks out the
  // fleet.
  const Lines common = {"  navalunit = {", "    id = { type = 9424 id = 35}", "    name = \"1st Fleet\"",
                        "    location = 12"};
  auto fleet = [&](const char* w, const char* g, const char* t) {
    Lines lines = common;
    lines.insert(lines.end(), {std::string("    warships = ") + w, std::string("    galleys = ") + g,
                               std::string("    transports = ") + t, "  }"});
    return lines;
  };
  const Case cases[] = {
      {"common navy", true, true, false, 0, fleet("4", "0", "4")},
      {"own navy", true, true, true, 0, fleet("6", "3", "2")},
      {"own navy far away", true, true, true, 5, fleet("9", "0", "2")},
      {"no specifics", false, true, false, 0, {}},
      {"inland capital", true, false, false, 0, {}},
  };
  // The common navy of 9 halves to 4 warships and 4 transports. The nation's own 6/3/2 stays apart
  // near home, while at RandomStartLoc 5 the galleys join the warships as 9/0/2. Without specifics
  // or with an inland capital there is no fleet.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockExample example;
    example.settings().IsNationSpecifics = c.specifics;
    example.settings().IsNationSpecifNavy = c.ownNavy;
    example.settings().StartingNavy = 9;
    example.settings().RandomStartLoc = static_cast<std::int8_t>(c.randomStartLoc);
    TNation& aaa = example.aaa();
    aaa.Specifics = SpecificPort;
    aaa.Warships = 6;
    aaa.Galleys = 3;
    aaa.Transports = 2;
    // Clearing only the coastal flag keeps the port sea zone, yet the fleet is gone, so a port
    // capital needs both.
    if (!c.portCapital) example.province(12).IsCoastal = false;
    const Lines block = example.Block(3);
    EXPECT_EQ(CountLine(block, "    name = \"1st Fleet\""), c.fleet.empty() ? 0 : 1);
    // The fleet stands before the explorer's expedition.
    if (!c.fleet.empty()) {
      EXPECT_EQ(Slice(block, "  navalunit = {", "  }"), c.fleet);
    }
  }
}

TEST(CountryBlock, TechnologyFollowsTheSettings) {
  BlockExample example;
  TGenSettings& s = example.settings();
  s.IsNationSpecifTech = true;
  s.IsNationSpecifStabil = true;
  s.IsNationSpecifTechGroup = true;
  TNation& aaa = example.aaa();
  aaa.InfraTech = 3;
  aaa.TradeTech = 4;
  aaa.LandTech = 5;
  aaa.NavalTech = 6;
  aaa.Stability = -1;
  aaa.TechGroup = 4;
  // The nation's own tech levels, stability -1 and tech group 4 ("nomad") replace the common ones.
  EXPECT_EQ(Slice(example.Block(3), "  technology = {", "  }"), (Lines{
                                                                    "  technology = {",
                                                                    "    infra = { level = 3 value = 0 }",
                                                                    "    trade = { level = 4 value = 0 }",
                                                                    "    land = { level = 5 value = 0 }",
                                                                    "    naval = { level = 6 value = 0 }",
                                                                    "    stability = { level = -1 value = 0 }",
                                                                    "    group = nomad",
                                                                    "  }",
                                                                }));
}

// ---------------------------------------------------------------------------
// Colonies of land-locked nations.

// An inland nation at 1 (with 2 of its own), a road 1-3-4 to the coast at 5.
struct Inland : World20 {
  // NationCount 10 is above the single nation, so nothing is cut off. Province 5 has natives and a
  // colonisation difficulty of 8 so that the colony step's changes can be seen.
  Inland() {
    settings().StartingArmy = 10;
    settings().NationCount = 10;
    TNation& land = AddNation("LND", {1, 2});
    land.KnownExtra[1] = 9;
    Border(1, {2, 3});
    Border(2, {1});
    Border(3, {1, 4});
    Border(4, {3, 5});
    Border(5, {4});
    Coast(5);
    province(5).ColonDifficulty = 8;
    province(5).NativCombat = 4;
    province(5).NativPresent = true;
    province(5).NativPopulation = 2500;
  }
};

TEST(CountryBlock, LandLockedNationGetsAColonyThatStaysInTheWorld) {
  Inland w;
  // The colony step runs before the block, as in a run.
  w.Colonies();
  const Lines block = w.Block(1);
  // A nation that gains a colony keeps 3 colonists.
  EXPECT_TRUE(HasLine(block, "  colonists = 3.000000"));
  // Colony 5 joins the known, owned, controlled and national provinces next to the nation's own,
  // while 9 stays known only.
  EXPECT_EQ(Slice(block, "  knownprovinces = { 1 2 5 9 }", "  nationalprovinces = { 1 2 5 }"),
            (Lines{"  knownprovinces = { 1 2 5 9 }", "  ownedprovinces = { 1 2 5 }",
                   "  controlledprovinces = { 1 2 5 }", "  nationalprovinces = { 1 2 5 }"}));
  // The colony becomes a city of 50 people at province 5, written after the others.
  EXPECT_EQ(Slice(block, "    population = 50", ""), (Lines{"    population = 50", "    location = 5", "  }", ""}));
  EXPECT_EQ(CountLine(block, "    population = 50"), 1);
  const Lines explorer = Slice(block, "    name = \"LND Explorer's Expedition\"", "  }");
  ASSERT_FALSE(explorer.empty());
  // The explorer sets out from the colony, since the nation has no port of its own.
  EXPECT_EQ(explorer[1], "    location = 5");

  const TProvince& colony = w.province(5);
  // Owner -1 marks the province as a colony; its difficulty is cut from 8 to 5 and its natives are
  // removed.
  EXPECT_EQ(colony.Owner, -1);
  EXPECT_EQ(colony.ColonDifficulty, 5);
  EXPECT_EQ(colony.NativCombat, 0);
  EXPECT_FALSE(colony.NativPresent);
  EXPECT_EQ(colony.NativPopulation, 0);
  EXPECT_TRUE(w.nation(1).SeaAccess);
  EXPECT_EQ(w.nation(1).OwnedProvinces[3], 0);  // the list of cities is unchanged

  // The block only reads the world: written again it is the same, and no
  // second colony is looked for.
  EXPECT_EQ(w.Block(1), block);
  // The Colony field keeps the site between the step and the block.
  EXPECT_EQ(w.nation(1).Colony, 5);

  // A later run starts without colonies: the step forgets the old one first.
  w.settings().FantasyMode = true;
  w.Colonies();
  EXPECT_EQ(w.nation(1).Colony, 0);
  EXPECT_TRUE(HasLine(w.Block(1), "  ownedprovinces = { 1 2 }"));
}

TEST(CountryBlock, NationHoldingAPortIsNotLandLockedWhateverItsSeaAccessSays) {
  // Province 2 is the nation's own port; its sea zone did not make it into a
  // full list of known ids, so SeaAccess was never set.
  Inland w;
  // A port of its own in province 2 is enough: no colony is made although SeaAccess is false, and
  // the explorer leaves from 2.
  w.Coast(2);
  w.Colonies();
  const Lines block = w.Block(1);
  EXPECT_TRUE(HasLine(block, "  ownedprovinces = { 1 2 }"));
  EXPECT_FALSE(HasLine(block, "    population = 50"));
  EXPECT_TRUE(HasLine(block, "  colonists = 3.000000"));
  EXPECT_EQ(w.province(2).Owner, 1);
  EXPECT_EQ(w.province(5).Owner, 0);
  const Lines explorer = Slice(block, "    name = \"LND Explorer's Expedition\"", "  }");
  ASSERT_FALSE(explorer.empty());
  EXPECT_EQ(explorer[1], "    location = 2");
}

TEST(CountryBlock, ColonyKeepsALowDifficultyAndGoesToOneNationOnly) {
  Inland w;
  // A low difficulty of 3 is kept and not raised to 5.
  w.province(5).ColonDifficulty = 3;
  // SND's only neighbour, 5, is already LND's colony, so SND finds no site.
  TNation& second = w.AddNation("SND", {6});
  w.Border(6, {5});
  w.Colonies();
  EXPECT_EQ(w.province(5).ColonDifficulty, 3);
  const Lines block = w.Block(2);
  // A nation with neither a colony nor sea access gets 6 colonists instead of 3.
  EXPECT_TRUE(HasLine(block, "  colonists = 6.000000"));
  EXPECT_TRUE(HasLine(block, "  ownedprovinces = { 6 }"));
  EXPECT_FALSE(second.SeaAccess);
}

TEST(CountryBlock, SurroundedNationGetsNoColonyAndNoExplorer) {
  Inland w;
  // FOR holds 3, the only road to the coast, and a foreign province blocks the search. So LND gets
  // no colony, 6 colonists and no explorer, and the natives of 5 stay.
  w.AddNation("FOR", {3}).SeaAccess = true;
  w.Colonies();
  const Lines block = w.Block(1);
  EXPECT_TRUE(HasLine(block, "  colonists = 6.000000"));
  EXPECT_TRUE(HasLine(block, "  ownedprovinces = { 1 2 }"));
  EXPECT_FALSE(HasLine(block, "    population = 50"));
  EXPECT_EQ(CountLine(block, "  navalunit = {"), 0);
  EXPECT_EQ(w.province(5).Owner, 0);
  EXPECT_EQ(w.province(5).NativPopulation, 2500);
  EXPECT_FALSE(w.nation(1).SeaAccess);
}

TEST(CountryBlock, FantasyWorldsGiveNoColonies) {
  Inland w;
  w.settings().FantasyMode = true;
  // Even with GetConquistador, which gives the coastal fantasy nation of the army cases its
  // explorer, this land-locked nation gets no colony and no naval unit.
  w.settings().GetConquistador = true;
  w.Colonies();
  const Lines block = w.Block(1);
  EXPECT_TRUE(HasLine(block, "  ownedprovinces = { 1 2 }"));
  EXPECT_EQ(CountLine(block, "  navalunit = {"), 0);
  EXPECT_EQ(w.province(5).Owner, 0);
}

TEST(CountryBlock, SplitArmyStillSendsTheExplorerFromTheColony) {
  Inland w;
  // The split army specific does not move the explorer, who still starts at the colony.
  w.nation(1).Specifics = SpecificSplitArmy;
  w.Colonies();
  const Lines explorer = Slice(w.Block(1), "    name = \"LND Explorer's Expedition\"", "  }");
  ASSERT_FALSE(explorer.empty());
  EXPECT_EQ(explorer[1], "    location = 5");
}

TEST(FindColonySite, SearchesBreadthFirstAndStopsAtFortyQueued) {
  struct Case {
    const char* name;
    bool backLinks;
    int coast;
    int expected;
  };
  // A chain 1-2-3-...; the start is queued first. With links back, the start
  // (never closed) is queued again behind its first neighbour.
  const Case cases[] = {
      {"39th queued", false, 40, 40},
      {"40th queued", false, 41, 0},
      {"start queued again, 39th", true, 39, 39},
      {"start queued again, 40th", true, 40, 0},
  };
  // Without back links the queue holds 1, 2, 3 and so on, so a coast at 40 is still found and one
  // at 41 is not. With back links the start is queued again after 2 and takes one place, so 39 is
  // found and 40 is not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World20 w;
    // With 60 provinces the chain runs well past the limit, so only the queue stops the search.
    w.settings().ProvinceCount = 60;
    for (int id = 1; id < 60; ++id) {
      if (c.backLinks && id > 1) {
        w.Border(id, {id - 1, id + 1});
      } else {
        w.Border(id, {id + 1});
      }
    }
    // One coastal port on the chain; every other province is inland.
    w.Coast(c.coast);
    EXPECT_EQ(FindColonySite(*w.t, 1), c.expected);
  }
}

TEST(FindColonySite, WhichProvincesCount) {
  struct Case {
    const char* name;
    void (*setup)(World20&);
    int expected;
  };
  // From 1: neighbours 2 and 3; 2 leads on to 4; 3 leads on to 5.
  const Case cases[] = {
      {"nearest in queue order",
       [](World20& w) {
         w.Coast(4);
         w.Coast(3);
       },
       3},
      {"adjacency order",
       [](World20& w) {
         w.Coast(2);
         w.Coast(3);
       },
       2},
      {"through the nation's own provinces",
       [](World20& w) {
         w.province(2).Owner = 1;
         w.Coast(4);
       },
       4},
      {"foreign provinces block",
       [](World20& w) {
         w.province(2).Owner = 2;
         w.Coast(4);
       },
       0},
      {"colonies already given block",
       [](World20& w) {
         w.province(3).Owner = -1;
         w.Coast(3);
         w.Coast(4);
       },
       4},
      {"coast without a port", [](World20& w) { w.province(3).IsCoastal = true; }, 0},
      {"port without coast", [](World20& w) { w.province(3).PortSeaZone = 300; }, 0},
      {"ids past the land provinces",
       [](World20& w) {
         w.Border(1, {21, 2});
         w.Coast(21);
         w.Coast(4);
       },
       4},
  };
  // Province 2 comes before 3 in 1's adjacency, so the queue runs 2, 3, then 4, 5. The nearer site
  // in queue order wins. Provinces with the start's owner are passed through, while a foreign one
  // blocks. A colony (owner -1) is skipped. A site needs both coast and port, and ids past
  // ProvinceCount are ignored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World20 w;
    // Province 1 belongs to nation 1, so another province with owner 1 counts as the nation's own,
    // and one with owner 2 as foreign.
    w.province(1).Owner = 1;
    w.Border(1, {2, 3});
    w.Border(2, {1, 4});
    w.Border(3, {1, 5});
    c.setup(w);
    EXPECT_EQ(FindColonySite(*w.t, 1), c.expected);
  }
  World20 w;
  w.Coast(3);
  w.Border(1, {3});
  // A start of 0, or of 21 past the 20 land provinces, finds nothing.
  EXPECT_EQ(FindColonySite(*w.t, 0), 0);
  EXPECT_EQ(FindColonySite(*w.t, 21), 0);
  w.settings().ProvinceCount = 2;  // 3 is no land province now
  EXPECT_EQ(FindColonySite(*w.t, 1), 0);
}

}  // namespace
}  // namespace tarvex
