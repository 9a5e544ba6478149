// The map editor's geometry and edits, without windows.
#include "mapeditor.h"

#include "majorslots.h"
#include "mapedits.h"
#include "maptools.h"

#include <set>

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "recordingui.h"

namespace tarvex {
namespace {

using testing::RecordingUi;

// Twenty land provinces placed by hand, three nations, the goods names of
// the delivered settings.
struct SmallMap {
  // ui is declared before session, so it is constructed first and can be handed to the Session
  // constructor; reordering the two members would pass an unconstructed recorder.
  SmallMap() : session(ui) {
    TGenSettings& s = session.GenSettings;
    // Only ids 1..20 are land provinces; the loop below also places ids 21..25, the special
    // records that painting and rectangle selection must leave alone.
    s.ProvinceCount = 20;
    // Goods values count from 1 into this list: value 5 names GoodsNames[4], "Gold", the only name
    // the painting tests expect to produce a mine value.
    s.GoodsNames = {"Clothes", "Cotton", "Fish", "Furs", "Gold", "Grain", "Ivory", "Iron", "Mineral",
                    "Navs",    "Orient", "Salt", "Slaves", "Spices", "Sugar", "Tobacco", "Wine", "Wool"};
    // These are the seven values a Gold province may draw as its mine value;
    // MineValuesFollowTheDrawnItems expects every one of them and nothing else.
    s.MineValueGenerator = {11, 12, 13, 14, 15, 16, 17};
    for (int id = 1; id <= 25; ++id) {
      TProvince& p = province(id);
      p.Name = "P" + std::to_string(id);
      // 400 * 25 = 10000 and 300 * 25 = 7500 still fit the int16 coordinates.
      p.MapX = static_cast<std::int16_t>(400 * id);
      p.MapY = static_cast<std::int16_t>(300 * id);
    }
    AddNation("AAA", "Alphaland", 1);
    AddNation("BBB", "Betaland", 2);
    AddNation("CCC", "Gammaland", 3);
  }
  TProvince& province(int id) { return session.world.Provinces[static_cast<std::size_t>(id)]; }
  TNation& nation(int n) { return session.world.Nations[static_cast<std::size_t>(n)]; }
  void AddNation(const std::string& tag, const std::string& name, int capital) {
    // The pre-increment numbers nations from 1, so the first nation added is nation 1, matching
    // the ids that OwnerText and the major slots use.
    const int n = ++session.world.NationsLoaded;
    nation(n).Tag = tag;
    nation(n).Name = name;
    // StartLoc() is assigned through. The capital is also marked as owned, so ApplyMajorSlots sees
    // it as held.
    nation(n).StartLoc() = static_cast<std::int16_t>(capital);
    province(capital).Owner = static_cast<std::int16_t>(n);
  }
  RecordingUi ui;
  Session session;
};

TEST(MapGeometry, ProvincePixelsOnMapAndMinimap) {
  TProvince p;
  // 8000 / 8 = 1000 and 3500 / 7 = 500, so the image pixel is X divided by 8 and Y divided by 7.
  p.MapX = 8000;
  p.MapY = 3500;
  EXPECT_EQ(ImagePixel(p), (MapPixel{1000, 500}));  // its square runs from (997, 497) to (1002, 502)
  EXPECT_EQ(MinimapPixel(p), (MapPixel{66, 35}));   // its dot covers 65..66 x 36..37
  p.MapX = 17919;
  p.MapY = 7209;
  // 17919 / 8 = 2239.875 and 7209 / 7 = 1029.86 come out truncated, not rounded; (2239, 1029) is
  // also the far corner used by the rectangle test.
  EXPECT_EQ(ImagePixel(p), (MapPixel{2239, 1029}));
  EXPECT_EQ(MinimapPixel(p), (MapPixel{149, 72}));
  // 824 maps to itself, while 1466 and 1470 each come out 641 lower and keep their distance of 4.
  EXPECT_EQ(ProvinceIndex(1466), 825);
  EXPECT_EQ(ProvinceIndex(1470), 829);
  EXPECT_EQ(ProvinceIndex(824), 824);
}

TEST(MapGeometry, ClickLooksAroundTheMapPointInThreePasses) {
  SmallMap m;
  for (int id = 1; id <= 25; ++id) m.province(id).MapX = m.province(id).MapY = 0;
  struct Case {
    std::vector<std::pair<int, std::pair<int, int>>> placed;  // id -> MapX, MapY
    int expected;
  };
  // The click at pixel (1000, 500) is map point (8000, 3500), and distances in these cases are
  // |dx| + |dy| from it, e.g. (8020, 3515) gives 20 + 15 = 35.
  const std::vector<Case> cases = {
      {{{4, {8020, 3515}}}, 4},                    // distance 35: second pass
      {{{4, {8020, 3515}}, {9, {8010, 3510}}}, 9},  // 9 is within 30
      {{{4, {8060, 3539}}}, 4},                    // 99: third pass
      {{{4, {8060, 3540}}}, 0},                    // 100: too far
      {{{7, {8040, 3500}}, {5, {7960, 3500}}}, 5},  // both at 40: lowest id
  };
  // A nearer pass beats a lower id (9 at distance 20 wins over 4 at 35), while two hits in the
  // same pass go to the lower id.
  for (const Case& c : cases) {
    // Before each case every province is parked at (0, 0), 11500 away, so only the placed ones can
    // be hit.
    for (int id = 1; id <= 25; ++id) m.province(id).MapX = m.province(id).MapY = 0;
    for (const auto& [id, at] : c.placed) {
      m.province(id).MapX = static_cast<std::int16_t>(at.first);
      m.province(id).MapY = static_cast<std::int16_t>(at.second);
    }
    // The placed list is printed on failure so the failing case can be told apart.
    EXPECT_EQ(ProvinceAtPixel(m.session, 1000, 500), c.expected) << ::testing::PrintToString(c.placed);
  }
}

TEST(MapGeometry, RectangleTakesLandProvincesEdgesIncluded) {
  SmallMap m;
  // Province id sits at pixel (50 id, 300 id / 7).
  EXPECT_EQ(ProvincesInRectangle(m.session, 100, 85, 100, 87), (std::vector<int>{2, 3, 4}));
  // A strip covering x 101..102 falls between id 2 (x 100) and id 3 (x 150), so it is empty at any
  // height. In the full-map call below, ids 21..24 lie inside the rectangle, so a count of 20
  // shows they are skipped.
  EXPECT_EQ(ProvincesInRectangle(m.session, 101, 0, 1, 1000), (std::vector<int>{}));
  // The five special records after the land provinces are never painted.
  EXPECT_EQ(ProvincesInRectangle(m.session, 0, 0, 2239, 1029).size(), 20u);
}

TEST(ProvincePainting, EachFieldAndTheMineRule) {
  SmallMap m;
  // Seed 3 fixes which generator value the Gold paint draws, though the checks below only bound it
  // to 11..17.
  m.session.rng.SetSeed(3);
  PaintProvince(m.session, 5, PaintField::Terrain, 3);
  PaintProvince(m.session, 5, PaintField::Climate, 8);
  PaintProvince(m.session, 5, PaintField::Religion, 6);
  EXPECT_EQ(m.province(5).Terrain, 3);
  EXPECT_EQ(m.province(5).Climate, 8);
  EXPECT_EQ(m.province(5).Religion, 6);

  PaintProvince(m.session, 5, PaintField::Goods, 5);  // Gold
  EXPECT_EQ(m.province(5).Goods, 5);
  EXPECT_GE(m.province(5).MineValue, 11);
  EXPECT_LE(m.province(5).MineValue, 17);
  // Repainting with a good other than Gold resets MineValue to 0 instead of keeping the drawn
  // value.
  PaintProvince(m.session, 5, PaintField::Goods, 6);  // Grain
  EXPECT_EQ(m.province(5).MineValue, 0);
  // Only the exact name counts.
  m.session.GenSettings.GoodsNames[4] = "gold";
  // With the name in lower case no entry equals "Gold", so the same value 5 now yields no mine
  // value.
  PaintProvince(m.session, 5, PaintField::Goods, 5);
  EXPECT_EQ(m.province(5).MineValue, 0);

  // Ids outside the land provinces are left alone.
  const PaintedFields special = FieldsOf(m.province(21));
  PaintProvince(m.session, 21, PaintField::Terrain, 2);
  PaintProvince(m.session, 0, PaintField::Terrain, 2);
  EXPECT_EQ(FieldsOf(m.province(21)), special);
}

TEST(ProvincePainting, MineValuesFollowTheDrawnItems) {
  SmallMap m;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // Each Gold paint draws the mine value again; 200 draws are enough for the test to expect all
    // seven listed values.
    PaintProvince(m.session, 1, PaintField::Goods, 5);
    seen.insert(m.province(1).MineValue);
  }
  EXPECT_EQ(seen, (std::set<int>{11, 12, 13, 14, 15, 16, 17}));
}

TEST(ToolCodes, CodesAndValuesGoBothWays) {
  struct Case {
    PaintField field;
    int value;
    int code;
  };
  // Each field has its own band of codes: terrain from 10, goods from 20, religion from 40,
  // climate from 50. The code is the band start plus the value, e.g. Goods 18 gives 20 + 18 = 38.
  const Case cases[] = {{PaintField::Terrain, 0, 10}, {PaintField::Terrain, 3, 13}, {PaintField::Goods, 1, 21},
                        {PaintField::Goods, 18, 38},  {PaintField::Religion, 7, 47}, {PaintField::Climate, 0, 50},
                        {PaintField::Climate, 8, 58}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToolCode(c.field, c.value), c.code);
    PaintField field{};
    // -1 is no valid value, so a decode that leaves value untouched fails the comparison.
    int value = -1;
    ASSERT_TRUE(PaintOfToolCode(c.code, field, value)) << c.code;
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(value, c.value);
  }
  // Each rejected code sits just outside a band the cases above accept: 15 past terrain, 20 and 39
  // around goods 1..18, 40 and 48 around religion, 59 past climate 8, and 0..9 below every band.
  for (const int code : {0, 1, 8, 9, 15, 20, 39, 40, 48, 59}) {
    PaintField field{};
    int value = 0;
    EXPECT_FALSE(PaintOfToolCode(code, field, value)) << code;
  }
}

TEST(NationList, LayoutClicksAndOwnerText) {
  SmallMap m;
  const World& w = m.session.world;
  EXPECT_EQ(NationListWidth(w), 208);
  struct Case {
    int x, y, nation;
  };
  // Three nations take two columns of 104 pixels. The cases fit a list filled down columns of two
  // rows, each 17 pixels tall (y 0..16 and 17..33).
  const Case cases[] = {{0, 0, 1}, {102, 16, 1}, {5, 17, 2}, {5, 33, 2}, {104, 0, 3},
                        {104, 17, 0} /* no fourth nation */, {5, 34, 0} /* third row */, {-1, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(NationAtListPixel(w, c.x, c.y), c.nation) << c.x << "," << c.y;
  EXPECT_EQ(OwnerText(w, 2), "BBB: Betaland");
  EXPECT_EQ(OwnerText(w, 0), "Unowned");
  EXPECT_EQ(OwnerText(w, -1), "Unowned");  // a colony
  // 4 is past NationsLoaded, so it reads as unowned rather than as an empty nation record.
  EXPECT_EQ(OwnerText(w, 4), "Unowned");

  // The width follows NationsLoaded alone: 0 nations give 0, and 1 gives a single 104-pixel
  // column.
  m.session.world.NationsLoaded = 0;
  EXPECT_EQ(NationListWidth(m.session.world), 0);
  m.session.world.NationsLoaded = 1;
  EXPECT_EQ(NationListWidth(m.session.world), 104);
}

TEST(MajorSlots, ReloadFromTheSettingsText) {
  SmallMap m;
  // The text is split on ';' into slots numbered from 1: CCC, an empty field, aaa, AAA, 120 Bs
  // that match no tag, and BBB twice. Slot 8 has no field at all.
  m.session.GenSettings.SpecifiedMajors = "CCC;;aaa;AAA;" + std::string(120, 'B') + ";BBB;BBB";
  const MajorSlots slots = SlotsFromSpecifiedMajors(m.session);
  EXPECT_TRUE(slots[1].enabled);
  EXPECT_EQ(slots[1].nation, 3);
  EXPECT_FALSE(slots[2].enabled);  // empty field
  EXPECT_FALSE(slots[3].enabled);  // tags compare exactly
  EXPECT_EQ(slots[4].nation, 1);
  EXPECT_FALSE(slots[5].enabled);
  EXPECT_EQ(slots[6].nation, 2);
  // Reloading lets BBB fill two slots; ApplyMajorSlots is where a repeated nation is refused.
  EXPECT_EQ(slots[7].nation, 2);
  EXPECT_FALSE(slots[8].enabled);
}

TEST(MajorSlots, TypedTextMatchesTheFirstThreeCharacters) {
  SmallMap m;
  // The lower-case tag shows the comparison is exact: "abc" finds nation 2 and "ABC" finds
  // nothing.
  m.nation(2).Tag = "abc";
  const World& w = m.session.world;
  EXPECT_EQ(NationByTypedText(w, "abc"), 2);
  EXPECT_EQ(NationByTypedText(w, "ABC"), 0);
  // Only the first three characters are compared, so text after the tag is ignored, and fewer than
  // three characters never match.
  EXPECT_EQ(NationByTypedText(w, "AAA Foo"), 1);
  EXPECT_EQ(NationByTypedText(w, "AA"), 0);
  EXPECT_EQ(NationByTypedText(w, ""), 0);
}

TEST(MajorSlots, ACapitalTakenByAnotherSlotIsRefused) {
  MajorSlots slots{};
  // Once slot 5 takes province 12, no slot may pick 12 again, and province 0 is refused outright.
  ASSERT_TRUE(ChooseSlotCapital(slots, 5, 12));
  EXPECT_FALSE(ChooseSlotCapital(slots, 2, 12));
  // A refusal leaves the slot's capital at its previous value, 0.
  EXPECT_EQ(slots[2].capital, 0);
  EXPECT_FALSE(ChooseSlotCapital(slots, 5, 12));  // its own slot too
  EXPECT_FALSE(ChooseSlotCapital(slots, 3, 0));
  EXPECT_TRUE(ChooseSlotCapital(slots, 2, 13));
}

TEST(MajorSlots, OkSetsTheMajorsAndMovesTheCapitals) {
  SmallMap m;
  MajorSlots slots{};
  // Each slot is {enabled, nation, capital}. Slot 2 is enabled but names nation 0, and slot 3
  // names Betaland but is off, so neither reaches SpecifiedMajors, which gets one "tag;" per taken
  // slot in slot order.
  slots[1] = {true, 3, 0};
  slots[2] = {true, 0, 0};  // "None": skipped
  slots[3] = {false, 2, 0};
  slots[4] = {true, 1, 2};  // Betaland's capital goes to Alphaland
  // Freeing province 3 makes it the first unheld id after 2; without this line nation 3 would
  // still hold it and Betaland would move on to the colony at 4.
  m.province(3).Owner = 0;
  m.province(4).Owner = -1;  // a colony counts as free
  // An empty string means success; on failure the text to show is returned instead, as the next
  // test checks.
  EXPECT_EQ(ApplyMajorSlots(m.session, slots), "");
  EXPECT_EQ(m.session.GenSettings.SpecifiedMajors, "CCC;AAA;");
  EXPECT_TRUE(m.session.world.IsMajor(3));
  EXPECT_TRUE(m.session.world.IsMajor(1));
  EXPECT_FALSE(m.session.world.IsMajor(2));
  EXPECT_EQ(m.nation(1).StartLoc(), 2);
  EXPECT_EQ(m.province(2).Owner, 1);
  EXPECT_EQ(m.province(1).Owner, 0);  // the old capital is given up
  EXPECT_TRUE(m.nation(1).Has(SpecificFixedStartLoc));
  // Betaland takes the first province after 2 that no nation holds.
  EXPECT_EQ(m.nation(2).StartLoc(), 3);
  EXPECT_EQ(m.province(3).Owner, 2);
  EXPECT_FALSE(m.nation(2).Has(SpecificFixedStartLoc));
}

TEST(MajorSlots, ANationChosenTwiceStopsAtTheSecondSlot) {
  SmallMap m;
  MajorSlots slots{};
  slots[1] = {true, 2, 0};
  slots[2] = {true, 1, 0};
  slots[3] = {true, 2, 5};
  slots[4] = {true, 3, 0};
  // Slots are applied in order. Slots 1 and 2 are taken, then slot 3 repeats Betaland and stops
  // the run, so slot 4's CCC never becomes major and slot 3's capital 5 is never used.
  EXPECT_EQ(ApplyMajorSlots(m.session, slots), "BBB : Betaland is selected more than once!");
  EXPECT_EQ(m.session.GenSettings.SpecifiedMajors, "BBB;AAA;");
  EXPECT_FALSE(m.session.world.IsMajor(3));
  EXPECT_EQ(m.nation(2).StartLoc(), 2);  // slot 3's capital was not applied
}

}  // namespace
}  // namespace tarvex
