// The map editor driven as a user drives it, on a small world whose provinces
// sit at known pixels: what is drawn (colours read back from the pictures),
// what the mouse does on map, minimap and nation list, repainting with undo,
// zoom, hover, export, and the choice of majors.
#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "generationrun.h"
#include "main/formgener.h"
#include "main/qtuserinterface.h"
#include "mapeditor/formmap.h"
#include "readers.h"
#include "recordingui.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::TempDir;
using testing::TestSession;
using ui::FormMap;
using ui::MapView;

// The fixture's six provinces on free ground of the map as it opens
// (scrolled to 1000, 50), away from the floating bars; no borders unless a
// test gives them.
constexpr QPoint kPlaces[] = {{1200, 150}, {1240, 150}, {1200, 190}, {1240, 190}, {1320, 300}, {1400, 300}};

// Test fixture that builds a map editor over a fresh game folder and session, with six provinces
// at the pixels of kPlaces. Its helpers speak in image pixels: clicks and drags are turned into
// widget points through the image, and colours are read back from the drawn map and minimap
// pictures. The flag picks preview mode (true) or major selection mode (false).
struct MapWindow {
  // t is built from folder.Dir(). That works because folder is declared before t and members are
  // initialised in declaration order; reordering the fields would hand t a folder that does not
  // exist yet.
  explicit MapWindow(bool preview = true) : t(folder.Dir()) {
    LoadSettings(*t, true);
    // Set mine values, so a goods paint that draws one can be checked against the range 11..17.
    t.settings().MineValueGenerator = {11, 12, 13, 14, 15, 16, 17};
    // Ids start at 1 and map to kPlaces[id - 1], so province 1 sits at (1200, 150) and province 6
    // at (1400, 300).
    for (int id = 1; id <= 6; ++id) {
      Place(id, kPlaces[id - 1]);
      // Empty neighbour lists, so no adjacency line crosses the ground where tests read colours or
      // click on empty space.
      province(id).Adjacent = {};
    }
    // The window is built after the world is set up. Tests may still change provinces before Open
    // or ShowView, and their checks read the pictures only after one of these.
    form = std::make_unique<FormMap>(*t);
    form->SetPreviewMode(preview);
  }
  // open() shows the dialog without blocking, so the test keeps control. Waiting until it is
  // active lets the shortcuts sent later (Ctrl+Z, Escape, the zoom keys) reach this window.
  void Open() {
    form->open();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Provinces are indexed by id directly, so element 0 is not one of the six fixture provinces.
  TProvince& province(int id) { return t.world().Provinces[static_cast<std::size_t>(id)]; }
  TNation& nation(int n) { return t.world().Nations[static_cast<std::size_t>(n)]; }
  // MapX and MapY that put the province at the image pixel.
  void Place(int id, QPoint pixel) {
    // The inverse of the editor's scale: an image pixel is MapX / 8 and MapY / 7, so the pixel
    // (1000, 500) gives MapX 8000 and MapY 3500. The far corner of the image, 2240 x 1030, gives
    // 17920 and 7210, inside the int16 range.
    province(id).MapX = static_cast<std::int16_t>(8 * pixel.x());
    province(id).MapY = static_cast<std::int16_t>(7 * pixel.y());
  }
  // The alpha byte is masked off so colours compare as plain 0xRRGGBB values.
  QRgb MapAt(int x, int y) const { return form->Canvas().map().pixel(x, y) & 0xFFFFFF; }
  QRgb MinimapAt(int x, int y) const { return form->Canvas().minimap().pixel(x, y) & 0xFFFFFF; }
  template <typename T>
  T* Find(const char* name) const {
    // A missing name records a failure that carries the name, then returns null.
    T* widget = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QWidget* Image() const { return form->Image(); }
  // WidgetPoint turns an image pixel into a point on the image widget at the current zoom, so
  // tests name places in image pixels and stay valid when zoomed.
  QPoint At(QPoint pixel) const { return form->Image()->WidgetPoint(pixel); }
  void Click(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) const {
    QTest::mouseClick(Image(), button, {}, At(pixel));
  }
  // One press, one move and one release: the selection runs from the press point to the release
  // point, with nothing in between.
  void Drag(QPoint from, QPoint to) const {
    QTest::mousePress(Image(), Qt::LeftButton, {}, At(from));
    QTest::mouseMove(Image(), At(to));
    QTest::mouseRelease(Image(), Qt::LeftButton, {}, At(to));
  }
  // Clicks the middle of the named widget, as a user clicks a button or legend entry.
  void Press(const char* name) const { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
  // Reads one of the province information labels, which the last click on a province fills.
  QString Info(const char* label) const { return Find<QLabel>(label)->text(); }

  GameFolder folder;
  TestSession t;
  // Declared last, so the window is destroyed before the session and folder it works on.
  std::unique_ptr<FormMap> form;
};

// Pins each control's object name, tooltip and caption, and the sizes the layout gives the window,
// the map picture, the minimap and the markers.
TEST(MapEditorWindow, ControlsCarryTheirNamesHintsAndCaptions) {
  MapWindow w;
  w.Open();
  struct Control {
    const char* name;
    const char* hint;
  };
  const Control controls[] = {
      {"ImageMap", "Left click: select province, Right click: recenter map"},
      {"ImageMinimap", "Click to center map"},
      {"SpeedButtonTerrain", "Press to show terrain map"},
      {"SpeedButtonClimate", "Press to show climate map"},
      {"SpeedButtonGoods", "Press to show trade goods map"},
      {"SpeedButtonReligion", "Press to show religion map"},
      {"SpeedButtonNations", "Press to show political map"},
      {"SpeedButtonClearCursor", "Press to set cursor to view-only mode ."},
      {"ShapeM1", "Major 1 capital"},
      {"ShapeM8", "Major 8 capital"},
      {"CheckBoxM3", "Enable/Disable major"},
      {"ComboBoxM3", "Select Major"},
      {"EditM3", "Capital province"},
      {"SpeedButtonM3", "Press to select starting province on map"},
      {"BitBtnClose", "Accept changes and continue generation"},
      {"BitBtnAbort", "Press to abort generation. Closing the window or pressing Escape aborts it too; no game file is changed."},
      {"BitBtnOk", "Close and accept changes"},
      {"BitBtnCancel", "Close and discard changes"},
      {"BitBtnRollAgain",
       "Discard this world and generate a new one with the same settings and a new seed; nothing is written. The "
       "provinces repainted on this world are discarded with it."},
      {"BitBtnPrevious",
       "Go back to the world rolled before this one, generated again from its seed. The provinces repainted on this "
       "world are discarded, and those of the earlier one were not kept."},
      {"LabelPreviewSeed", "The seed of the world shown: give it in General settings to make the same world again."},
  };
  // The object name is printed on failure to tell which control carries the wrong hint.
  for (const Control& c : controls) EXPECT_EQ(w.Find<QWidget>(c.name)->toolTip().toStdString(), c.hint) << c.name;
  // These controls are only required to exist; Find records a failure for any that is missing.
  for (const char* name : {"ScrollBoxMap", "ShapeMultiSelect", "ControlBarMap", "SpeedButtonHide", "SpeedButtonShow",
                           "ControlBarProvInfo", "SpeedButtonHideInfo", "SpeedButtonShowInfo", "ControlBarMiniMap",
                           "ShapeMiniMap", "SpeedButtonHideMiniMap", "SpeedButtonShowMiniMap", "PanelTerrain",
                           "PanelClimate", "PanelReligion", "PanelGoods", "ScrollBoxNations", "PanelNations",
                           "Panel1", "SpeedButtonM0", "SpeedButtonUndo", "SpeedButtonRedo", "SpeedButtonZoomIn",
                           "SpeedButtonZoomOut", "SpeedButtonExport"}) {
    w.Find<QWidget>(name);
  }
  // The undo, redo, zoom and export buttons must carry some hint, but its wording is not pinned.
  for (const char* name : {"SpeedButtonUndo", "SpeedButtonRedo", "SpeedButtonZoomIn", "SpeedButtonZoomOut",
                           "SpeedButtonExport"}) {
    EXPECT_FALSE(w.Find<QWidget>(name)->toolTip().isEmpty()) << name;
  }
  EXPECT_EQ(w.Find<QPushButton>("BitBtnClose")->text(), "&OK");
  EXPECT_EQ(w.Find<QPushButton>("BitBtnAbort")->text(), "&Abort");
  EXPECT_EQ(w.Find<QPushButton>("BitBtnOk")->text(), "OK");
  EXPECT_EQ(w.Find<QPushButton>("BitBtnCancel")->text(), "Cancel");
  // The window opens at 725 x 520, while the map picture is the full 2240 x 1030 image, far larger
  // than the window, hence the scroll area around it.
  EXPECT_EQ(w.form->size(), QSize(725, 520));
  EXPECT_EQ(w.Image()->size(), QSize(2240, 1030));
  EXPECT_EQ(w.Find<QWidget>("ImageMinimap")->size(), QSize(153, 79));
  EXPECT_EQ(w.Find<QWidget>("ShapeM2")->size(), QSize(13, 13));
  EXPECT_EQ(w.Find<QWidget>("Panel1")->width(), 140);
  // The legend entries carry the view's names; Tobbaco as the game spells it.
  EXPECT_EQ(w.Find<QLabel>("Panel37")->text(), "Tobbaco");
  EXPECT_EQ(w.Find<QLabel>("Panel7")->text(), "Desert");
  EXPECT_EQ(w.Find<QLabel>("Panel18")->text(), "Patagonia");
}

TEST(MapEditorWindow, ShowingOpensTheTerrainViewScrolledAndInViewOnlyMode) {
  MapWindow w;
  w.Open();
  EXPECT_EQ(w.form->View(), MapView::Terrain);
  EXPECT_TRUE(w.Find<QToolButton>("SpeedButtonTerrain")->isChecked());
  EXPECT_TRUE(w.Find<QToolButton>("SpeedButtonM0")->isChecked());
  // Tool code 0 goes with the pressed view-only button M0 and the arrow cursor.
  EXPECT_EQ(w.form->ToolCode(), 0);
  EXPECT_EQ(w.Image()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.form->ScrollPosition(), QPoint(1000, 50));
  // The frame marks the part shown: 1000 / 15, 50 * 7 / 100 + 2.
  EXPECT_EQ(w.Find<QWidget>("ShapeMiniMap")->pos(), QPoint(66, 5));
  EXPECT_TRUE(w.Find<QWidget>("PanelTerrain")->isVisible());
  // The nations list belongs to the nations view, so it is hidden while terrain is shown.
  EXPECT_FALSE(w.Find<QWidget>("ScrollBoxNations")->isVisible());
  // Preview: "&OK" and "&Abort", the legends on, the majors off.
  EXPECT_TRUE(w.Find<QWidget>("BitBtnClose")->isVisible());
  EXPECT_TRUE(w.Find<QWidget>("BitBtnAbort")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("BitBtnOk")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("BitBtnCancel")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("Panel1")->isEnabled());
  EXPECT_TRUE(w.Find<QWidget>("PanelTerrain")->isEnabled());
  // Another world can be rolled; there is none before the first.
  EXPECT_TRUE(w.Find<QWidget>("BitBtnRollAgain")->isVisible());
  EXPECT_TRUE(w.Find<QWidget>("BitBtnPrevious")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("BitBtnPrevious")->isEnabled());
}

// Colours read back from the map and minimap for one province at MapX 8000,
// MapY 3500: its square covers (997, 497) to (1002, 502), its dot 65..66 x
// 36..37.
TEST(MapEditorWindow, EachViewDrawsItsColoursAndBlackOutsideItsTable) {
  MapWindow w;
  // Province 1 is moved so that its square and minimap dot fall at the pixels named above; the
  // other five stay at kPlaces, away from them.
  w.Place(1, {1000, 500});
  w.Open();
  struct Case {
    MapView view;
    std::function<void(TProvince&)> set;
    QRgb colour;
  };
  // Each case sets one field and redraws in the matching view. Values outside a view's colour
  // table, such as Terrain 5, Climate 9, Religion 0 or 8, Goods 19 and Owner 15 or 30, must come
  // out black rather than in some other colour.
  const std::vector<Case> cases = {
      {MapView::Terrain, [](TProvince& p) { p.Terrain = 0; }, 0x808000},
      {MapView::Terrain, [](TProvince& p) { p.Terrain = 4; }, 0x0000FF},
      {MapView::Terrain, [](TProvince& p) { p.Terrain = 5; }, 0x000000},
      {MapView::Climate, [](TProvince& p) { p.Climate = 0; }, 0xC0C0C0},
      {MapView::Climate, [](TProvince& p) { p.Climate = 4; }, 0xFF00FF},
      {MapView::Climate, [](TProvince& p) { p.Climate = 8; }, 0x000080},
      {MapView::Climate, [](TProvince& p) { p.Climate = 9; }, 0x000000},
      {MapView::Religion, [](TProvince& p) { p.Religion = 1; }, 0xFF0000},
      {MapView::Religion, [](TProvince& p) { p.Religion = 5; }, 0x800000},
      {MapView::Religion, [](TProvince& p) { p.Religion = 0; }, 0x000000},
      {MapView::Religion, [](TProvince& p) { p.Religion = 8; }, 0x000000},
      {MapView::Goods, [](TProvince& p) { p.Goods = 11; }, 0xFF8040},
      {MapView::Goods, [](TProvince& p) { p.Goods = 16; }, 0x008000},
      {MapView::Goods, [](TProvince& p) { p.Goods = 18; }, 0xC0C0C0},
      {MapView::Goods, [](TProvince& p) { p.Goods = 19; }, 0x000000},
      {MapView::Nations, [](TProvince& p) { p.Owner = 16; }, 0xFF0000},
      {MapView::Nations, [](TProvince& p) { p.Owner = 15; }, 0x000000},
      {MapView::Nations, [](TProvince& p) { p.Owner = 30; }, 0x000000},
      {MapView::Nations, [](TProvince& p) { p.Owner = 14; }, 0x000080},
  };
  for (const Case& c : cases) {
    // The same province is changed in place and the view drawn again, so each case also checks
    // that ShowView repaints from the current data.
    c.set(w.province(1));
    w.form->ShowView(c.view);
    const std::string label = std::string(ui::MapViewName(c.view)) + " " + std::to_string(c.colour);
    // Two opposite corners and the centre of the 6 x 6 square.
    for (const QPoint corner : {QPoint(997, 497), QPoint(1002, 502), QPoint(1000, 500)}) {
      EXPECT_EQ(w.MapAt(corner.x(), corner.y()), c.colour) << label;
    }
    // The pixel just left of the square and the one just right of it stay white, so the square is
    // exactly six columns wide.
    EXPECT_EQ(w.MapAt(996, 500), 0xFFFFFFu) << label;
    EXPECT_EQ(w.MapAt(1003, 500), 0xFFFFFFu) << label;
    for (const QPoint dot : {QPoint(65, 36), QPoint(66, 37)}) EXPECT_EQ(w.MinimapAt(dot.x(), dot.y()), c.colour) << label;
    // The column left of the dot differs from it, so the dot does not spill to the left.
    EXPECT_NE(w.MinimapAt(64, 36), c.colour) << label;
  }
}

// Ivory and Sugar are white squares in a black outline, Ivory with a dot;
// an unowned province in the nations view is outlined and keeps a silver dot.
TEST(MapEditorWindow, OutlinedSquaresAndTheNationsViewsSilverDots) {
  MapWindow w;
  w.Place(1, {1000, 500});
  w.Open();
  struct Case {
    MapView view;
    std::function<void(TProvince&)> set;
    bool dot;
    QRgb minimap;
  };
  const std::vector<Case> cases = {
      {MapView::Goods, [](TProvince& p) { p.Goods = 7; }, true, 0xFFFFFF},
      {MapView::Goods, [](TProvince& p) { p.Goods = 15; }, false, 0xFFFFFF},
      {MapView::Nations, [](TProvince& p) { p.Owner = 0; }, false, 0xC0C0C0},
      {MapView::Nations, [](TProvince& p) { p.Owner = -1; }, false, 0xC0C0C0},
  };
  for (const Case& c : cases) {
    c.set(w.province(1));
    w.form->ShowView(c.view);
    // All four sides of the outline: the top row 497, the bottom row 502, the left column 997 and
    // the right column 1002, six pixels each.
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(w.MapAt(997 + i, 497), 0u);  // top edge
      EXPECT_EQ(w.MapAt(997 + i, 502), 0u);  // bottom edge
      EXPECT_EQ(w.MapAt(997, 497 + i), 0u);
      EXPECT_EQ(w.MapAt(1002, 497 + i), 0u);
    }
    // Just inside the outline the square is white.
    EXPECT_EQ(w.MapAt(998, 498), 0xFFFFFFu);
    EXPECT_EQ(w.MapAt(1001, 501), 0xFFFFFFu);
    // The middle 2 x 2 pixels hold the dot, which only Ivory has.
    for (const QPoint centre : {QPoint(999, 499), QPoint(1000, 500)}) {
      EXPECT_EQ(w.MapAt(centre.x(), centre.y()), c.dot ? 0u : 0xFFFFFFu);
    }
    // On the minimap, Ivory and Sugar give a white dot and an unowned province a silver one.
    EXPECT_EQ(w.MinimapAt(65, 36), c.minimap);
  }
  // Every province gets its silver dot before the owned ones are coloured:
  // an unowned province after an owned one on the same minimap pixel leaves
  // it in the owner's colour.
  w.province(1).Owner = 1;
  w.province(2).Owner = 0;
  // (1004, 510) is close enough to share province 1's minimap pixel. Since province 2 is unowned
  // and comes second, it would turn that pixel silver if dots and colours were drawn in one pass.
  w.Place(2, {1004, 510});
  w.form->ShowView(MapView::Nations);
  // The owner's colour survives: nation 1's red, the same colour its entry in the nations list
  // shows.
  EXPECT_EQ(w.MinimapAt(65, 36), 0xFF0000u);
}

// One line for each pair: drawn from the lower id to a higher neighbour, to
// the special provinces at index id - 641, up to the first 0 of the list.
TEST(MapEditorWindow, AdjacencyLinesOncePerPairUnderTheSquares) {
  // Each case gives the neighbour lists of provinces 1 and 2, and whether a line between them is
  // drawn.
  struct Case {
    std::vector<std::int16_t> first;   // neighbours of province 1
    std::vector<std::int16_t> second;  // neighbours of province 2
    bool line;
  };
  // Provinces 1 and 2 sit at (1100, 400) and (1200, 400), so their line would pass through (1150,
  // 400). {0, 2} draws nothing because the list ends at the 0, while {3, 2} still reaches 2
  // because 3 is not a 0.
  const std::vector<Case> cases = {
      {{2}, {1}, true},
      {{2}, {}, true},
      {{}, {1}, false},  // from 2 down to 1 is skipped
      {{0, 2}, {}, false},
      {{3, 2}, {}, true},
  };
  for (const Case& c : cases) {
    // A fresh window per case, so a line drawn for one case cannot show in the next.
    MapWindow w;
    w.Place(1, {1100, 400});
    w.Place(2, {1200, 400});
    w.Place(3, {1100, 600});
    for (std::size_t i = 0; i < c.first.size(); ++i) w.province(1).Adjacent[i] = c.first[i];
    for (std::size_t i = 0; i < c.second.size(); ++i) w.province(2).Adjacent[i] = c.second[i];
    w.Open();
    // Black at the midpoint means a line; white means none.
    EXPECT_EQ(w.MapAt(1150, 400), c.line ? 0u : 0xFFFFFFu) << c.first.size() << " " << c.second.size();
    // Under the squares: the square covers the line's end.
    EXPECT_EQ(w.MapAt(1102, 400), ui::ProvinceColour(w.province(1), MapView::Terrain));
  }
  MapWindow special;
  special.Place(1, {1100, 400});
  // 1466 - 641 = 825, so this neighbour is drawn to Provinces[825], placed at (1100, 700). The
  // line runs straight down and passes (1100, 550).
  special.province(1).Adjacent[0] = 1466;
  special.t.world().Provinces[825].MapX = 8 * 1100;
  special.t.world().Provinces[825].MapY = 7 * 700;
  special.Open();
  EXPECT_EQ(special.MapAt(1100, 550), 0u);
}

// The rubber band starts at the press point and only grows right and down. A drag to the left or
// upward leaves it one pixel wide or high instead of flipping it.
TEST(MapEditorWindow, DragGrowsRightAndDownOnlyWithinItsLimits) {
  MapWindow w;
  w.Open();
  struct Case {
    QPoint from;
    QPoint to;
    QRect expected;
  };
  // Left by 10 gives width 1 and height 50; up by 10 gives height 1 and width 80; down and right
  // by 60 gives a 60 x 60 rectangle.
  const std::vector<Case> cases = {
      {{1100, 100}, {1090, 150}, {1100, 100, 1, 50}},
      {{1100, 100}, {1180, 90}, {1100, 100, 80, 1}},
      {{1100, 100}, {1160, 160}, {1100, 100, 60, 60}},
  };
  for (const Case& c : cases) {
    w.Drag(c.from, c.to);
    EXPECT_TRUE(w.form->Image()->SelectionShown());
    EXPECT_EQ(w.form->Image()->Selection(), c.expected);
  }
  // A press hides the rectangle until the mouse moves.
  QTest::mousePress(w.Image(), Qt::LeftButton, {}, w.At({1200, 200}));
  EXPECT_FALSE(w.form->Image()->SelectionShown());
  QTest::mouseRelease(w.Image(), Qt::LeftButton, {}, w.At({1200, 200}));
  // Selection mode never shows it.
  MapWindow selection(false);
  selection.Open();
  selection.Drag({1100, 100}, {1160, 160});
  EXPECT_FALSE(selection.form->Image()->SelectionShown());
}

TEST(MapEditorWindow, DragOverFourProvincesThenDesertPaintsThemAndKeepsTheTool) {
  MapWindow w;
  // Every province starts as terrain 0, so each painted one differs from the rest.
  for (int id = 1; id <= 6; ++id) w.province(id).Terrain = 0;
  w.Open();
  // The drag encloses kPlaces 1..4, which lie at x 1200 or 1240 and y 150 or 190. Province 5 at
  // (1320, 300) stays outside.
  w.Drag({1190, 140}, {1250, 200});  // provinces 1..4
  w.Press("Panel7");                 // Desert
  // Desert is terrain 3. Pressing its entry paints every province inside the rectangle at once.
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(w.province(id).Terrain, 3) << id;
  EXPECT_EQ(w.province(5).Terrain, 0);
  // The map is redrawn in Desert's yellow straight away.
  EXPECT_EQ(w.MapAt(1200, 150), 0xFFFF00u);
  // Picking a legend entry also makes it the painting tool: tool code 13, a cross cursor, and this
  // entry sunken while the others stay raised.
  EXPECT_EQ(w.form->ToolCode(), 13);
  EXPECT_EQ(w.Image()->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(w.Find<ui::LegendEntryPanel>("Panel7")->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(w.Find<ui::LegendEntryPanel>("Panel9")->frameShadow(), QFrame::Raised);
  // A further click paints one more.
  w.Click(kPlaces[4]);
  EXPECT_EQ(w.province(5).Terrain, 3);
  EXPECT_EQ(w.province(6).Terrain, 0);
  // The painting click also selects, so the information box names province 5.
  EXPECT_EQ(w.Info("LabelProvName"), QString::fromStdString(w.province(5).Name));
  // View-only mode raises the entries and stops painting.
  w.Press("SpeedButtonClearCursor");
  EXPECT_EQ(w.form->ToolCode(), 0);
  EXPECT_EQ(w.Find<ui::LegendEntryPanel>("Panel7")->frameShadow(), QFrame::Raised);
  // With tool 0 a click only selects and province 6 keeps its terrain.
  w.Click(kPlaces[5]);
  EXPECT_EQ(w.province(6).Terrain, 0);
}

TEST(MapEditorWindow, UndoAndRedoRestoreEveryPaintedFieldAndRedraw) {
  MapWindow w;
  for (int id = 1; id <= 6; ++id) {
    // Grain (goods 6) with mine value 0 everywhere, except province 2 with goods 5 and mine value
    // 42. This shows that undo restores both fields for each province.
    w.province(id).Goods = 6;  // Grain
    w.province(id).MineValue = 0;
  }
  w.province(2).Goods = 5;
  w.province(2).MineValue = 42;
  w.Open();
  w.Press("SpeedButtonGoods");
  w.Drag({1190, 140}, {1250, 200});
  // Salt turns out to be goods 12, as the first undo below shows.
  w.Press("Panel33");  // Salt over 1..4: one step
  w.Press("Panel25");  // Gold, again over 1..4: a second step
  // Indexed by id 1..4; element 0 is unused.
  std::array<std::int8_t, 5> mines{};
  for (int id = 1; id <= 4; ++id) {
    EXPECT_EQ(w.province(id).Goods, 5);
    mines[static_cast<std::size_t>(id)] = w.province(id).MineValue;
    // Gold draws each province's mine value from MineValueGenerator, which holds 11..17 in the
    // fixture.
    EXPECT_GE(mines[static_cast<std::size_t>(id)], 11) << "a mine value from MineValueGenerator";
    EXPECT_LE(mines[static_cast<std::size_t>(id)], 17);
  }
  EXPECT_EQ(w.form->UndoStack()->count(), 2);
  // Ctrl+Z undoes the Gold step only, back to Salt, drawn cyan on the map.
  QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(w.province(id).Goods, 12) << id;
  EXPECT_EQ(w.MapAt(1200, 150), 0x00FFFFu);
  // A second undo goes back to the state at opening.
  w.Press("SpeedButtonUndo");
  EXPECT_EQ(w.province(1).Goods, 6);
  EXPECT_EQ(w.province(2).Goods, 5);
  EXPECT_EQ(w.province(2).MineValue, 42) << "the mine value comes back too";
  // Province 2 at (1240, 150) is goods 5 again (yellow), and province 1 is Grain (green).
  EXPECT_EQ(w.MapAt(1240, 150), 0xFFFF00u);
  EXPECT_EQ(w.MapAt(1200, 150), 0x00FF00u);
  // No step is left to undo, so the button is disabled.
  EXPECT_FALSE(w.Find<QWidget>("SpeedButtonUndo")->isEnabled());
  // Ctrl+Y and Ctrl+Shift+Z both redo: the first brings back Salt, the second Gold.
  QTest::keyClick(w.form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.province(1).Goods, 12);
  QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // Redo gives back the same mine values, not new ones.
  for (int id = 1; id <= 4; ++id) {
    EXPECT_EQ(w.province(id).Goods, 5);
    EXPECT_EQ(w.province(id).MineValue, mines[static_cast<std::size_t>(id)]);
  }
  // Grain by a click: mine value 0, and the click is one step. A click on
  // empty ground first drops the rectangle, or Grain would paint it.
  w.Press("SpeedButtonClearCursor");
  // (1700, 700) is empty ground, far from every province.
  w.Click({1700, 700});
  // Panel26 is Grain, goods 6.
  w.Press("Panel26");
  w.Click(kPlaces[0]);
  EXPECT_EQ(w.province(1).Goods, 6);
  EXPECT_EQ(w.province(1).MineValue, 0);
  // One undo reverts the single click and brings back the Gold mine value that the redo restored.
  w.Press("SpeedButtonUndo");
  EXPECT_EQ(w.province(1).MineValue, mines[1]);
  // A new showing is a new world: nothing to undo.
  w.form->done(FormMap::ResultOk);
  w.Open();
  EXPECT_EQ(w.form->UndoStack()->count(), 0);
}

TEST(MapEditorWindow, AClickLooksForTheProvinceAroundItsMapPoint) {
  struct Case {
    std::vector<std::pair<int, std::pair<int, int>>> placed;  // id -> MapX, MapY
    QString shown;
  };
  // All positions are in map units near (8000, 3500), the map point of the clicked pixel (1000,
  // 500). The other provinces stay at kPlaces, much farther off.
  const std::vector<Case> cases = {
      {{{4, {8020, 3515}}}, "Steppegate"},                    // distance 35: second pass
      {{{4, {8020, 3515}}, {2, {8010, 3510}}}, "Eastvale"},   // 2 is within 30
      {{{4, {8060, 3539}}}, "Steppegate"},                    // 99: third pass
      {{{4, {8060, 3540}}}, ""},                              // 100: nothing, the box stays empty
  };
  for (const Case& c : cases) {
    MapWindow w;
    for (const auto& [id, at] : c.placed) {
      w.province(id).MapX = static_cast<std::int16_t>(at.first);
      w.province(id).MapY = static_cast<std::int16_t>(at.second);
    }
    w.Open();
    // Scrolls so the pixel (1000, 500) lies inside the visible map area before it is clicked.
    w.form->ScrollTo({900, 300});
    w.Click({1000, 500});
    // Steppegate and Eastvale are the fixture's names for provinces 4 and 2. An empty label means
    // no province was found.
    EXPECT_EQ(w.Info("LabelProvName"), c.shown);
  }
}

TEST(MapEditorWindow, ProvinceInfoLinesAndTheUnownedLine) {
  MapWindow w;
  TProvince& p = w.province(3);
  p.Religion = 2;
  p.IsCoastal = true;
  p.Terrain = 2;
  p.Climate = 5;
  p.Goods = 9;
  p.Manpower = 7;
  p.Income = 8;
  p.ColonDifficulty = 3;
  p.TradeNegotiation = 4;
  p.NativTolerance = 5;
  p.NativPopulation = 1200;
  p.Owner = 2;
  w.Open();
  w.Click(kPlaces[2]);
  // Sandreach is province 3 in the fixture.
  EXPECT_EQ(w.Info("LabelProvName"), "Sandreach");
  // The id comes first, then the name of religion 2.
  EXPECT_EQ(w.Info("LabelProvIdReligion"), "3 catholic");
  EXPECT_EQ(w.Info("LabelProvCoast"), "coast");
  EXPECT_EQ(w.Info("LabelProvTerrain"), "mountain");
  EXPECT_EQ(w.Info("LabelProvClimate"), "5 Naval");  // the fixture's goods names
  EXPECT_EQ(w.Info("LabelProvManpower"), "7");
  EXPECT_EQ(w.Info("LabelProvIncome"), "8");
  EXPECT_EQ(w.Info("LabelProvColon"), "3");
  EXPECT_EQ(w.Info("LabelProvTrade"), "4");
  EXPECT_EQ(w.Info("LabelProvTolerance"), "5");
  EXPECT_EQ(w.Info("LabelProvNatives"), "1200");
  EXPECT_EQ(w.Info("LabelProvOwner"), "BBB: Borovia");
  // An owner of 0, -1, or one past the nations loaded all read as unowned.
  for (const int owner : {0, -1, 99}) {
    w.province(3).Owner = static_cast<std::int16_t>(owner);
    w.province(3).Terrain = 9;  // outside the table: the terrain line stays
    w.Click(kPlaces[2]);
    EXPECT_EQ(w.Info("LabelProvOwner"), "Unowned") << owner;
    EXPECT_EQ(w.Info("LabelProvTerrain"), "mountain");
  }
}

TEST(MapEditorWindow, RightClickMinimapAndNationListMoveTheMap) {
  MapWindow w;
  w.Open();
  // The viewport size depends on the layout, so it is read rather than assumed.
  const QSize area = w.form->MapArea()->viewport()->size();
  QWidget* frame = w.Find<QWidget>("ShapeMiniMap");
  auto expectFrame = [&](const char* what) {
    const QPoint at = w.form->ScrollPosition();
    EXPECT_EQ(frame->pos(), QPoint(at.x() / 15, at.y() * 7 / 100 + 2)) << what;
  };
  // A right click at (1300, 400) centres that pixel: the scroll position becomes the point minus
  // half the viewport.
  w.Click({1300, 400}, Qt::RightButton);
  EXPECT_EQ(w.form->ScrollPosition(), QPoint(1300 - area.width() / 2, 400 - area.height() / 2));
  expectFrame("right click");
  // A click at (60, 30) on the minimap centres the image point 60 * 15 = 900, 30 * 100 / 7 = 428
  // (integer division), the inverse of the frame's formula.
  QTest::mouseClick(w.Find<QWidget>("ImageMinimap"), Qt::LeftButton, {}, QPoint(60, 30));
  EXPECT_EQ(w.form->ScrollPosition(), QPoint(60 * 15 - area.width() / 2, 30 * 100 / 7 - area.height() / 2));
  expectFrame("minimap");

  // Three nations: two columns, 208 pixels; nation 3 at the top of the second.
  w.Press("SpeedButtonNations");
  QWidget* list = w.Find<QWidget>("PanelNations");
  // Two columns, each 104 pixels apart.
  EXPECT_EQ(list->width(), 208);
  // Labels are 103 x 17. Nation 2 is the second row of the first column, at y 17, and nation 3
  // opens the second column at x 104.
  EXPECT_EQ(w.Find<QWidget>("LabelNation2")->geometry(), QRect(0, 17, 103, 17));
  EXPECT_EQ(w.Find<QWidget>("LabelNation3")->geometry(), QRect(104, 0, 103, 17));
  // Two leading spaces leave room for the colour swatch before the name.
  EXPECT_EQ(w.Find<QLabel>("LabelNation1")->text(), "  AAA: Aland");
  EXPECT_EQ(w.Find<QLabel>("LabelNation1")->palette().color(QPalette::WindowText), QColor(0xFF0000));
  // The label for a fourth place exists but stays hidden with three nations loaded.
  EXPECT_FALSE(w.Find<QWidget>("LabelNation4")->isVisible());
  // x 110 falls in the second column and y 5 in the first row, which gives nation 3, whose capital
  // is province 6.
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(110, 5));  // nation 3, capital 6
  const QPoint capital = kPlaces[5];
  EXPECT_EQ(w.form->ScrollPosition(), capital - QPoint(area.width() / 2, area.height() / 2));
  expectFrame("nation list");
  EXPECT_TRUE(w.form->Image()->SelectionShown());
  // A 24 x 24 rectangle centred on the capital marks it; for kPlaces[5] at (1400, 300) it runs
  // from (1388, 288) to (1412, 312).
  EXPECT_EQ(w.form->Image()->Selection(), QRect(capital.x() - 12, capital.y() - 12, 24, 24));
  EXPECT_EQ(w.Info("LabelProvOwner"), "CCC: Calmar");
  // Below the two rows, and past the last nation: nothing.
  w.form->ScrollTo({0, 0});
  // x 110, y 20 is the second row of the second column, the fourth place, which holds no nation,
  // so the scroll stays.
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(110, 20));
  EXPECT_EQ(w.form->ScrollPosition(), QPoint(0, 0));
}

// A name longer than its 104-pixel column ends in an ellipsis; the list's
// tooltip gives every name whole, the game's Windows-1252 text included.
TEST(MapEditorWindow, NationListShortensLongNamesAndNamesThemWhole) {
  MapWindow w;
  w.nation(2).Name = "Grand Duchy of Vr\xE5lstadt and the Northern Marches";
  w.Open();
  w.Press("SpeedButtonNations");
  QWidget* list = w.Find<QWidget>("PanelNations");
  auto* longName = w.Find<QLabel>("LabelNation2");
  EXPECT_TRUE(longName->text().startsWith("  BBB: Grand"));
  EXPECT_TRUE(longName->text().endsWith(QChar(0x2026)));
  // The shortened text must fit the label's inner width.
  EXPECT_LE(longName->fontMetrics().horizontalAdvance(longName->text()), longName->contentsRect().width());
  EXPECT_EQ(w.Find<QLabel>("LabelNation1")->text(), "  AAA: Aland");

  const struct {
    QPoint at;
    QString tip;
  } cases[] = {
      {{10, 20}, QString::fromUtf8("BBB: Grand Duchy of Vr\u00E5lstadt and the Northern Marches")},
      {{110, 5}, "CCC: Calmar"},
  };
  for (const auto& c : cases) {
    // The tooltip event is sent straight to the list, so the tip shows without waiting for a
    // hover, and its text is read back from QToolTip.
    QHelpEvent help(QEvent::ToolTip, c.at, list->mapToGlobal(c.at));
    QApplication::sendEvent(list, &help);
    EXPECT_EQ(QToolTip::text(), c.tip);
    // Hidden between cases so the next read sees only the new tip.
    QToolTip::hideText();
  }
}

TEST(MapEditorWindow, FloatingBarsTuckAwayAndComeBack) {
  MapWindow w;
  w.Open();
  const QSize area = w.form->MapArea()->viewport()->size();
  QWidget* viewBar = w.Find<QWidget>("ControlBarMap");
  QWidget* info = w.Find<QWidget>("ControlBarProvInfo");
  QWidget* minimap = w.Find<QWidget>("ControlBarMiniMap");
  // Shown places: the view bar 8 pixels from the top left, the information bar 122 pixels in from
  // the right edge at 114 x 147, and the minimap bar 93 pixels above the bottom.
  EXPECT_EQ(viewBar->pos(), QPoint(8, 8));
  EXPECT_EQ(info->geometry(), QRect(area.width() - 122, 8, 114, 147));
  EXPECT_EQ(minimap->pos(), QPoint(9, area.height() - 93));

  struct Case {
    const char* hide;
    const char* show;
    QWidget* bar;
  };
  for (const Case& c : {Case{"SpeedButtonHide", "SpeedButtonShow", viewBar},
                        Case{"SpeedButtonHideInfo", "SpeedButtonShowInfo", info},
                        Case{"SpeedButtonHideMiniMap", "SpeedButtonShowMiniMap", minimap}}) {
    // Kept to compare against once the bar is shown again.
    const QRect shown = c.bar->geometry();
    w.Press(c.hide);
    EXPECT_FALSE(w.Find<QWidget>(c.hide)->isVisible()) << c.hide;
    QWidget* show = w.Find<QWidget>(c.show);
    ASSERT_TRUE(show->isVisible()) << c.show;
    // Only the show button stays in sight, whole, inside the map area.
    QWidget* viewport = w.form->MapArea()->viewport();
    // The show button's rectangle in window coordinates, compared with the viewport's.
    const QRect button(show->mapTo(w.form.get(), QPoint(0, 0)), show->size());
    EXPECT_TRUE(QRect(viewport->mapTo(w.form.get(), QPoint(0, 0)), area).contains(button)) << c.show;
    const QRect visible = c.bar->geometry().intersected(QRect(QPoint(0, 0), area));
    // What stays in view of the hidden bar is at most the button plus 12 pixels of margin.
    EXPECT_LE(visible.width(), button.width() + 12) << c.hide;
    QTest::mouseClick(show, Qt::LeftButton);
    // Showing restores the exact geometry from before hiding.
    EXPECT_EQ(c.bar->geometry(), shown) << c.show;
    EXPECT_TRUE(w.Find<QWidget>(c.hide)->isVisible());
  }
  EXPECT_EQ(info->geometry(), QRect(area.width() - 122, 8, 114, 147));
  w.Press("SpeedButtonHideInfo");
  // Hidden, the information bar shrinks to 26 pixels high and sits 34 pixels from the right edge,
  // so only its show button is in sight.
  EXPECT_EQ(info->geometry(), QRect(area.width() - 34, 2, 114, 26));
  w.Press("SpeedButtonHideMiniMap");
  EXPECT_EQ(minimap->y(), area.height() - 24);
  // They keep their corners when the window grows.
  w.form->resize(900, 650);
  // Lets the resize and the relayout it triggers run before the bars are measured.
  QApplication::processEvents();
  const QSize grown = w.form->MapArea()->viewport()->size();
  EXPECT_EQ(info->pos(), QPoint(grown.width() - 34, 2));
  EXPECT_EQ(minimap->y(), grown.height() - 24);
  w.Press("SpeedButtonShowInfo");
  w.Press("SpeedButtonShowMiniMap");
  EXPECT_EQ(info->pos(), QPoint(grown.width() - 122, 8));
  EXPECT_EQ(minimap->pos(), QPoint(9, grown.height() - 93));
}

TEST(MapEditorWindow, ZoomKeepsThePointUnderThePointerAndClicksInImagePixels) {
  MapWindow w;
  for (int id = 1; id <= 6; ++id) w.province(id).Terrain = 0;
  w.Open();
  const QPoint pointer(200, 150);  // in the map area
  // The image pixel under the pointer at 100 %: the opening scroll (1000, 50) plus (200, 150)
  // gives (1200, 200).
  const QPoint under = w.form->ScrollPosition() + pointer;
  // Ctrl with one wheel notch up (120 eighths of a degree) zooms in. The pointer is given in the
  // image widget's coordinates.
  QWheelEvent wheel(QPointF(w.Image()->mapFrom(w.form->MapArea()->viewport(), pointer)), QPointF(),
                    QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w.Image(), &wheel);
  EXPECT_DOUBLE_EQ(w.form->Zoom(), 1.5);
  const QPoint scroll(w.form->MapArea()->horizontalScrollBar()->value(),
                      w.form->MapArea()->verticalScrollBar()->value());
  // For the pixel to stay under the pointer, (scroll + pointer) / 1.5 must land on it again. For
  // (1200, 200) the scroll must be near (1600, 150).
  EXPECT_NEAR((scroll.x() + pointer.x()) / 1.5, under.x(), 1.0);
  EXPECT_NEAR((scroll.y() + pointer.y()) / 1.5, under.y(), 1.0);
  // The buttons, up to the limits.
  for (int i = 0; i < 6; ++i) w.Press("SpeedButtonZoomIn");
  EXPECT_DOUBLE_EQ(w.form->Zoom(), 4.0);
  // Eight presses down stop at 50 %.
  for (int i = 0; i < 8; ++i) w.Press("SpeedButtonZoomOut");
  EXPECT_DOUBLE_EQ(w.form->Zoom(), 0.5);
  // At 300 %: a click paints the province under it, a drag is in image pixels.
  w.form->ZoomAround(3.0, {0, 0});
  // ScrollTo takes image pixels at any zoom, as the frame check at the end of the test shows.
  w.form->ScrollTo({1150, 100});
  // Marsh is terrain 4.
  w.Press("Panel5");  // Marsh
  w.Click(kPlaces[1]);
  EXPECT_EQ(w.province(2).Terrain, 4);
  EXPECT_EQ(w.province(1).Terrain, 0);
  w.Drag({1195, 145}, {1205, 195});
  // The rectangle is kept in image pixels, 10 x 50, though on screen it spans 30 x 150.
  EXPECT_EQ(w.form->Image()->Selection(), QRect(1195, 145, 10, 50));
  // The capital markers keep their 13 x 13 size at any zoom.
  EXPECT_EQ(w.Find<QWidget>("ShapeM1")->size(), QSize(13, 13));
  EXPECT_EQ(w.Find<QWidget>("ShapeMiniMap")->pos(), QPoint(1150 / 15, 100 * 7 / 100 + 2));
}

TEST(MapEditorWindow, HoverNamesTheProvinceUnderThePointer) {
  MapWindow w;
  w.Open();
  auto* image = static_cast<ui::MapImage*>(w.Image());
  // (2, 1) off the place is still inside province 3's square, which reaches 2 pixels right and
  // down of it.
  EXPECT_EQ(image->HoverText(w.At(kPlaces[2] + QPoint(2, 1))), "Sandreach (id 3)");
  // On empty ground the hover falls back to the map's own hint.
  EXPECT_EQ(image->HoverText(w.At({1700, 700})), "Left click: select province, Right click: recenter map");
  w.form->ZoomAround(2.0, {0, 0});
  // At 200 % the widget point still finds the province, because At converts through the current
  // zoom.
  EXPECT_EQ(image->HoverText(w.At(kPlaces[4])), "Jadecoast (id 5)");
  QHelpEvent help(QEvent::ToolTip, w.At(kPlaces[4]), w.Image()->mapToGlobal(w.At(kPlaces[4])));
  QApplication::sendEvent(w.Image(), &help);
  EXPECT_EQ(QToolTip::text(), "Jadecoast (id 5)");
  QToolTip::hideText();
}

TEST(MapEditorWindow, ExportSavesTheMapAsDrawn) {
  MapWindow w;
  TempDir out("tarvex-map-export");
  w.Open();
  w.Press("SpeedButtonReligion");
  const QString file = QString::fromStdString((out.path() / "religion.png").string());
  // Replaces the file dialog, so the export writes to a known path without asking.
  w.form->SetSaveChooser([file] { return file; });
  w.Press("SpeedButtonExport");
  const QImage saved(file);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(2240, 1030));
  // The file holds exactly the map picture, pixel for pixel, compared in 32-bit RGB.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), w.form->Canvas().map());
  // A folder that does not exist: an error box, the window goes on.
  w.form->SetSaveChooser([&out] { return QString::fromStdString((out.path() / "none" / "x.png").string()); });
  w.Press("SpeedButtonExport");
  // The failure reaches the session's user interface as exactly one error.
  ASSERT_EQ(w.t.ui.Errors().size(), 1u);
  EXPECT_NE(w.t.ui.Errors()[0].find("Cannot write"), std::string::npos);
  EXPECT_TRUE(w.form->isVisible());
}

TEST(MapEditorWindow, EachViewShowsExactlyItsOwnLegend) {
  MapWindow w;
  w.Open();
  const char* bars[] = {"PanelTerrain", "PanelClimate", "PanelGoods", "PanelReligion", "ScrollBoxNations"};
  const char* buttons[] = {"SpeedButtonTerrain", "SpeedButtonClimate", "SpeedButtonGoods", "SpeedButtonReligion",
                           "SpeedButtonNations"};
  // Back and forth, so a bar left over from the view before shows up.
  for (const int v : {1, 2, 3, 4, 0, 3, 1, 4, 2, 0}) {
    w.Press(buttons[v]);
    QApplication::processEvents();
    for (int b = 0; b < 5; ++b) {
      QWidget* bar = w.Find<QWidget>(bars[b]);
      EXPECT_EQ(bar->isVisible(), b == v) << buttons[v] << " " << bars[b];
      if (b != v) continue;
      // Shown means on the window, with room.
      const QRect onWindow(bar->mapTo(w.form.get(), QPoint(0, 0)), bar->size());
      // The shown bar must lie wholly inside the window.
      EXPECT_TRUE(w.form->rect().contains(onWindow)) << bars[b];
      EXPECT_GT(bar->height(), 20) << bars[b];
    }
  }
  // The entries under the goods view are the goods.
  w.Press("SpeedButtonGoods");
  // Panel37 (Tobbaco) is a goods entry, while Panel7 (Desert) belongs to terrain and must be
  // hidden.
  EXPECT_TRUE(w.Find<QWidget>("Panel37")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("Panel7")->isVisible());
}

// The frame covers on the minimap what the map area shows: its corner by the
// Parts' formula, its far edges where the area's far corner lies.
TEST(MapEditorWindow, TheMinimapFrameFollowsTheVisibleAreaAtEveryZoomAndSize) {
  MapWindow w;
  w.Open();
  QWidget* frame = w.Find<QWidget>("ShapeMiniMap");
  // The far corner is the area's far corner in image pixels: the viewport size divided by the
  // zoom, added to the scroll and clipped to the 2240 x 1030 image. One pixel of tolerance allows
  // for rounding.
  auto expectCovers = [&](const std::string& what) {
    const QPoint from = w.form->ScrollPosition();
    const QSize area = w.form->MapArea()->viewport()->size();
    const QPoint to(std::min(2240, from.x() + static_cast<int>(area.width() / w.form->Zoom())),
                    std::min(1030, from.y() + static_cast<int>(area.height() / w.form->Zoom())));
    const QRect shown = frame->geometry();
    EXPECT_EQ(shown.topLeft(), QPoint(from.x() / 15, from.y() * 7 / 100 + 2)) << what;
    EXPECT_NEAR(shown.x() + shown.width(), to.x() / 15.0, 1.0) << what;
    EXPECT_NEAR(shown.y() + shown.height(), to.y() * 7 / 100.0 + 2, 1.0) << what;
    EXPECT_TRUE(frame->isVisible()) << what;
  };
  expectCovers("100 %");
  const int width100 = frame->width();
  // At 50 % twice as much of the image shows, so the frame is about twice as wide.
  w.form->ZoomAround(0.5, {0, 0});
  expectCovers("50 %");
  EXPECT_NEAR(frame->width(), 2 * width100, 2);
  // At 200 % about half as much shows.
  w.form->ZoomAround(2.0, {0, 0});
  expectCovers("200 %");
  EXPECT_NEAR(frame->width(), width100 / 2.0, 1.5);
  w.form->ScrollTo({300, 200});
  expectCovers("200 %, scrolled");
  // A larger window widens the viewport, and the frame must follow once the resize is processed.
  w.form->resize(1000, 700);
  QApplication::processEvents();
  expectCovers("200 %, a larger window");
  w.form->ZoomAround(1.0, {0, 0});
  expectCovers("100 %, a larger window");
  // At 100 % in the larger window the frame is wider than at the opening size.
  EXPECT_GT(frame->width(), width100);
}

TEST(MapEditorWindow, TheClickedProvinceIsRingedUntilTheNextClick) {
  MapWindow w;
  w.Open();
  QWidget* ring = w.form->Image()->Ring();
  EXPECT_EQ(ring->objectName(), "ShapeClickedProvince");
  EXPECT_FALSE(ring->isVisible());
  // The ring centres on the province's square, encloses it, and is wider than it.
  auto expectRound = [&](int id, const char* what) {
    ASSERT_TRUE(ring->isVisible()) << what;
    const QRect square = w.form->Image()->ProvinceRect(id);
    EXPECT_EQ(ring->geometry().center(), square.center()) << what;
    EXPECT_TRUE(ring->geometry().contains(square)) << what;
    EXPECT_GT(ring->width(), square.width()) << what;
  };
  w.Click(kPlaces[2]);
  expectRound(3, "first click");
  w.Click(kPlaces[4]);
  expectRound(5, "second click");
  // Nothing there: the ring stays with the information shown.
  w.Click({1700, 700});
  expectRound(5, "a click on empty ground");
  w.form->ZoomAround(3.0, {0, 0});
  expectRound(5, "zoomed in");
  // The ring is drawn: its dark line shows beside the square.
  w.form->ScrollTo(kPlaces[4] - QPoint(50, 50));
  const QImage shot = w.Image()->grab(ring->geometry()).toImage();
  int dark = 0;
  // Counts dark pixels (grey below 60) along the middle row of the grabbed ring; its left and
  // right sides give at least one each.
  for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, shot.height() / 2)) < 60 ? 1 : 0;
  EXPECT_GE(dark, 2);
  // A new showing starts without.
  w.form->done(FormMap::ResultOk);
  w.Open();
  EXPECT_FALSE(ring->isVisible());
}

TEST(MapEditorWindow, ZoomLevelShowsAndFollowsTheStandardKeys) {
  MapWindow w;
  w.Open();
  auto* label = w.Find<QLabel>("LabelZoom");
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), "100 %");
  // The label is wide enough for its widest text, "400 %".
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("400 %"));
  // The steps seen here run 50, 75, 100 and 150 %; one standard zoom in from 100 % gives 150 %.
  QTest::keySequence(w.form.get(), QKeySequence(QKeySequence::ZoomIn));
  EXPECT_DOUBLE_EQ(w.form->Zoom(), 1.5);
  EXPECT_EQ(label->text(), "150 %");
  // Two steps down: 150 to 100 to 75 %.
  QTest::keySequence(w.form.get(), QKeySequence(QKeySequence::ZoomOut));
  QTest::keySequence(w.form.get(), QKeySequence(QKeySequence::ZoomOut));
  EXPECT_EQ(label->text(), "75 %");
  QTest::keyClick(w.form.get(), Qt::Key_Equal, Qt::ControlModifier);  // "+" without Shift
  EXPECT_EQ(label->text(), "100 %");
  QTest::keyClick(w.form.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(label->text(), "75 %");
  // Four presses from 75 % stop at the lower limit, 50 %.
  for (int i = 0; i < 4; ++i) w.Press("SpeedButtonZoomOut");
  EXPECT_EQ(label->text(), "50 %");
  // Nine presses from 50 % stop at the upper limit, 400 %.
  for (int i = 0; i < 9; ++i) w.Press("SpeedButtonZoomIn");
  EXPECT_EQ(label->text(), "400 %");
  // Ctrl+0 goes back to 100 % from any level.
  QTest::keyClick(w.form.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(w.form->Zoom(), 1.0);
  EXPECT_EQ(label->text(), "100 %");
}

// What the map shows when zoomed: the squares in their colours to the edge
// (no blend of neighbouring colours), and lines without gaps when zoomed out.
TEST(MapEditorWindow, ZoomedViewsAreDrawnAtTheirZoomCrispAndUnbroken) {
  MapWindow w;
  w.province(1).Terrain = 4;  // blue
  w.Place(1, {1100, 400});
  // Province 2 sits 90 pixels right and 45 down of province 1, so the line between them slants.
  w.Place(2, {1190, 445});  // a slanting border
  w.province(1).Adjacent[0] = 2;
  w.Open();
  // Each zoom is anchored at (0, 0) and then centred on province 1, so its square is on screen for
  // the grab.
  for (const double zoom : {3.0, 4.0, 1.5}) {
    w.form->ZoomAround(zoom, {0, 0});
    w.form->CentreOn({1100, 400});
    QApplication::processEvents();
    const QRect square = w.form->Image()->ProvinceRect(1);
    // The 6-pixel square scales with the zoom: about 18, 24 and 9 pixels.
    EXPECT_NEAR(square.width(), 6 * zoom, 1) << zoom;
    const QImage shot = w.Image()->grab(square).toImage();
    int other = 0;
    for (int y = 0; y < shot.height(); ++y) {
      // Counts every pixel in the square that is not pure blue; a blended edge or a line pixel
      // would show up here.
      for (int x = 0; x < shot.width(); ++x) other += (shot.pixel(x, y) & 0xFFFFFF) != 0x0000FFu ? 1 : 0;
    }
    EXPECT_EQ(other, 0) << zoom;
  }
  // At 50 % every column between the two squares holds a piece of the line.
  w.form->ZoomAround(0.5, {0, 0});
  w.form->CentreOn({1150, 420});
  QApplication::processEvents();
  // The span runs from x 1104, just right of square 1 (1097..1102), to x 1186, just left of square
  // 2 (1187..1192). Vertically it runs from y 396 to 450, covering the line's whole drop from 400
  // to 445.
  const QRect span(QPoint(w.At({1104, 400}).x(), w.At({1100, 396}).y()), QPoint(w.At({1186, 0}).x(), w.At({0, 450}).y()));
  const QImage shot = w.Image()->grab(span).toImage();
  for (int x = 0; x < shot.width(); ++x) {
    bool black = false;
    // A column passes if it holds at least one pure black pixel.
    for (int y = 0; y < shot.height(); ++y) black = black || (shot.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_TRUE(black) << "a gap in the line at column " << x;
  }
  // At 100 % the window shows the picture itself.
  w.form->ZoomAround(1.0, {0, 0});
  w.form->ScrollTo({1000, 300});
  QApplication::processEvents();
  // A 200 x 120 piece inside the part shown after scrolling to (1000, 300).
  const QRect part(1050, 350, 200, 120);
  EXPECT_EQ(w.Image()->grab(part).toImage().convertToFormat(QImage::Format_RGB32),
            w.form->Canvas().map().copy(part));
}

TEST(MapEditorWindow, LegendCaptionsAndNationNamesCanBeRead) {
  MapWindow w;
  // A fourth nation in yellow, which silver cannot show as text.
  w.t.world().NationsLoaded = 4;
  w.nation(4).Tag = "DDD";
  w.nation(4).Name = "Delta";
  w.Open();
  // Relative luminance: each channel is linearised (divided by 12.92 at or below 0.03928,
  // otherwise raised to the power 2.4) and then weighted 0.2126, 0.7152 and 0.0722.
  const auto luminance = [](QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  // The lighter luminance over the darker, each plus 0.05. Black on white gives 1.05 / 0.05 = 21,
  // and equal colours give 1.
  const auto contrast = [&](QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  for (const auto* entry : w.form->findChildren<ui::LegendEntryPanel*>()) {
    const QPalette& p = entry->palette();
    // Every legend entry's text must reach a ratio of 4.5 against its own background.
    EXPECT_GE(contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5) << entry->text().toStdString();
  }
  // Dark backgrounds get white text and light ones black.
  EXPECT_EQ(w.Find<QLabel>("Panel5")->palette().color(QPalette::WindowText), QColor(Qt::white)) << "Marsh, blue";
  EXPECT_EQ(w.Find<QLabel>("Panel18")->palette().color(QPalette::WindowText), QColor(Qt::white)) << "Patagonia, navy";
  EXPECT_EQ(w.Find<QLabel>("Panel7")->palette().color(QPalette::WindowText), QColor(Qt::black)) << "Desert, yellow";

  w.Press("SpeedButtonNations");
  QApplication::processEvents();
  for (int n = 1; n <= 4; ++n) {
    auto* label = w.Find<QLabel>(QString("LabelNation%1").arg(n).toUtf8().constData());
    const QPalette& p = label->palette();
    // The nation labels share one silver background, and each text colour must reach a ratio of 2
    // against it.
    EXPECT_EQ(p.color(QPalette::Window), QColor(0xC0C0C0)) << n;
    EXPECT_GE(contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 2.0) << n;
    // The nation's own colour shows in the swatch before its name.
    const QImage shot = label->grab().toImage();
    // The pixel at x 7, halfway down, lies in the swatch and must be the nation's colour.
    EXPECT_EQ(shot.pixel(7, label->height() / 2) & 0xFFFFFF, ui::NationColour(n)) << n;
  }
  EXPECT_EQ(w.Find<QLabel>("LabelNation1")->palette().color(QPalette::WindowText), QColor(0xFF0000));
  // Nation 1 keeps red text, while nation 4's yellow gives way to black on the silver.
  EXPECT_EQ(w.Find<QLabel>("LabelNation4")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(MapEditorWindow, UndoAndRedoHaveTheirOwnIcons) {
  MapWindow w;
  w.Open();
  const auto picture = [&](const char* name) {
    // Renders each icon at 16 x 16 in one format, so the pictures compare pixel for pixel.
    return w.Find<QToolButton>(name)->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  const QImage undo = picture("SpeedButtonUndo");
  const QImage redo = picture("SpeedButtonRedo");
  EXPECT_FALSE(undo.isNull());
  EXPECT_NE(undo, redo);
  // The undo and redo icons must not reuse the pictures of the hide and show buttons.
  for (const char* other : {"SpeedButtonHide", "SpeedButtonShow", "SpeedButtonHideMiniMap", "SpeedButtonShowMiniMap"}) {
    EXPECT_NE(undo, picture(other)) << other;
    EXPECT_NE(redo, picture(other)) << other;
  }
}

// The preview closed by the title bar or Escape stops the run like "&Abort";
// the selection closed so keeps the Parts' result, which is no OK.
TEST(MapEditorWindow, ClosingThePreviewAbortsIt) {
  struct Case {
    const char* how;
    bool preview;
    int result;
  };
  // Escape or the window's close, each in preview and in selection mode.
  for (const Case& c : {Case{"escape", true, FormMap::ResultAbort}, Case{"close", true, FormMap::ResultAbort},
                        Case{"escape", false, QDialog::Rejected}, Case{"close", false, QDialog::Rejected}}) {
    MapWindow w(c.preview);
    w.Open();
    if (std::string(c.how) == "escape") {
      QTest::keyClick(w.form.get(), Qt::Key_Escape);
    } else {
      // close() takes the same path as the title bar's close button.
      w.form->close();
    }
    EXPECT_FALSE(w.form->isVisible()) << c.how;
    EXPECT_EQ(w.form->result(), c.result) << c.how << " " << c.preview;
  }
  // Through the call a run makes.
  MapWindow w;
  // Queued with zero delay before the blocking ShowPreview, so it runs inside the dialog's own
  // event loop: it waits for the window to show, then presses Escape. If the window never shows
  // within qWaitFor's time, nothing is pressed.
  QTimer::singleShot(0, w.form.get(), [&w] {
    if (QTest::qWaitFor([&w] { return w.form->isVisible(); })) QTest::keyClick(w.form.get(), Qt::Key_Escape);
  });
  // A preview closed by Escape answers Abort to the run.
  EXPECT_EQ(w.form->ShowPreview({}), PreviewAnswer::Abort);
  struct Answer {
    const char* button;
    PreviewAnswer answer;
  };
  // Each preview button gives its own answer.
  for (const Answer& a : {Answer{"BitBtnClose", PreviewAnswer::Ok}, Answer{"BitBtnRollAgain", PreviewAnswer::RollAgain},
                          Answer{"BitBtnPrevious", PreviewAnswer::Previous}}) {
    QTimer::singleShot(0, w.form.get(), [&w, &a] {
      if (QTest::qWaitFor([&w] { return w.form->isVisible(); })) w.Press(a.button);
    });
    EXPECT_EQ(w.form->ShowPreview({7, true}), a.answer) << a.button;
  }
}

// The next world of a roll opens where the map was, to compare the same
// spot; a new run's preview starts at its usual place.
TEST(MapEditorWindow, AWorldRolledAgainOpensWhereTheMapWas) {
  MapWindow w;
  std::vector<QPoint> opened;
  // Queues, for the coming showing, a step that records where the map opened, scrolls elsewhere
  // and presses a button. It must be queued before each blocking ShowPreview.
  auto next = [&w, &opened](const char* button, QPoint scroll) {
    QTimer::singleShot(0, w.form.get(), [&w, &opened, button, scroll] {
      if (!QTest::qWaitFor([&w] { return w.form->isVisible(); })) return;
      opened.push_back(w.form->ScrollPosition());
      w.form->ScrollTo(scroll);
      w.Press(button);
    });
  };
  next("BitBtnRollAgain", {1200, 300});
  EXPECT_EQ(w.form->ShowPreview({1, false}), PreviewAnswer::RollAgain);
  next("BitBtnPrevious", {900, 200});
  EXPECT_EQ(w.form->ShowPreview({2, true}), PreviewAnswer::Previous);
  next("BitBtnAbort", {1300, 100});
  EXPECT_EQ(w.form->ShowPreview({1, false}), PreviewAnswer::Abort);
  next("BitBtnClose", {1000, 50});
  EXPECT_EQ(w.form->ShowPreview({3, false}), PreviewAnswer::Ok);
  // The second and third showings open where the one before was left. The fourth follows an Abort
  // and opens at the usual (1000, 50), as the first did.
  EXPECT_EQ(opened, (std::vector<QPoint>{{1000, 50}, {1200, 300}, {900, 200}, {1000, 50}}));
}

TEST(MapEditorWindow, ThePreviewOfScenarioOnlyKeepsTheOriginalMap) {
  // Mode 0 paints normally, while mode 2 keeps the original map.
  for (const int mode : {0, 2}) {
    MapWindow w;
    w.t.settings().GeneratorMode = static_cast<std::int8_t>(mode);
    for (int id = 1; id <= 6; ++id) w.province(id).Terrain = 0;
    w.Open();
    QWidget* note = w.Find<QWidget>("LabelOriginalMap");
    EXPECT_EQ(note->isVisible(), mode == 2) << mode;
    if (mode == 2) {
      // The note must lie wholly inside the window.
      EXPECT_TRUE(w.form->rect().contains(QRect(note->mapTo(w.form.get(), QPoint(0, 0)), note->size())));
    }
    // The terrain legend is disabled in mode 2.
    EXPECT_EQ(w.Find<QWidget>("PanelTerrain")->isEnabled(), mode != 2);
    w.Drag({1190, 140}, {1250, 200});
    // PickLegend picks Desert (terrain 3) directly, reaching the painting path even where the
    // disabled legend could not be pressed.
    w.form->PickLegend(PaintField::Terrain, 3);
    w.Click(kPlaces[4]);
    EXPECT_EQ(w.province(1).Terrain, mode == 2 ? 0 : 3) << mode;
    EXPECT_EQ(w.province(5).Terrain, mode == 2 ? 0 : 3) << mode;
    // In mode 0 there are two steps: the rectangle painted on picking, and the click after it.
    EXPECT_EQ(w.form->UndoStack()->count(), mode == 2 ? 0 : 2) << mode;
  }
}

// A run of clicks with one tool is one undo step; a new tool starts another.
TEST(MapEditorWindow, ARunOfPaintingClicksIsOneUndoStep) {
  MapWindow w;
  for (int id = 1; id <= 6; ++id) w.province(id).Terrain = 0;
  w.Open();
  w.Press("Panel7");  // Desert
  // Three clicks with Desert make one step.
  for (const int i : {0, 1, 2}) w.Click(kPlaces[i]);
  // A new tool, Marsh, starts a second step for the next two clicks.
  w.Press("Panel5");  // Marsh
  w.Click(kPlaces[3]);
  w.Click(kPlaces[4]);
  EXPECT_EQ(w.form->UndoStack()->count(), 2);
  // The first undo takes back only the Marsh clicks: provinces 4 and 5 return to terrain 0, while
  // 3 stays Desert.
  w.Press("SpeedButtonUndo");
  EXPECT_EQ(w.province(4).Terrain, 0);
  EXPECT_EQ(w.province(5).Terrain, 0);
  EXPECT_EQ(w.province(3).Terrain, 3);
  // Province 4's square is redrawn in its restored colour.
  EXPECT_EQ(w.MapAt(1240, 190), ui::ProvinceColour(w.province(4), MapView::Terrain)) << "redrawn";
  w.Press("SpeedButtonUndo");
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(w.province(id).Terrain, 0) << id;
}

// Selection mode.

// Every slot empty unless a test fills the majors text.
struct Selection : MapWindow {
  Selection() : MapWindow(false) { t.settings().SpecifiedMajors.clear(); }
  QComboBox* Picker(int k) const { return Find<QComboBox>(QString("ComboBoxM%1").arg(k).toUtf8().constData()); }
  QCheckBox* Check(int k) const { return Find<QCheckBox>(QString("CheckBoxM%1").arg(k).toUtf8().constData()); }
  QLineEdit* Capital(int k) const { return Find<QLineEdit>(QString("EditM%1").arg(k).toUtf8().constData()); }
  void PressSlot(int k) const { QTest::mouseClick(Find<QWidget>(QString("SpeedButtonM%1").arg(k).toUtf8().constData()), Qt::LeftButton); }
  // On the box itself, pressed and released.
  // On the box itself.
  void Toggle(int k) const { QTest::mouseClick(Check(k), Qt::LeftButton, {}, QPoint(6, Check(k)->height() / 2)); }
  // Turns a slot on and picks a nation index in its picker: 0 is "None", then the nations in
  // order. setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
  // it is emitted here for the window to take the pick. The slot must start off, since the toggle
  // would otherwise turn it off.
  void EnableWith(int k, int nation) const {
    Toggle(k);
    QComboBox* picker = Picker(k);
    picker->setCurrentIndex(nation);
    emit picker->activated(nation);
  }
};

TEST(MajorsSelection, SlotsComeFromTheMajorsTextWithTheirPickers) {
  Selection w;
  // The ;-separated tags fill the slots in order: BBB, an empty entry, AAA, and "aaa". "aaa"
  // matches no tag because tags are compared as written, so the empty and unmatched entries leave
  // their slots off.
  w.t.settings().SpecifiedMajors = "BBB;;AAA;aaa;";
  w.Open();
  // The picker lists "None" and then every nation as tag and name.
  const QStringList items = {"None", "AAA: Aland", "BBB: Borovia", "CCC: Calmar"};
  for (int i = 0; i < items.size(); ++i) EXPECT_EQ(w.Picker(1)->itemText(i), items[i]);
  struct Expect {
    bool enabled;
    QString shown;
  };
  const Expect expected[] = {{true, "BBB: Borovia"}, {false, "None"}, {true, "AAA: Aland"}, {false, "None"}};
  for (int k = 1; k <= 4; ++k) {
    const Expect& e = expected[k - 1];
    EXPECT_EQ(w.Check(k)->isChecked(), e.enabled) << k;
    EXPECT_EQ(w.Picker(k)->isVisible(), e.enabled) << k;
    EXPECT_EQ(w.Capital(k)->isVisible(), e.enabled) << k;
    EXPECT_EQ(w.Picker(k)->currentText(), e.shown) << k;
    EXPECT_EQ(w.Capital(k)->text(), "Unknown");
  }
  // Slot 1 holds nation 2 (BBB) and slot 3 nation 1 (AAA), the indices the pickers show.
  EXPECT_EQ(w.form->Slots()[1].nation, 2);
  EXPECT_EQ(w.form->Slots()[3].nation, 1);
  // Selection mode: "OK" and "Cancel", the majors on, the legends off.
  EXPECT_TRUE(w.Find<QWidget>("BitBtnOk")->isVisible());
  EXPECT_TRUE(w.Find<QWidget>("BitBtnCancel")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("BitBtnClose")->isVisible());
  EXPECT_FALSE(w.Find<QWidget>("PanelRoll")->isVisible()) << "no worlds to roll when choosing majors";
  EXPECT_TRUE(w.Find<QWidget>("Panel1")->isEnabled());
  EXPECT_FALSE(w.Find<QWidget>("PanelTerrain")->isEnabled());
  // Without the reload flag the slots keep what the user set.
  w.EnableWith(2, 3);
  w.form->done(FormMap::ResultCancel);
  w.Open();
  EXPECT_EQ(w.Picker(2)->currentText(), "CCC: Calmar");
  w.form->done(FormMap::ResultCancel);
  // With the reload flag the slots are read again from the majors text, which names no second
  // slot.
  w.form->SetReloadMajors(true);
  w.Open();
  EXPECT_FALSE(w.Check(2)->isChecked());
}

TEST(MajorsSelection, APickerTakesTheNationOfItsFirstThreeCharactersWhenLeft) {
  struct Case {
    const char* typed;
    const char* shown;
    int nation;
  };
  const Case cases[] = {{"abc", "None", 0}, {"AAA Foo", "AAA: Aland", 1}, {"aaa", "None", 0},
                        {"CCC", "CCC: Calmar", 3}, {"CC", "None", 0}};
  Selection w;
  w.Open();
  // Slot 1 starts on BBB, so a typed text that matches nothing shows as "None" rather than the old
  // choice.
  w.EnableWith(1, 2);
  for (const Case& c : cases) {
    QComboBox* picker = w.Picker(1);
    picker->setFocus();
    // Selects the picker's text so the typed keys replace it.
    picker->lineEdit()->selectAll();
    QTest::keyClicks(picker->lineEdit(), c.typed);
    // Moving focus to the capital field is what makes the picker take its text.
    w.Capital(1)->setFocus();  // leaving the picker
    EXPECT_EQ(picker->currentText().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(w.form->Slots()[1].nation, c.nation) << c.typed;
  }
}

TEST(MajorsSelection, PickersShowWholeNames) {
  Selection w;
  // A name for BBB too long to fit the closed picker.
  w.nation(2).Name = "Kirupong of the Long Eastern Marches";
  w.Open();
  QComboBox* picker = w.Picker(1);
  EXPECT_EQ(picker->toolTip(), "Select Major");
  int widest = 0;
  for (int i = 0; i < picker->count(); ++i) {
    // Each item carries its own full text as its tooltip.
    EXPECT_EQ(picker->itemData(i, Qt::ToolTipRole).toString(), picker->itemText(i));
    widest = std::max(widest, picker->view()->fontMetrics().horizontalAdvance(picker->itemText(i)));
  }
  EXPECT_GT(widest, picker->width());
  // The list as shown is at least as wide as its longest item.
  w.Toggle(1);
  picker->showPopup();
  QApplication::processEvents();
  EXPECT_GE(picker->view()->viewport()->width(), widest);
  picker->hidePopup();
}

TEST(MajorsSelection, CapitalsArePickedOnTheMapOncePerProvince) {
  Selection w;
  w.Open();
  // Enabling slot 5 with nation 1 arms its capital tool: the tool code becomes 5, the slot's
  // number, and the cursor a pointing hand.
  w.EnableWith(5, 1);
  EXPECT_EQ(w.form->ToolCode(), 5);
  EXPECT_EQ(w.Image()->cursor().shape(), Qt::PointingHandCursor);
  w.Click(kPlaces[2]);
  EXPECT_EQ(w.form->Slots()[5].capital, 3);
  EXPECT_EQ(w.Capital(5)->text(), "Sandreach");
  QWidget* marker5 = w.Find<QWidget>("ShapeM5");
  EXPECT_TRUE(marker5->isVisible());
  // The 13 x 13 marker's corner is 7 pixels up and left of the capital, so for Sandreach at (1200,
  // 190) it stands at (1193, 183).
  EXPECT_EQ(marker5->pos(), kPlaces[2] - QPoint(7, 7));
  // Slot 2 cannot take the capital of slot 5.
  w.EnableWith(2, 2);
  w.PressSlot(2);
  // Province 3 is already slot 5's capital, so the click is refused and slot 2 gets no capital.
  w.Click(kPlaces[2]);
  EXPECT_EQ(w.form->Slots()[2].capital, 0);
  EXPECT_EQ(w.Capital(2)->text(), "Unknown");
  EXPECT_FALSE(w.Find<QWidget>("ShapeM2")->isVisible());
  // Province 4 is free, so slot 2 takes it.
  w.Click(kPlaces[3]);
  EXPECT_EQ(w.form->Slots()[2].capital, 4);
  // Disabling a slot drops its capital and, its button being down, the tool.
  w.Toggle(2);
  EXPECT_EQ(w.form->Slots()[2].capital, 0);
  EXPECT_FALSE(w.Find<QWidget>("ShapeM2")->isVisible());
  EXPECT_FALSE(w.Picker(2)->isVisible());
  EXPECT_EQ(w.form->ToolCode(), 0);
  EXPECT_TRUE(w.Find<QToolButton>("SpeedButtonM0")->isChecked());
  // The slot buttons bring the view tool bar back.
  w.Press("SpeedButtonHide");
  w.PressSlot(5);
  EXPECT_EQ(w.form->ToolCode(), 5);
  EXPECT_EQ(w.Find<QWidget>("ControlBarMap")->pos(), QPoint(8, 8));
}

TEST(MajorsSelection, OkStoresTheMajorsAndMovesTheCapitals) {
  Selection w;
  w.Open();
  // In the fixture AAA owns province 1 and BBB province 4.
  ASSERT_EQ(w.province(1).Owner, 1);
  ASSERT_EQ(w.province(4).Owner, 2);
  w.EnableWith(1, 0);   // enabled, "None": skipped
  w.EnableWith(2, 2);   // BBB takes AAA's capital
  // Slot 2's tool was armed by EnableWith, so this click makes province 1 its capital.
  w.Click(kPlaces[0]);
  w.EnableWith(3, 3);
  w.Press("BitBtnOk");
  EXPECT_EQ(w.form->result(), FormMap::ResultOk);
  EXPECT_FALSE(w.form->isVisible());
  // Only enabled slots with a nation are written, each tag followed by a semicolon.
  EXPECT_EQ(w.t.settings().SpecifiedMajors, "BBB;CCC;");
  EXPECT_TRUE(w.t.world().IsMajor(2));
  EXPECT_TRUE(w.t.world().IsMajor(3));
  EXPECT_EQ(w.province(1).Owner, 2);
  EXPECT_EQ(w.nation(2).StartLoc(), 1);
  // The chosen capital becomes BBB's start location, and the nation carries SpecificFixedStartLoc.
  EXPECT_TRUE(w.nation(2).Has(SpecificFixedStartLoc));
  EXPECT_EQ(w.province(4).Owner, 0) << "BBB left its old capital";
  EXPECT_EQ(w.nation(1).StartLoc(), 2) << "AAA moved to the next unowned province";
  EXPECT_EQ(w.province(2).Owner, 1);
  // The moves raise no error.
  EXPECT_TRUE(w.t.ui.Errors().empty());
  // At the next showing the marker stands on the new capital.
  w.Open();
  EXPECT_TRUE(w.Find<QWidget>("ShapeM2")->isVisible());
  // Northmark is province 1's name in the fixture.
  EXPECT_EQ(w.Capital(2)->text(), "Northmark");
  // Slot 3 got no capital, so it shows no marker.
  EXPECT_FALSE(w.Find<QWidget>("ShapeM3")->isVisible());
}

TEST(MajorsSelection, ANationChosenTwiceKeepsTheWindowOpen) {
  Selection w;
  w.Open();
  w.EnableWith(1, 1);
  w.EnableWith(2, 3);
  // Slot 3 picks AAA again, as slot 1 did.
  w.EnableWith(3, 1);
  w.Press("BitBtnOk");
  ASSERT_EQ(w.t.ui.Errors().size(), 1u);
  // The error names the nation by tag and name, with a space before the colon.
  EXPECT_EQ(w.t.ui.Errors()[0], "AAA : Aland is selected more than once!");
  EXPECT_TRUE(w.form->isVisible());
  // The majors text is written even though OK kept the window open, with the repeated AAA written
  // once.
  EXPECT_EQ(w.t.settings().SpecifiedMajors, "AAA;CCC;");
  // Cancel closes and keeps the slots.
  w.Press("BitBtnCancel");
  EXPECT_EQ(w.form->result(), FormMap::ResultCancel);
  EXPECT_FALSE(w.form->isVisible());
  // Cancel keeps the slot choices in the window.
  EXPECT_EQ(w.form->Slots()[3].nation, 1);
}

// The main window's side: the command, the preview in a run.

struct MainWindow {
  // Builds the main window over a session that reports through a Qt user interface. session is
  // built from boxes, which is declared before it, as folder is before both.
  MainWindow() : session(boxes) {
    session.GameDir = folder.Dir();
    // Backed up already: a first run would otherwise ask for it.
    folder.Write("Backup/Goods.csv", "backed up");
    LoadSettings(session, true);
    form = std::make_unique<ui::FormGener>(session);
    // The settings are shown in the window before it appears.
    form->ShowSettings();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // Runs `step` once the map editor is open and active.
  void WhenMapOpens(std::function<void(FormMap*)> step) {
    // Must be queued before the call that opens the editor, because that call blocks in the
    // editor's event loop. The step then runs inside it once the editor is visible, or not at all
    // if it never shows within qWaitFor's time.
    QTimer::singleShot(0, form.get(), [this, step] {
      FormMap* map = form->mapEditor();
      if (!QTest::qWaitFor([map] { return map->isVisible(); })) return;
      step(map);
    });
  }
  GameFolder folder;
  ui::QtUserInterface boxes;
  Session session;
  std::unique_ptr<ui::FormGener> form;
};

TEST(MapEditorFromMainWindow, SelectMajorsPutsTheChoiceIntoTheMajorsText) {
  MainWindow m;
  auto* button = m.form->findChild<QToolButton*>("SpeedButtonMajorsMap");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  auto* item = m.form->findChild<QAction*>("Show1");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Select &Majors");
  auto* text = m.form->findChild<QLineEdit*>("EditMajors");
  // The fixture's majors text before the editor opens.
  ASSERT_EQ(text->text(), "AAA;BBB");
  QString caption;
  // The step enables slot 3 with Calmar (index 3) and presses OK, while slots 1 and 2 keep AAA and
  // BBB from the text.
  m.WhenMapOpens([&caption](FormMap* map) {
    caption = map->windowTitle();
    auto* check = map->findChild<QCheckBox*>("CheckBoxM3");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    auto* picker = map->findChild<QComboBox*>("ComboBoxM3");
    picker->setCurrentIndex(3);
    emit picker->activated(3);
    QTest::mouseClick(map->findChild<QPushButton*>("BitBtnOk"), Qt::LeftButton);
  });
  // Triggering the menu item opens the editor in selection mode and blocks until the step closes
  // it.
  item->trigger();
  EXPECT_EQ(caption, "Select Majors");
  EXPECT_FALSE(m.form->mapEditor()->PreviewMode());
  // The choice is appended to the text, each tag followed by a semicolon.
  EXPECT_EQ(text->text(), "AAA;BBB;CCC;");
  EXPECT_EQ(m.session.GenSettings.SpecifiedMajors, "AAA;BBB;CCC;");
  // The text's change rule ran: the map's choice is dropped, the run matches
  // the tags again.
  EXPECT_TRUE(m.session.world.MajorSet.none());

  // Cancel changes nothing; a click into the text reloads the slots.
  m.WhenMapOpens([](FormMap* map) { QTest::mouseClick(map->findChild<QPushButton*>("BitBtnCancel"), Qt::LeftButton); });
  QTest::mouseClick(button, Qt::LeftButton);
  // Cancel leaves the text as it was.
  EXPECT_EQ(text->text(), "AAA;BBB;CCC;");
  // The text is changed to "CCC" and then clicked, which makes the next showing reload its slots
  // from it: slot 1 holds Calmar and slot 2 is off.
  text->setText("CCC");
  QTest::mouseClick(text, Qt::LeftButton);
  bool reloaded = false;
  m.WhenMapOpens([&reloaded](FormMap* map) {
    reloaded = map->Slots()[1].nation == 3 && !map->Slots()[2].enabled;
    map->done(FormMap::ResultCancel);
  });
  item->trigger();
  EXPECT_TRUE(reloaded);
}

TEST(MapEditorFromMainWindow, ThePreviewOfARunKeepsItsEditsOrAbortsTheRun) {
  struct Case {
    bool abort;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    MainWindow m;
    // EditorEnabled shows the preview during a run, and GeneratorMode 0 allows painting, unlike
    // mode 2.
    m.session.GenSettings.EditorEnabled = true;
    m.session.GenSettings.GeneratorMode = 0;
    int painted = -1;
    QString caption;
    bool preview = false;
    m.WhenMapOpens([&](FormMap* map) {
      caption = map->windowTitle();
      preview = map->PreviewMode();
      TProvince& p = m.session.world.Provinces[2];
      // The terrain value after the current one, wrapping at 5: terrain 2 gives 3. kPanels is
      // ordered by terrain value, so kPanels[painted] is that terrain's legend entry; Panel7,
      // Desert, is 3 and Panel5, Marsh, is 4.
      painted = (p.Terrain + 1) % 5;
      static constexpr const char* kPanels[] = {"Panel9", "Panel8", "Panel6", "Panel7", "Panel5"};
      QTest::mouseClick(map->findChild<QWidget*>(kPanels[painted]), Qt::LeftButton);
      // Scrolls so province 2's pixel sits 100 pixels inside the top left corner of the area.
      map->ScrollTo({ImagePixel(p).x - 100, ImagePixel(p).y - 100});
      const MapPixel at = ImagePixel(p);
      // Widget points are used as image pixels, which match at the opening zoom of 100 %.
      QTest::mouseClick(map->Image(), Qt::LeftButton, {}, QPoint(at.x, at.y));
      // The closing question of a run that goes on.
      QTimer::singleShot(0, [] {
        const bool asked =
            QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
        if (!asked) return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Cancel)->click();
      });
      QTest::mouseClick(map->findChild<QPushButton*>(c.abort ? "BitBtnAbort" : "BitBtnClose"), Qt::LeftButton);
    });
    m.form->Run();
    EXPECT_EQ(caption, "Map Editor / Scenario Preview");
    EXPECT_TRUE(preview);
    ASSERT_GE(painted, 0);
    const std::string table = m.folder.Read("DB/Province.csv");
    // An abort writes nothing, so the table keeps the content the folder was made with.
    if (c.abort) {
      EXPECT_EQ(table, "original Province.csv\r\n");
      continue;
    }
    const std::vector<std::string> lines = testing::SplitCrLf(table);
    // Province 2's line starts with its id and a semicolon.
    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("2;", 0) == 0; });
    ASSERT_NE(line, lines.end());
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Splits on ';'. A last field with no ';' after it is not kept, which does not affect field
    // 11.
    for (std::size_t end; (end = line->find(';', start)) != std::string::npos; start = end + 1) {
      fields.push_back(line->substr(start, end - start));
    }
    ASSERT_GT(fields.size(), 11u);
    // Field 11 holds the terrain written for province 2, which must be the painted value.
    EXPECT_EQ(fields[11], std::to_string(painted)) << *line;
  }
}


// Rolling again from the preview of a run on the demo world: the seed of each
// world shown, and the files committed for the one accepted.
TEST(MapEditorFromMainWindow, RollingAgainAndGoingBackCommitsTheWorldShown) {
  TempDir dir("tarvex-rollwindow");
  const fs::path game = dir.path() / "game";
  fs::copy(TARVEX_DEMO_DIR, game, fs::copy_options::recursive);
  fs::create_directories(game / "Backup");
  // A backed-up Goods.csv, so the run does not ask for a backup.
  fs::copy_file(game / "DB" / "Goods.csv", game / "Backup" / "Goods.csv");
  ui::QtUserInterface boxes;
  Session session(boxes);
  session.GameDir = game;
  // Mode 0 with the editor enabled, so each run shows a preview that can roll again.
  session.OverrideSetting("GeneratorMode", "0");
  session.OverrideSetting("EditorEnabled", "1");
  ASSERT_TRUE(LoadSettings(session, true));
  ui::FormGener form(session);
  form.ShowSettings();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  // What each showing of the preview shows, then the button pressed in it.
  struct Showing {
    QString seedText;
    bool seedShown = false;
    bool previousEnabled = false;
    bool buttonsInside = false;
  };
  // Three rolls give worlds 1, 2 and 3 after the first world 0. Two Previous presses go back to 2
  // and 1, and Close accepts world 1.
  const std::vector<const char*> presses = {"BitBtnRollAgain", "BitBtnRollAgain", "BitBtnRollAgain",
                                            "BitBtnPrevious",  "BitBtnPrevious",  "BitBtnClose"};
  std::vector<Showing> showings;
  bool asked = false;
  // A timer polls every 5 ms while Run blocks. It answers the closing question and, for each
  // showing of the preview, records it and presses the next button.
  QTimer driver;
  FormMap* map = form.mapEditor();
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // The closing question: go on, the world stays written.
      asked = true;
      box->button(QMessageBox::Cancel)->click();
      return;
    }
    // Ticks with no preview shown, or after the last press, do nothing. Each press closes its
    // showing, so the next tick that finds the map visible sees the next world.
    if (!map->isVisible() || showings.size() >= presses.size()) return;
    auto* seed = map->findChild<QLabel*>("LabelPreviewSeed");
    // buttonsInside starts true and is cleared by any control found cut or outside.
    Showing shown{seed->text(), seed->isVisible(), map->findChild<QPushButton*>("BitBtnPrevious")->isEnabled(), true};
    // Each inside the window and its panel; the roll panel's at their full
    // width ("&OK" and "&Abort" share the fixed button column, as ever).
    for (const char* name : {"LabelPreviewSeed", "BitBtnRollAgain", "BitBtnPrevious", "BitBtnClose", "BitBtnAbort"}) {
      auto* widget = map->findChild<QWidget*>(name);
      const QRect inMap(widget->mapTo(map, QPoint(0, 0)), widget->size());
      // Only the roll panel's controls must be as wide as their size hint; the others need only
      // lie inside.
      const bool whole = widget->parentWidget()->objectName() != "PanelRoll" ||
                         widget->width() >= widget->sizeHint().width();
      const bool inside = widget->isVisible() && map->rect().contains(inMap) &&
                          widget->parentWidget()->rect().contains(widget->geometry()) && whole;
      if (!inside) ADD_FAILURE() << name << " is cut or outside the window";
      shown.buttonsInside = shown.buttonsInside && inside;
    }
    showings.push_back(shown);
    // showings.size() - 1 is the index of this showing, so each showing gets its own press, in
    // order.
    QTest::mouseClick(map->findChild<QPushButton*>(presses[showings.size() - 1]), Qt::LeftButton);
  });
  driver.start(5);
  form.Run();
  driver.stop();
  ASSERT_EQ(showings.size(), presses.size());
  EXPECT_TRUE(asked);

  // The seeds in the order rolled: worlds 0, 1, 2, 3, then back to 2 and 1.
  std::vector<QString> seeds;
  for (const Showing& s : showings) {
    // Seeds in order of first sight, four distinct ones for worlds 0 to 3.
    if (std::find(seeds.begin(), seeds.end(), s.seedText) == seeds.end()) seeds.push_back(s.seedText);
  }
  ASSERT_EQ(seeds.size(), 4u);
  const std::size_t expected[] = {0, 1, 2, 3, 2, 1};
  for (std::size_t i = 0; i < showings.size(); ++i) {
    EXPECT_EQ(showings[i].seedText, seeds[expected[i]]) << i;
    EXPECT_TRUE(showings[i].seedText.startsWith("Seed: ")) << i;
    EXPECT_TRUE(showings[i].seedShown) << i;
    // Previous is enabled for every world after the first.
    EXPECT_EQ(showings[i].previousEnabled, expected[i] > 0) << i;
    EXPECT_TRUE(showings[i].buttonsInside) << i;
  }
  // The last showing, accepted with Close, is world 1.
  const QString accepted = seeds[1];
  EXPECT_EQ(form.findChild<QLabel*>("LabelSeed")->text(), accepted) << "the main window names the world written";
  bool number = false;
  // mid(6) drops "Seed: ", six characters, leaving the number.
  const std::uint32_t seed = accepted.mid(6).toUInt(&number);
  ASSERT_TRUE(number) << accepted.toStdString();

  // A run from the command line with that seed and the same settings, in a
  // copy of the demo folder as it was.
  const fs::path other = dir.path() / "batch";
  fs::copy(TARVEX_DEMO_DIR, other, fs::copy_options::recursive);
  testing::RecordingUi recorder;
  Session batch(recorder);
  batch.GameDir = other;
  // The batch run generates from the accepted world's seed.
  batch.FixedSeed = seed;
  ASSERT_TRUE(LoadSettings(batch, true));
  // The window session's generation settings are copied over the loaded ones before the second
  // load.
  batch.GenSettings = session.GenSettings;
  ASSERT_TRUE(LoadSettings(batch, false));
  const RunReport run = RunGeneration(batch);
  ASSERT_EQ(run.end, RunEnd::Quit);
  ASSERT_FALSE(run.files.empty());
  // run.files names the files the batch run wrote. Each must be byte for byte the same in the game
  // folder as in the batch folder.
  for (std::string fragment : run.files) {
    // Backslashes become '/' and the first character is dropped before the path is joined to each
    // folder.
    std::replace(fragment.begin(), fragment.end(), '\\', '/');
    EXPECT_TRUE(testing::ReadBytes(game / fragment.substr(1)) == testing::ReadBytes(other / fragment.substr(1)))
        << fragment << " differs from a run of seed " << seed;
  }
}

}  // namespace
}  // namespace tarvex
