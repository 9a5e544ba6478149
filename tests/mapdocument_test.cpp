// The map editor's document without any window: repaint edits applied and
// reverted, the tools a click uses, the rectangle, the major slots and their
// rules, and chosen capitals that outlive the reload after each run.
#include "mapdocument.h"

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "generationrun.h"
#include "readers.h"
#include "recordingui.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::RecordingUi;

// Twelve land provinces on a grid of image pixels 40 apart from (200, 100),
// three nations holding provinces 1, 2 and 3.
struct Grid {
  // Provinces 1 to 17 all get a name, a position, terrain 0 and goods 6, although ProvinceCount is
  // 12. The later tests treat ids above 12, such as 13, as sea.
  Grid() : session(ui), document(session) {
    TGenSettings& s = session.GenSettings;
    s.ProvinceCount = 12;
    s.GoodsNames = {"Clothes", "Cotton", "Fish", "Furs", "Gold", "Grain", "Ivory", "Iron", "Mineral",
                    "Navs",    "Orient", "Salt", "Slaves", "Spices", "Sugar", "Tobacco", "Wine", "Wool"};
    s.MineValueGenerator = {11, 12, 13, 14, 15, 16, 17};
    for (int id = 1; id <= 17; ++id) {
      TProvince& p = province(id);
      p.Name = "P" + std::to_string(id);
      const MapPixel at = Pixel(id);
      // Map coordinates are stored as 8 times the image x and 7 times the image y. Province 1 at
      // pixel (200, 100) gets MapX 1600 and MapY 700.
      p.MapX = static_cast<std::int16_t>(8 * at.x);
      p.MapY = static_cast<std::int16_t>(7 * at.y);
      p.Terrain = 0;
      p.Goods = 6;
    }
    for (const auto& [tag, name] : {std::pair{"AAA", "Alphaland"}, {"BBB", "Betaland"}, {"CCC", "Gammaland"}}) {
      // Nation n is numbered by the incremented NationsLoaded count, starts in province n and owns
      // it, so provinces 1 to 3 are held and 4 onwards are free.
      const int n = ++session.world.NationsLoaded;
      nation(n).Tag = tag;
      nation(n).Name = name;
      nation(n).StartLoc() = static_cast<std::int16_t>(n);
      province(n).Owner = static_cast<std::int16_t>(n);
    }
  }
  // Four to a row.
  static MapPixel Pixel(int id) { return {200 + 40 * ((id - 1) % 4), 100 + 40 * ((id - 1) / 4)}; }
  TProvince& province(int id) { return session.world.Provinces[static_cast<std::size_t>(id)]; }
  TNation& nation(int n) { return session.world.Nations[static_cast<std::size_t>(n)]; }
  // The press, drag and release order matches a mouse gesture. The rectangle test shows that a
  // drag without a preceding press changes nothing.
  void Drag(MapPixel from, MapPixel to) {
    document.Press(from);
    document.DragTo(to);
    document.Release();
  }

  RecordingUi ui;
  Session session;
  MapDocument document;
};

TEST(PaintEdits, ApplyAndRevertGiveBackEveryFieldAndReportTheProvinces) {
  struct Case {
    const char* what;
    std::vector<int> ids;
    PaintField field;
    int value;
    std::vector<int> changed;  // the ids reported, in order
  };
  // Ids 13, 0 and 826 are dropped from the religion case, and a repeated id is reported once, in
  // first-seen order.
  const std::vector<Case> cases = {
      {"terrain of three", {3, 1, 2}, PaintField::Terrain, 3, {3, 1, 2}},
      {"climate, a province twice", {4, 4}, PaintField::Climate, 8, {4}},
      {"religion, sea and specials left out", {5, 13, 0, 826}, PaintField::Religion, 7, {5}},
      {"gold draws mine values", {6, 7}, PaintField::Goods, 5, {6, 7}},
      {"nothing", {}, PaintField::Terrain, 1, {}},
  };
  for (const Case& c : cases) {
    Grid g;
    g.province(6).MineValue = 42;
    // Thirteen slots let province ids 1 to 12 index the array directly; slot 0 stays unused.
    std::array<PaintedFields, 13> before{};
    for (int id = 1; id <= 12; ++id) before[static_cast<std::size_t>(id)] = FieldsOf(g.province(id));
    // Paint changes the world immediately and returns the edit, so after holds the painted state,
    // including any mine values drawn.
    const PaintEdit edit = PaintEdit::Paint(g.session, c.ids, c.field, c.value);
    std::array<PaintedFields, 13> after{};
    for (int id = 1; id <= 12; ++id) after[static_cast<std::size_t>(id)] = FieldsOf(g.province(id));

    // Revert reports the changed ids in reverse order and Apply in forward order, as an undo stack
    // would use them.
    EXPECT_EQ(edit.Revert(g.session.world), std::vector<int>(c.changed.rbegin(), c.changed.rend())) << c.what;
    for (int id = 1; id <= 12; ++id) EXPECT_EQ(FieldsOf(g.province(id)), before[static_cast<std::size_t>(id)]) << c.what << id;
    EXPECT_EQ(edit.Apply(g.session.world), c.changed) << c.what;
    // The same mine values again, not new draws.
    for (int id = 1; id <= 12; ++id) EXPECT_EQ(FieldsOf(g.province(id)), after[static_cast<std::size_t>(id)]) << c.what << id;
  }
  Grid g;
  PaintEdit gold = PaintEdit::Paint(g.session, {6}, PaintField::Goods, 5);
  EXPECT_GE(g.province(6).MineValue, 11);
  // Text counts the provinces in the edit.
  EXPECT_EQ(gold.Text(), "Paint goods of 1 province(s)");
  PaintEdit::Paint(g.session, {6}, PaintField::Goods, 6);
  EXPECT_EQ(g.province(6).MineValue, 0) << "Grain takes the mine away";
}

TEST(PaintEdits, ARunOfClicksRevertsToTheFieldsBeforeItsFirstClick) {
  Grid g;
  g.province(2).Terrain = 1;
  PaintEdit run = PaintEdit::Paint(g.session, {2}, PaintField::Terrain, 3);
  // Absorb merges a later click into the run, keeping the earliest recorded value for each
  // province.
  run.Absorb(PaintEdit::Paint(g.session, {5}, PaintField::Terrain, 3));
  g.province(2).Terrain = 4;  // painted again later in the run
  run.Absorb(PaintEdit::Paint(g.session, {2}, PaintField::Terrain, 3));
  // Province 2 reverts to 1, its value before the first click, and not to the 4 it held just
  // before being painted again.
  run.Revert(g.session.world);
  EXPECT_EQ(g.province(2).Terrain, 1);
  EXPECT_EQ(g.province(5).Terrain, 0);
  run.Apply(g.session.world);
  EXPECT_EQ(g.province(2).Terrain, 3);
  EXPECT_EQ(g.province(5).Terrain, 3);
}

TEST(MapTools, CodesAreDerivedFromTheTools) {
  struct Case {
    int code;
    PointerShape pointer;
  };
  for (const Case& c : {Case{0, PointerShape::Arrow}, Case{1, PointerShape::Hand}, Case{8, PointerShape::Hand},
                        Case{10, PointerShape::Cross}, Case{14, PointerShape::Cross}, Case{21, PointerShape::Cross},
                        Case{38, PointerShape::Cross}, Case{41, PointerShape::Cross}, Case{47, PointerShape::Cross},
                        Case{50, PointerShape::Cross}, Case{58, PointerShape::Cross}}) {
    // Each code maps to a tool that reports the same code back and a pointer shape: 0 gives Arrow,
    // 1 and 8 give Hand, and the higher codes tested give Cross.
    const auto tool = ToolOfCode(c.code);
    EXPECT_EQ(tool->Code(), c.code);
    EXPECT_EQ(tool->Pointer(), c.pointer) << c.code;
  }
  // Codes outside every table stand for view only.
  for (const int code : {9, 15, 20, 39, 48, 59, -1}) EXPECT_EQ(ToolOfCode(code)->Code(), 0) << code;
}

TEST(MapDocument, ADragThenALegendPickPaintsTheRectangleAndKeepsTheTool) {
  Grid g;
  g.document.Prepare(true, false);
  // The drag covers the centres of provinces 1 (200, 100), 2 (240, 100), 5 (200, 140) and 6 (240,
  // 140), but not province 3 at 280.
  g.Drag({190, 90}, {250, 150});  // provinces 1, 2, 5, 6
  ASSERT_TRUE(g.document.SelectionShown());
  // The selection is stored as x, y, width and height: a drag from (190, 90) to (250, 150) gives
  // 60 by 60.
  EXPECT_EQ(g.document.Selection(), (MapRectangle{190, 90, 60, 60}));
  const std::optional<PaintEdit> edit = g.document.PickLegend(PaintField::Terrain, 3);
  ASSERT_TRUE(edit.has_value());
  std::vector<int> ids;
  for (const ProvinceChange& c : edit->Changes()) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 6}));
  for (const int id : {1, 2, 5, 6}) EXPECT_EQ(g.province(id).Terrain, 3) << id;
  EXPECT_EQ(g.province(3).Terrain, 0);
  // The legend pick leaves its painting tool selected (code 13 here), so a later click paints the
  // same field and value as a separate edit.
  EXPECT_EQ(g.document.ToolCode(), 13);
  // A further click paints one more, as its own edit.
  const MapDocument::ClickResult click = g.document.Click(Grid::Pixel(7));
  EXPECT_EQ(click.province, 7);
  ASSERT_TRUE(click.edit.has_value());
  EXPECT_EQ(g.province(7).Terrain, 3);
  EXPECT_EQ(g.document.ClickedProvince(), 7);
  // A click on empty ground finds nothing and leaves the ring where it was.
  const MapDocument::ClickResult empty = g.document.Click({1500, 900});
  EXPECT_EQ(empty.province, 0);
  EXPECT_FALSE(empty.edit.has_value());
  EXPECT_EQ(g.document.ClickedProvince(), 7);
}

TEST(MapDocument, TheRectangleGrowsRightAndDownOnlyWithinItsLimits) {
  struct Case {
    MapPixel from;
    MapPixel to;
    MapRectangle expected;
  };
  // A drag left or up still gives a size of 1, and sizes are capped at 1000. From (100, 100) to
  // (90, 150), for example, the width stops at 1 and the height is 50.
  const Case cases[] = {
      {{100, 100}, {90, 150}, {100, 100, 1, 50}},   // the Parts' 1 x 50
      {{100, 100}, {180, 90}, {100, 100, 80, 1}},
      {{100, 100}, {1300, 1200}, {100, 100, 1000, 1000}},
  };
  for (const Case& c : cases) {
    Grid g;
    g.document.Prepare(true, false);
    g.Drag(c.from, c.to);
    EXPECT_EQ(g.document.Selection(), c.expected);
    EXPECT_TRUE(g.document.SelectionShown());
  }
  // A press alone hides it; a move without a press does nothing.
  Grid g;
  g.document.Prepare(true, false);
  // A fresh press hides the earlier selection until a drag shows a new one.
  g.document.Press({300, 300});
  EXPECT_FALSE(g.document.SelectionShown());
  // After the release, a move is not a drag and shows nothing.
  g.document.Release();
  g.document.DragTo({400, 400});
  EXPECT_FALSE(g.document.SelectionShown());
}

// Selection mode and the preview of "Generate scenario only" offer no
// repainting: no rectangle, legend picks change nothing.
TEST(MapDocument, PaintingOnlyInThePreviewOfARunThatWritesTheMap) {
  struct Case {
    bool preview;
    int mode;
    bool painting;
  };
  // Painting is allowed only in a preview whose mode is not 2, and KeepsOriginalMap holds only for
  // a preview in mode 2.
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, true}, Case{true, 2, false}, Case{false, 0, false},
                        Case{false, 2, false}}) {
    Grid g;
    g.session.GenSettings.GeneratorMode = static_cast<std::int8_t>(c.mode);
    g.document.Prepare(c.preview, false);
    EXPECT_EQ(g.document.PaintingAllowed(), c.painting) << c.preview << c.mode;
    EXPECT_EQ(g.document.KeepsOriginalMap(), c.preview && c.mode == 2);
    g.Drag({190, 90}, {250, 150});
    EXPECT_EQ(g.document.SelectionShown(), c.painting);
    EXPECT_EQ(g.document.PickLegend(PaintField::Climate, 8).has_value(), c.painting);
    EXPECT_EQ(g.province(1).Climate == 8, c.painting);
    // A successful climate pick leaves tool 58; without painting the document stays in view-only
    // mode 0.
    EXPECT_EQ(g.document.ToolCode(), c.painting ? 58 : 0);
  }
}

TEST(MapDocument, SlotsReloadOnlyWhenAskedAndKeepTheUsersChoiceOtherwise) {
  Grid g;
  // CCC fills slot 1, the empty field leaves slot 2 disabled, lowercase aaa matches no tag, and
  // AAA gives slot 4 nation 1.
  g.session.GenSettings.SpecifiedMajors = "CCC;;aaa;AAA;";
  // A true second argument reloads the slots from SpecifiedMajors; false keeps the user's slot
  // edits.
  g.document.Prepare(false, true);
  EXPECT_EQ(g.document.Slot(1), (MajorSlot{true, 3, 0}));
  EXPECT_FALSE(g.document.Slot(2).enabled);
  EXPECT_FALSE(g.document.Slot(3).enabled) << "tags compare exactly";
  EXPECT_EQ(g.document.Slot(4), (MajorSlot{true, 1, 0}));
  g.document.PickSlotNation(2, 2);
  g.document.EnableSlot(2, true);
  // Slot 2's enabling and nation, set by hand, survive a reshowing that does not reload the slots.
  g.document.Prepare(false, false);
  EXPECT_EQ(g.document.Slot(2), (MajorSlot{true, 2, 0}));
  EXPECT_EQ(g.document.ToolCode(), 0) << "every showing starts in view-only mode";
  g.document.Prepare(false, true);
  EXPECT_FALSE(g.document.Slot(2).enabled);
}

TEST(MapDocument, SlotControlsSetTheToolAndTheCapitalRules) {
  Grid g;
  g.session.GenSettings.SpecifiedMajors.clear();
  g.document.Prepare(false, true);
  // Enabling a slot selects that slot's capital tool, so the tool code becomes the slot number.
  g.document.EnableSlot(5, true);
  EXPECT_EQ(g.document.ToolCode(), 5);
  g.document.PickSlotNation(5, 1);
  EXPECT_EQ(g.document.Click(Grid::Pixel(9)).province, 9);
  EXPECT_EQ(g.document.Slot(5).capital, 9);
  EXPECT_TRUE(g.document.MarkerShown(5)) << "a capital picked in this showing";
  // Slot 2 cannot take the capital of slot 5, nor can slot 5 take it again.
  g.document.EnableSlot(2, true);
  g.document.PickSlotNation(2, 2);
  // Province 9 already belongs to slot 5, so slot 2's click finds nothing and sets no capital;
  // province 10 is still free.
  EXPECT_EQ(g.document.Click(Grid::Pixel(9)).province, 0);
  EXPECT_EQ(g.document.Slot(2).capital, 0);
  EXPECT_FALSE(g.document.MarkerShown(2));
  EXPECT_EQ(g.document.Click(Grid::Pixel(10)).province, 10);
  // Disabling slot 2 while its tool is on: capital dropped, view only.
  g.document.EnableSlot(2, false);
  EXPECT_EQ(g.document.Slot(2).capital, 0);
  EXPECT_EQ(g.document.ToolCode(), 0);
  EXPECT_FALSE(g.document.MarkerShown(2));
  // Disabling another slot than the tool's keeps the tool.
  g.document.SetCapitalTool(5);
  g.document.EnableSlot(3, true);
  g.document.SetCapitalTool(5);
  g.document.EnableSlot(3, false);
  EXPECT_EQ(g.document.ToolCode(), 5);
  // The next showing hides markers of capitals the nation does not hold fixed.
  g.document.Prepare(false, false);
  EXPECT_EQ(g.document.Slot(5).capital, 9);
  EXPECT_FALSE(g.document.MarkerShown(5));
  g.nation(1).Specifics |= SpecificFixedStartLoc;
  EXPECT_TRUE(g.document.MarkerShown(5));
}

TEST(MapDocument, APickerTakesTheNationOfItsFirstThreeCharacters) {
  Grid g;
  g.nation(2).Tag = "abc";
  g.document.Prepare(false, true);
  struct Case {
    const char* typed;
    int nation;
  };
  // A nation is found only when the first three typed characters equal a tag exactly, with case
  // counting. Text with fewer than three characters gives 0, and anything after the first three is
  // ignored.
  for (const Case& c : {Case{"abc", 2}, Case{"ABC", 0}, Case{"AAA Foo", 1}, Case{"AA", 0}, Case{"", 0},
                        Case{"CCC: Gammaland", 3}}) {
    EXPECT_EQ(g.document.LeaveSlotPicker(4, c.typed), c.nation) << c.typed;
    EXPECT_EQ(g.document.Slot(4).nation, c.nation) << c.typed;
  }
}

TEST(MapDocument, OkMovesCapitalsIncludingAnotherNationsAndStopsAtADuplicate) {
  Grid g;
  g.session.GenSettings.SpecifiedMajors.clear();
  g.document.Prepare(false, true);
  // Only enabled slots with a nation reach SpecifiedMajors, in slot order; slot 2 has no nation
  // and is skipped.
  g.document.EnableSlot(1, true);
  g.document.PickSlotNation(1, 1);
  // Slot 1's capital becomes province 2, which Betaland holds.
  g.document.ChooseCapital(1, 2);  // Betaland's capital
  g.document.EnableSlot(2, true);  // "None": skipped
  g.document.EnableSlot(3, true);
  g.document.PickSlotNation(3, 3);
  EXPECT_EQ(g.document.AcceptSlots(), "");
  EXPECT_EQ(g.session.GenSettings.SpecifiedMajors, "AAA;CCC;");
  // AAA moves to province 2 and leaves province 1 unowned. Betaland, displaced from 2, takes 4,
  // since CCC holds 3.
  EXPECT_EQ(g.nation(1).StartLoc(), 2);
  EXPECT_EQ(g.province(2).Owner, 1);
  EXPECT_EQ(g.province(1).Owner, 0);
  EXPECT_TRUE(g.nation(1).Has(SpecificFixedStartLoc));
  EXPECT_EQ(g.nation(2).StartLoc(), 4) << "the next province after 2 nobody holds";
  EXPECT_EQ(g.province(4).Owner, 2);
  // Only a slot with a chosen capital is recorded in ChosenCapitals, by tag.
  EXPECT_EQ(g.session.ChosenCapitals, (std::vector<std::pair<std::string, int>>{{"AAA", 2}}));

  g.document.PickSlotNation(2, 3);  // Gammaland twice
  // A duplicate nation is refused with a message, and neither SpecifiedMajors nor ChosenCapitals
  // changes.
  EXPECT_EQ(g.document.AcceptSlots(), "CCC : Gammaland is selected more than once!");
  EXPECT_EQ(g.session.GenSettings.SpecifiedMajors, "AAA;CCC;");
  EXPECT_EQ(g.session.ChosenCapitals, (std::vector<std::pair<std::string, int>>{{"AAA", 2}}))
      << "a refused OK keeps the capitals chosen before";
}

// A user interface that looks at the world when the run shows its preview,
// after the majors were placed.
class PreviewWatcher : public RecordingUi {
 public:
  PreviewAnswer ShowPreview(Session& session, const PreviewWorld& world) override {
    const TNation& borovia = session.world.Nations[2];
    // Records nation 2's start province and province 5's owner at the moment the preview appears,
    // then answers as the recording UI would.
    seen.emplace_back(borovia.StartLoc(), session.world.Provinces[5].Owner);
    return RecordingUi::ShowPreview(session, world);
  }
  std::vector<std::pair<int, int>> seen;  // Borovia's capital, the owner of province 5
};

TEST(ChosenCapitals, EveryRunHonoursThemNotOnlyTheNext) {
  GameFolder folder;
  PreviewWatcher ui;
  Session session(ui);
  session.GameDir = folder.Dir();
  ASSERT_TRUE(LoadSettings(session, true));
  session.GenSettings.EditorEnabled = true;
  session.FixedSeed = 7;
  // Province 5 starts out not owned by nation 2, so a later owner of 2 can only come from the
  // chosen capital.
  ASSERT_NE(session.world.Provinces[5].Owner, 2);
  MapDocument document(session);
  // BBB is nation 2, so slot 1's chosen capital 5 belongs to it.
  session.GenSettings.SpecifiedMajors = "BBB;";
  document.Prepare(false, true);
  ASSERT_TRUE(document.ChooseCapital(1, 5));
  ASSERT_EQ(document.AcceptSlots(), "");
  for (int run = 0; run < 2; ++run) {
    // Cancel makes each run reload instead of quitting; both runs must place the capital at
    // preview time and again after the reload.
    ui.answers = {Button::Cancel};  // the closing question: go on, reload
    EXPECT_EQ(RunGeneration(session).end, RunEnd::Continue) << run;
    // Reloaded, and the capital is where the user put it.
    EXPECT_EQ(session.world.Nations[2].StartLoc(), 5) << run;
    EXPECT_EQ(session.world.Provinces[5].Owner, 2) << run;
    EXPECT_TRUE(session.world.Nations[2].Has(SpecificFixedStartLoc)) << run;
  }
  EXPECT_EQ(ui.seen, (std::vector<std::pair<int, int>>{{5, 2}, {5, 2}}));
  // Taken off the majors text, the nation no longer keeps it.
  session.GenSettings.SpecifiedMajors = "AAA;";
  // Once BBB is off the majors text, a reload no longer applies the stored capital or the fixed
  // start location flag.
  ASSERT_TRUE(LoadSettings(session, false));
  EXPECT_NE(session.world.Nations[2].StartLoc(), 5);
  EXPECT_FALSE(session.world.Nations[2].Has(SpecificFixedStartLoc));
}

}  // namespace
}  // namespace tarvex
