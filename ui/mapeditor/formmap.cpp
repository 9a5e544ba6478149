/*
 * Runs a modal dialog over the world's map, both to preview a generated world and to select
 * majors. The map image and the minimap draw from one canvas. Floating bars over the map area
 * carry views, undo, zoom and export, province information, the minimap and the preview's roll
 * buttons, and a strip below holds the legends or nation list and the closing buttons. ShowPreview
 * and SelectMajors set the mode and run exec, and each showing the program makes runs Prepare to
 * ready the canvas, document, undo history and bars. Provinces an edit changes arrive through
 * documentSignals_ and are redrawn, and the bars are placed again at every resize.
 */
#include "formmap.h"

#include <algorithm>
#include <cmath>

#include <QFileDialog>
#include <QGridLayout>
#include <QMouseEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/gametext.h"
#include "mapcolours.h"

namespace tarvex::ui {
namespace {

constexpr int kButton = 22;     // a tool bar button's side
constexpr int kBarMargin = 2;   // around the buttons of a floating bar
constexpr int kInfoWidth = 114;
constexpr int kInfoHeight = 147;
constexpr int kInfoTuckedHeight = 26;
// The minimap with a margin on each side and a button column to its right: 2 + width + 2 + 22 + 2,
// so the box is 28 pixels wider than the minimap.
constexpr int kMinimapBoxWidth = kBarMargin + kMinimapWidth + kBarMargin + kButton + kBarMargin;
constexpr int kMinimapBoxHeight = kBarMargin + kMinimapHeight + kBarMargin;
constexpr int kStripHeight = 49;
constexpr int kButtonColumn = 141;
constexpr int kMajorsColumn = 140;
// The shown view bar's top-left corner; its y is also the top of the shown info box.
constexpr QPoint kViewBarShown{8, 8};
// The top of a tucked view bar and a tucked info box.
constexpr int kTuckedTop = 2;
constexpr int kInfoShownRight = 122;  // the info box's left, from the area's right edge
constexpr int kInfoTuckedRight = 34;
constexpr int kMinimapShownBottom = 93;  // the minimap box's top, from the area's bottom edge
constexpr int kMinimapTuckedBottom = 24;
constexpr int kMinimapShownLeft = 9;
// The image pixel scrolled to when a world is shown, unless the world before it was left by a roll
// and kept its place.
constexpr QPoint kFirstScroll{1000, 50};
constexpr int kRollPanelMargin = 8;  // from the map area's right and bottom edges

// A view button shows four colours of its view.
QIcon ViewIcon(const std::array<std::uint32_t, 4>& colours) {
  QPixmap pixmap(16, 16);
  QPainter painter(&pixmap);
  for (std::size_t i = 0; i < 4; ++i) {
    // Colour i fills the 8 by 8 quadrant at column i % 2 and row i / 2: 0 top-left, 1 top-right, 2
    // bottom-left, 3 bottom-right.
    painter.fillRect(static_cast<int>(i % 2) * 8, static_cast<int>(i / 2) * 8, 8, 8, Rgb(colours[i]));
  }
  painter.setPen(Qt::black);
  // The four quadrants cover the whole pixmap, and the black outline is drawn over their outer
  // edge.
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

// The view buttons in the order of the views.
struct ViewButtonTable {
  const char* name;
  const char* hint;
  std::array<std::uint32_t, 4> colours;
};
// Indexed by the MapView value: button v shows view v, so the entries must follow the order of the
// views.
constexpr std::array<ViewButtonTable, kMapViewCount> kViewButtons = {{
    {"SpeedButtonTerrain", "Press to show terrain map",
     {kTerrainLegend[0].rgb, kTerrainLegend[1].rgb, kTerrainLegend[2].rgb, kTerrainLegend[3].rgb}},
    {"SpeedButtonClimate", "Press to show climate map",
     {kClimateLegend[0].rgb, kClimateLegend[3].rgb, kClimateLegend[6].rgb, kClimateLegend[7].rgb}},
    {"SpeedButtonGoods", "Press to show trade goods map",
     {kGoodsLegend[0].rgb, kGoodsLegend[4].rgb, kGoodsLegend[5].rgb, kGoodsLegend[7].rgb}},
    {"SpeedButtonReligion", "Press to show religion map",
     {kReligionLegend[0].rgb, kReligionLegend[1].rgb, kReligionLegend[2].rgb, kReligionLegend[5].rgb}},
    {"SpeedButtonNations", "Press to show political map",
     {NationColour(1), NationColour(2), NationColour(3), NationColour(4)}},
}};

// A curved arrow for undo (pointing left) or redo (mirrored), for desktops
// without an icon theme: never the plain arrows of the hide and show buttons.
QIcon CurvedArrowIcon(bool redo) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (redo) {
    // Mirrors about the pixmap's vertical centre, x becoming 16 - x, so the same drawing points
    // right.
    painter.translate(16, 0);
    painter.scale(-1, 1);
  }
  painter.setPen(QPen(QColor(0x20, 0x40, 0x80), 2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: the arc starts at the top, 90 degrees, and runs 250
  // degrees clockwise because the span is negative.
  painter.drawArc(QRectF(3, 4, 10, 9), 90 * 16, -250 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0x40, 0x80));
  // A filled triangle at the arc's upper end, pointing left.
  const QPointF head[] = {{1, 5}, {7, 1}, {7, 9}};
  painter.drawPolygon(head, 3);
  return QIcon(pixmap);
}

QIcon ThemeIcon(const char* name, const QIcon& fallback) {
  // The desktop theme's icon of that name, or the fallback when the theme has none.
  return QIcon::fromTheme(QString::fromUtf8(name), fallback);
}

// The plain arrow of view-only mode.
QIcon ArrowIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  const QPointF arrow[] = {{3, 1}, {3, 13}, {6, 10}, {8.5, 15}, {10.5, 14}, {8, 9}, {12, 9}};
  painter.drawPolygon(arrow, 7);
  return QIcon(pixmap);
}

QToolButton* BarButton(QWidget* bar, const char* name, const char* hint, int slot) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromUtf8(name));
  button->setToolTip(QString::fromUtf8(hint));
  button->setAutoRaise(true);
  // Buttons sit in one row of kButton-wide slots inside the bar's margin: slot 3 starts at x = 2 +
  // 3 * 22 = 68.
  button->setGeometry(kBarMargin + slot * kButton, kBarMargin, kButton, kButton);
  button->setIconSize(QSize(16, 16));
  return button;
}

QFrame* FloatingBar(QWidget* area, const char* name) {
  auto* bar = new QFrame(area);
  bar->setObjectName(QString::fromUtf8(name));
  bar->setFrameShape(QFrame::Panel);
  bar->setFrameShadow(QFrame::Raised);
  // Fills its own background so the map does not show through the bar; callers give it its
  // position and size.
  bar->setAutoFillBackground(true);
  return bar;
}

}  // namespace

FormMap::FormMap(Session& session, QWidget* parent) : QDialog(parent), session_(session), document_(session) {
  setObjectName("FormMap");
  setWindowTitle("Map Editor / Scenario Preview");
  setSizeGripEnabled(true);
  setModal(true);
  undo_ = new QUndoStack(this);
  documentSignals_ = new DocumentSignals(this);
  // The first try at the canvas; Prepare tries again at each showing while it is not ready.
  canvas_.Allocate();

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  mapArea_ = new QWidget(this);
  // The map area has no layout: eventFilter sizes the scroll area to it and places the floating
  // bars again at each resize.
  mapArea_->installEventFilter(this);
  scroll_ = new QScrollArea(mapArea_);
  scroll_->setObjectName("ScrollBoxMap");
  scroll_->setFrameShape(QFrame::NoFrame);
  // The image keeps its own size, so the scroll area scrolls over it instead of fitting it to the
  // viewport.
  scroll_->setWidgetResizable(false);
  // The image and the minimap draw from the same canvas, so one redraw of the canvas reaches both.
  image_ = new MapImage(canvas_, session_, scroll_);
  scroll_->setWidget(image_);
  grid->addWidget(mapArea_, 0, 0);

  majors_ = new MajorsBar(this);
  majors_->setFixedWidth(kMajorsColumn);
  grid->addWidget(majors_, 0, 1);
  grid->addWidget(BuildBottom(), 1, 0, 1, 2);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);

  // Created after the scroll area as children of the map area, so they lie over the map; each
  // placement raises its bar again.
  viewBar_ = BuildViewBar(mapArea_);
  infoBox_ = BuildInfoBox(mapArea_);
  minimapBox_ = BuildMinimapBox(mapArea_);
  rollPanel_ = BuildRollPanel(mapArea_);

  connect(image_, &MapImage::Pressed, this, &FormMap::MapPressed);
  connect(image_, &MapImage::Moved, this, &FormMap::MapMoved);
  connect(image_, &MapImage::Released, this, &FormMap::MapReleased);
  connect(image_, &MapImage::ZoomRequested, this, [this](int steps, QPoint at) {
    // The image reports the wheel's point in its own coordinates; mapped into the viewport, it
    // stays under the pointer through ZoomAround.
    ZoomStep(steps, image_->mapTo(scroll_->viewport(), at));
  });
  connect(minimap_, &MinimapImage::Clicked, this, &FormMap::MinimapClicked);
  // Every scroll, by bar, wheel or code, moves the minimap's frame.
  connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FormMap::PlaceMinimapFrame);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &FormMap::PlaceMinimapFrame);
  // Every change of the world an edit reports is redrawn from here.
  connect(documentSignals_, &DocumentSignals::ProvincesChanged, this, &FormMap::RedrawProvinces);
  ConnectSelection();
  BuildActions();

  resize(725, 520);
}

void FormMap::BuildActions() {
  // The stack's actions follow its canUndo and canRedo on their own.
  auto* undoAction = undo_->createUndoAction(this);
  undoAction->setShortcuts(QKeySequence::Undo);
  auto* redoAction = undo_->createRedoAction(this);
  // Redo answers both Ctrl+Y and Ctrl+Shift+Z, whatever the platform's standard binding.
  redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  auto* zoomIn = new QAction("Zoom in", this);
  zoomIn->setObjectName("ActionZoomIn");
  // Ctrl+= too: "+" needs Shift on many keyboards.
  QList<QKeySequence> zoomInKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
  zoomInKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  zoomIn->setShortcuts(zoomInKeys);
  connect(zoomIn, &QAction::triggered, this, [this] { ZoomStep(1); });
  auto* zoomOut = new QAction("Zoom out", this);
  zoomOut->setObjectName("ActionZoomOut");
  zoomOut->setShortcuts(QKeySequence::ZoomOut);
  connect(zoomOut, &QAction::triggered, this, [this] { ZoomStep(-1); });
  auto* zoomReset = new QAction("Zoom to 100 %", this);
  zoomReset->setObjectName("ActionZoomReset");
  zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(zoomReset, &QAction::triggered, this,
          [this] { ZoomAround(1.0, scroll_->viewport()->rect().center()); });
  // Added to the dialog so their shortcuts work anywhere in the window without a menu.
  addActions({undoAction, redoAction, zoomIn, zoomOut, zoomReset});
}

QWidget* FormMap::BuildViewBar(QWidget* area) {
  QFrame* bar = FloatingBar(area, "ControlBarMap");
  int slot = 0;
  for (int v = 0; v < kMapViewCount; ++v) {
    const ViewButtonTable& view = kViewButtons[static_cast<std::size_t>(v)];
    QToolButton* button = BarButton(bar, view.name, view.hint, slot++);
    button->setIcon(ViewIcon(view.colours));
    button->setCheckable(true);
    // Auto-exclusive checkable buttons under one parent act as a radio group: checking one clears
    // the others.
    button->setAutoExclusive(true);
    viewButtons_[static_cast<std::size_t>(v)] = button;
    // v is captured by value, so each button shows its own view.
    connect(button, &QToolButton::clicked, this, [this, v] { ShowView(static_cast<MapView>(v)); });
  }
  // The first view is checked while building; ShowView checks whichever view is shown later.
  viewButtons_[0]->setChecked(true);
  QToolButton* clear = BarButton(bar, "SpeedButtonClearCursor", "Press to set cursor to view-only mode .", slot++);
  clear->setIcon(ArrowIcon());
  connect(clear, &QToolButton::clicked, this, &FormMap::ClearCursor);

  QToolButton* undo = BarButton(bar, "SpeedButtonUndo", "Undo the last repaint of provinces (Ctrl+Z)", slot++);
  undo->setIcon(ThemeIcon("edit-undo", CurvedArrowIcon(false)));
  undo->setEnabled(false);
  connect(undo, &QToolButton::clicked, undo_, &QUndoStack::undo);
  connect(undo_, &QUndoStack::canUndoChanged, undo, &QToolButton::setEnabled);
  QToolButton* redo = BarButton(bar, "SpeedButtonRedo", "Redo the repaint undone last (Ctrl+Y)", slot++);
  redo->setIcon(ThemeIcon("edit-redo", CurvedArrowIcon(true)));
  redo->setEnabled(false);
  connect(redo, &QToolButton::clicked, undo_, &QUndoStack::redo);
  connect(undo_, &QUndoStack::canRedoChanged, redo, &QToolButton::setEnabled);
  QToolButton* zoomOut = BarButton(bar, "SpeedButtonZoomOut", "Zoom out (Ctrl+minus, also Ctrl+mouse wheel)", slot++);
  zoomOut->setIcon(ThemeIcon("zoom-out", QIcon()));
  // Without a theme icon the button shows a text sign instead.
  if (zoomOut->icon().isNull()) zoomOut->setText("-");
  connect(zoomOut, &QToolButton::clicked, this, [this] { ZoomStep(-1); });
  zoomLabel_ = new QLabel(bar);
  zoomLabel_->setObjectName("LabelZoom");
  zoomLabel_->setToolTip("Zoom level; Ctrl+0 goes back to 100 %");
  zoomLabel_->setAlignment(Qt::AlignCenter);
  // Sized for the text "400 %" plus 6 pixels and fixed, so the buttons after the label keep their
  // places.
  const int labelWidth = zoomLabel_->fontMetrics().horizontalAdvance("400 %") + 6;
  zoomLabel_->setGeometry(kBarMargin + slot * kButton, kBarMargin, labelWidth, kButton);
  QToolButton* zoomIn = BarButton(bar, "SpeedButtonZoomIn", "Zoom in (Ctrl+plus, also Ctrl+mouse wheel)", slot++);
  // Slots count only buttons, so every button after the label is moved right by the label's width.
  zoomIn->move(zoomIn->x() + labelWidth, zoomIn->y());
  zoomIn->setIcon(ThemeIcon("zoom-in", QIcon()));
  if (zoomIn->icon().isNull()) zoomIn->setText("+");
  connect(zoomIn, &QToolButton::clicked, this, [this] { ZoomStep(1); });
  QToolButton* save = BarButton(bar, "SpeedButtonExport", "Save the map as shown as a PNG picture", slot++);
  save->move(save->x() + labelWidth, save->y());
  save->setIcon(ThemeIcon("document-save", style()->standardIcon(QStyle::SP_DialogSaveButton)));
  connect(save, &QToolButton::clicked, this, &FormMap::ExportPicture);

  // Hide and show share the last slot without advancing it; only one of them is visible at a time.
  hide_ = BarButton(bar, "SpeedButtonHide", "Hide the tool bar", slot);
  hide_->move(hide_->x() + labelWidth, hide_->y());
  hide_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  show_ = BarButton(bar, "SpeedButtonShow", "Show the tool bar", slot);
  show_->move(show_->x() + labelWidth, show_->y());
  show_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  show_->hide();
  connect(hide_, &QToolButton::clicked, this, [this] { TuckViewBar(true); });
  connect(show_, &QToolButton::clicked, this, [this] { TuckViewBar(false); });
  // Margins plus slot + 1 buttons, the shared hide/show slot included, plus the label's width.
  bar->resize(kBarMargin + (slot + 1) * kButton + labelWidth + kBarMargin, kButton + 2 * kBarMargin);
  // Fills the label before any zoom has happened.
  ShowZoom();
  return bar;
}

QWidget* FormMap::BuildInfoBox(QWidget* area) {
  QFrame* box = FloatingBar(area, "ControlBarProvInfo");
  hideInfo_ = BarButton(box, "SpeedButtonHideInfo", "Hide the province information", 0);
  hideInfo_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  showInfo_ = BarButton(box, "SpeedButtonShowInfo", "Show the province information", 0);
  showInfo_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  showInfo_->hide();
  connect(hideInfo_, &QToolButton::clicked, this, [this] { TuckInfoBox(true); });
  connect(showInfo_, &QToolButton::clicked, this, [this] { TuckInfoBox(false); });

  QFont small = box->font();
  // A smaller font for the dense rows, never below 6 points: a 9-point font becomes 7.5.
  small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1.5));
  auto label = [box, &small](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), box);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(small);
    return l;
  };
  // The name beside the button, then one line each.
  infoPanel_ = new QWidget(box);
  infoPanel_->setObjectName("PanelProvInfo");
  auto* rows = new QGridLayout(infoPanel_);
  rows->setContentsMargins(3, 0, 3, 2);
  rows->setHorizontalSpacing(3);
  rows->setVerticalSpacing(0);
  const char* names[] = {"LabelProvName", "LabelProvIdReligion", "LabelProvCoast", "LabelProvTerrain",
                         "LabelProvClimate",  "LabelProvManpower",  "LabelProvIncome", "LabelProvColon",
                         "LabelProvTrade",    "LabelProvTolerance", "LabelProvNatives", "LabelProvOwner"};
  // names holds one object name for each of the 12 info values; value 0 is the province name.
  for (std::size_t i = 0; i < 12; ++i) infoValues_[i] = label(names[i], "");
  QFont bold = small;
  bold.setBold(true);
  infoValues_[0]->setFont(bold);
  infoValues_[0]->setParent(box);
  // Kept out of the rows layout and placed by hand on the box's top row, right of the hide/show
  // button: x = 2 + 22 + 2 = 26, width 114 - 22 - 8 = 84.
  infoValues_[0]->setGeometry(kBarMargin + kButton + 2, kBarMargin, kInfoWidth - kButton - 8, kButton);
  // Rows 0 to 2 and 7 span all four columns; rows 3 to 6 pair captions with values.
  rows->addWidget(infoValues_[1], 0, 0, 1, 4);
  rows->addWidget(infoValues_[2], 1, 0, 1, 4);
  rows->addWidget(infoValues_[3], 2, 0, 1, 4);
  rows->addWidget(label("LabelClim", "Clim:"), 3, 0);
  rows->addWidget(infoValues_[4], 3, 1, 1, 3);
  rows->addWidget(label("LabelMan", "Man:"), 4, 0);
  rows->addWidget(infoValues_[5], 4, 1);
  rows->addWidget(label("LabelInc", "Inc:"), 4, 2);
  rows->addWidget(infoValues_[6], 4, 3);
  rows->addWidget(label("LabelCol", "Col:"), 5, 0);
  rows->addWidget(infoValues_[7], 5, 1);
  rows->addWidget(label("LabelTrad", "Trad:"), 5, 2);
  rows->addWidget(infoValues_[8], 5, 3);
  rows->addWidget(label("LabelAgr", "Agr:"), 6, 0);
  rows->addWidget(infoValues_[9], 6, 1);
  rows->addWidget(label("LabelNat", "Nat:"), 6, 2);
  rows->addWidget(infoValues_[10], 6, 3);
  rows->addWidget(infoValues_[11], 7, 0, 1, 4);
  rows->setColumnStretch(1, 1);
  rows->setColumnStretch(3, 1);
  // The empty row 8 takes the spare height, so the rows stay packed at the top.
  rows->setRowStretch(8, 1);
  // The panel starts under the button row, at y = 2 + 22 + 1 = 25, and is 147 - 22 - 4 - 2 = 119
  // high.
  infoPanel_->setGeometry(0, kBarMargin + kButton + 1, kInfoWidth, kInfoHeight - kButton - 4 - kBarMargin);
  box->resize(kInfoWidth, kInfoHeight);
  return box;
}

QWidget* FormMap::BuildMinimapBox(QWidget* area) {
  QFrame* box = FloatingBar(area, "ControlBarMiniMap");
  minimap_ = new MinimapImage(canvas_, box);
  minimap_->move(kBarMargin, kBarMargin);
  // The buttons right of the minimap, at the box's top.
  hideMinimap_ = BarButton(box, "SpeedButtonHideMiniMap", "Hide the minimap", 0);
  showMinimap_ = BarButton(box, "SpeedButtonShowMiniMap", "Show the minimap", 0);
  // Both buttons share the spot right of the minimap, at x = 2 + minimap width + 2; only one of
  // them is visible.
  for (QToolButton* button : {hideMinimap_, showMinimap_}) button->move(kBarMargin + kMinimapWidth + kBarMargin, kBarMargin);
  hideMinimap_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  showMinimap_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  showMinimap_->hide();
  connect(hideMinimap_, &QToolButton::clicked, this, [this] { TuckMinimap(true); });
  connect(showMinimap_, &QToolButton::clicked, this, [this] { TuckMinimap(false); });
  box->resize(kMinimapBoxWidth, kMinimapBoxHeight);
  return box;
}

QWidget* FormMap::BuildBottom() {
  auto* strip = new QWidget(this);
  strip->setFixedHeight(kStripHeight);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(0);

  // The legends, and in their place in "Generate scenario only" a note.
  auto* legendArea = new QWidget(strip);
  auto* legendColumn = new QVBoxLayout(legendArea);
  legendColumn->setContentsMargins(0, 0, 0, 0);
  legendColumn->setSpacing(1);
  originalMapNote_ = new QLabel("This mode keeps the original map: provinces cannot be repainted here.", legendArea);
  originalMapNote_->setObjectName("LabelOriginalMap");
  originalMapNote_->setToolTip(
      "\"Generate scenario only / restore orig. map\" writes the backed-up province table, so repainting is off.");
  // Shown by Prepare only when the document keeps the original map.
  originalMapNote_->hide();
  legendColumn->addWidget(originalMapNote_);
  auto* legendRow = new QHBoxLayout;
  legendRow->setContentsMargins(0, 0, 0, 0);
  legendColumn->addLayout(legendRow, 1);
  // One legend bar per entry of kLegendBars, all hidden until ShowView shows the one for its view.
  for (std::size_t i = 0; i < kLegendBars.size(); ++i) {
    legends_[i] = new LegendBar(kLegendBars[i], legendArea);
    legendRow->addWidget(legends_[i], 1);
    legends_[i]->hide();
    connect(legends_[i], &LegendBar::Picked, this, &FormMap::PickLegend);
  }
  nationList_ = new NationList(session_, legendArea);
  nationList_->hide();
  connect(nationList_, &NationList::NationClicked, this, &FormMap::NationListClicked);
  legendRow->addWidget(nationList_, 1);
  row->addWidget(legendArea, 1);

  auto* buttons = new QWidget(strip);
  buttons->setFixedWidth(kButtonColumn);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(4, 0, 2, 0);
  buttonRow->setSpacing(4);
  auto button = [this, buttons, buttonRow](const char* name, const char* caption, const char* hint,
                                           QStyle::StandardPixmap icon) {
    auto* b = new QPushButton(QString::fromUtf8(caption), buttons);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(QString::fromUtf8(hint));
    b->setIcon(style()->standardIcon(icon));
    // Not auto-default, so none of these buttons becomes the dialog's default button for Enter.
    b->setAutoDefault(false);
    buttonRow->addWidget(b);
    return b;
  };
  // close_ and abort_ serve the preview, ok_ and cancel_ the majors selection; Prepare shows only
  // one pair.
  close_ = button("BitBtnClose", "&OK", "Accept changes and continue generation", QStyle::SP_DialogOkButton);
  abort_ = button("BitBtnAbort", "&Abort",
                  "Press to abort generation. Closing the window or pressing Escape aborts it too; no game file is changed.",
                  QStyle::SP_DialogCancelButton);
  ok_ = button("BitBtnOk", "OK", "Close and accept changes", QStyle::SP_DialogOkButton);
  cancel_ = button("BitBtnCancel", "Cancel", "Close and discard changes", QStyle::SP_DialogCancelButton);
  connect(close_, &QPushButton::clicked, this, [this] { done(ResultOk); });
  connect(abort_, &QPushButton::clicked, this, [this] { done(ResultAbort); });
  connect(ok_, &QPushButton::clicked, this, &FormMap::SelectionOk);
  connect(cancel_, &QPushButton::clicked, this, [this] { done(ResultCancel); });
  row->addWidget(buttons);
  return strip;
}

// A floating bar over the map's bottom right corner, so that the window keeps
// its layout and size in the preview.
QWidget* FormMap::BuildRollPanel(QWidget* area) {
  QFrame* panel = FloatingBar(area, "PanelRoll");
  auto* rows = new QHBoxLayout(panel);
  rows->setContentsMargins(6, kBarMargin, kBarMargin, kBarMargin);
  rows->setSpacing(4);
  seed_ = new QLabel(panel);
  seed_->setObjectName("LabelPreviewSeed");
  seed_->setToolTip("The seed of the world shown: give it in General settings to make the same world again.");
  // The seed can be selected with the mouse and copied.
  seed_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rows->addWidget(seed_);
  auto button = [this, panel, rows](const char* name, const char* caption, const char* hint, const char* icon,
                                    QStyle::StandardPixmap fallback, int result) {
    auto* b = new QPushButton(QString::fromUtf8(caption), panel);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(QString::fromUtf8(hint));
    b->setIcon(ThemeIcon(icon, style()->standardIcon(fallback)));
    b->setAutoDefault(false);
    rows->addWidget(b);
    // Each button ends exec with its own result code, which ShowPreview turns into its answer.
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    return b;
  };
  rollAgain_ = button("BitBtnRollAgain", "&Roll again",
                      "Discard this world and generate a new one with the same settings and a new seed; nothing is "
                      "written. The provinces repainted on this world are discarded with it.",
                      "view-refresh", QStyle::SP_BrowserReload, ResultRollAgain);
  previous_ = button("BitBtnPrevious", "&Previous",
                     "Go back to the world rolled before this one, generated again from its seed. The "
                     "provinces repainted on this world are discarded, and those of the earlier one were not kept.",
                     "go-previous", QStyle::SP_ArrowBack, ResultPrevious);
  return panel;
}

PreviewAnswer FormMap::ShowPreview(const PreviewWorld& world) {
  setWindowTitle("Map Editor / Scenario Preview");
  // The mode and world are set before exec, since the showEvent that exec triggers runs Prepare
  // with them.
  SetPreviewMode(true);
  world_ = world;
  const int result = exec();
  // Only a roll keeps the scroll position, in image pixels, so that the next world opens on the
  // same spot; Prepare uses it once.
  if (result == ResultRollAgain || result == ResultPrevious) keptScroll_ = ScrollPosition();
  switch (result) {
    case ResultOk: return PreviewAnswer::Ok;
    case ResultRollAgain: return PreviewAnswer::RollAgain;
    case ResultPrevious: return PreviewAnswer::Previous;
    // Any other result, such as ResultAbort from reject or from the abort button, stops the run.
    default: return PreviewAnswer::Abort;
  }
}

bool FormMap::SelectMajors() {
  setWindowTitle("Select Majors");
  SetPreviewMode(false);
  // True only when the dialog ended with ResultOk.
  return exec() == ResultOk;
}

void FormMap::reject() {
  // Leaving the preview by the title bar or Escape must not pass for "&OK":
  // the run stops as with "&Abort".
  if (previewMode_) {
    done(ResultAbort);
    return;
  }
  QDialog::reject();
}

void FormMap::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as a minimised window being restored; only
  // a show made by the program prepares the map again.
  if (event->spontaneous()) return;
  if (!shownBefore_) {
    shownBefore_ = true;
    // Centred on its screen the first time only; later showings stay where the user moved the
    // dialog.
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
  }
  Prepare();
}

void FormMap::Prepare() {
  // Hidden while the view and scroll position are rebuilt, then shown again at the end.
  image_->hide();
  if (!canvas_.IsReady()) {
    if (canvas_.Allocate()) {
      // A fresh canvas holds none of the earlier drawing, so the pickers, adjacency and nation
      // list below are made again.
      nationListsReady_ = false;
    } else if (!allocationReported_) {
      // The memory error is shown once for the dialog, not at every showing.
      allocationReported_ = true;
      ShowError(session_.ui, "Not enough memory for the map picture: the map stays empty.");
    }
  }
  if (!nationListsReady_) {
    majors_->FillPickers(session_.world);
    canvas_.Clear();
    canvas_.DrawAdjacency(session_);
    nationList_->Fill();
    nationListsReady_ = true;
  }
  document_.Prepare(previewMode_, reloadMajors_);
  // A request to reload the majors is used by one Prepare only.
  reloadMajors_ = false;
  ShowSlots();
  for (QLabel* value : infoValues_) {
    if (value != nullptr) value->clear();
  }
  // A new world: the last showing's edits belong to another.
  undo_->clear();
  ShowSelection();
  image_->RingProvince(0);
  ClearCursor();
  // In the preview, close, abort and the roll panel are shown and the majors bar is disabled;
  // otherwise ok and cancel are shown instead.
  close_->setVisible(previewMode_);
  abort_->setVisible(previewMode_);
  rollPanel_->setVisible(previewMode_);
  seed_->setText(QString("Seed: %1").arg(world_.seed));
  PlaceRollPanel();
  previous_->setEnabled(world_.hasPrevious);
  ok_->setVisible(!previewMode_);
  cancel_->setVisible(!previewMode_);
  majors_->setEnabled(!previewMode_);
  // The legends can be picked from only when the document allows painting.
  for (LegendBar* bar : legends_) bar->setEnabled(document_.PaintingAllowed());
  originalMapNote_->setVisible(document_.KeepsOriginalMap());
  ShowView(view_);
  // Activates the layout first, so the map area has its final size before the bars are placed from
  // it and the scroll position is set.
  layout()->activate();
  PlaceBars();
  // Another world of the same preview is compared on the same spot.
  ScrollTo(keptScroll_.value_or(kFirstScroll));
  keptScroll_.reset();
  image_->show();
}

void FormMap::ShowView(MapView view) {
  ClearCursor();
  view_ = view;
  // Also checks the button when the view is chosen by code, as Prepare does.
  viewButtons_[static_cast<std::size_t>(view)]->setChecked(true);
  // Hide first: with the old and the new bar shown together for a moment the
  // strip's minimum width is both of theirs, and the window grows to it.
  for (LegendBar* bar : legends_) {
    if (bar->View() != view) bar->hide();
  }
  if (view != MapView::Nations) nationList_->hide();
  // Nations show the nation list, every other view its legend.
  for (LegendBar* bar : legends_) {
    if (bar->View() == view) bar->show();
  }
  if (view == MapView::Nations) nationList_->show();
  // The whole canvas is redrawn for the view; the image and the minimap repaint from it.
  canvas_.DrawView(session_, view);
  image_->SetView(view);
  image_->update();
  minimap_->update();
}

void FormMap::RedrawProvinces(const std::vector<int>& ids) {
  for (const int id : ids) {
    canvas_.DrawProvince(session_, view_, id);
    // Repaints only the province's rectangle, grown by one pixel on each side, instead of the
    // whole image.
    image_->update(image_->ProvinceRect(id).adjusted(-1, -1, 1, 1));
  }
  minimap_->update();
}

QSize FormMap::AreaSize() const { return scroll_->viewport()->size(); }

MapSize FormMap::AreaMapSize() const { return {AreaSize().width(), AreaSize().height()}; }

QPoint FormMap::ScrollPosition() const {
  // The scroll bars' values are pixels of the zoomed widget; the geometry turns them into image
  // pixels, so the position holds across zoom levels.
  const MapPixel at =
      image_->Geometry().ToImage({scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()});
  return {at.x, at.y};
}

void FormMap::ScrollTo(QPoint imagePixel) {
  const QPoint at = image_->WidgetPoint(imagePixel);
  scroll_->horizontalScrollBar()->setValue(at.x());
  scroll_->verticalScrollBar()->setValue(at.y());
  // The scroll bars signal only when their value changes, so the frame is placed here as well.
  PlaceMinimapFrame();
}

void FormMap::CentreOn(QPoint imagePixel) {
  const MapPixel scroll = image_->Geometry().CentredScroll({imagePixel.x(), imagePixel.y()}, AreaMapSize());
  ScrollTo({scroll.x, scroll.y});
}

void FormMap::PlaceMinimapFrame() {
  const QPoint at = ScrollPosition();
  minimap_->PlaceFrame(image_->Geometry().MinimapFrame({at.x(), at.y()}, AreaMapSize()));
}

void FormMap::ZoomAround(double zoom, QPoint viewportPoint) {
  const double old = Zoom();
  // The image pixel under the viewport point is scroll plus point, divided by the old zoom: scroll
  // 300 and point 100 at zoom 2 give pixel 200.
  const QPointF under((scroll_->horizontalScrollBar()->value() + viewportPoint.x()) / old,
                      (scroll_->verticalScrollBar()->value() + viewportPoint.y()) / old);
  image_->SetZoom(zoom);
  // Reads back the zoom the image now has instead of the value asked for.
  zoom = Zoom();
  // Scrolls that pixel back under the same point: at zoom 3 pixel 200 lies at 600, so scroll 500
  // keeps it at 100.
  scroll_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(under.x() * zoom - viewportPoint.x())));
  scroll_->verticalScrollBar()->setValue(static_cast<int>(std::lround(under.y() * zoom - viewportPoint.y())));
  PlaceMinimapFrame();
  ShowZoom();
}

void FormMap::ZoomStep(int steps, QPoint viewportPoint) {
  ZoomAround(image_->Geometry().SteppedZoom(steps), viewportPoint);
}

// Keyboard and button zoom keep the viewport's centre in place.
void FormMap::ZoomStep(int steps) { ZoomStep(steps, scroll_->viewport()->rect().center()); }

void FormMap::ShowZoom() { zoomLabel_->setText(QString("%1 %").arg(image_->Geometry().ZoomPercent())); }

void FormMap::ExportPicture() {
  // Nothing to save when the canvas could not be allocated.
  if (!canvas_.IsReady()) return;
  QString file;
  // A chooser set on the dialog replaces the file dialog.
  if (saveChooser_) {
    file = saveChooser_();
  } else {
    file = QFileDialog::getSaveFileName(this, "Save map picture", QString("%1.png").arg(MapViewName(view_)),
                                        "PNG pictures (*.png)");
  }
  // An empty name means no file was chosen.
  if (file.isEmpty()) return;
  // Writes the canvas's picture as PNG; a failure is reported with the file name.
  if (!canvas_.map().save(file, "PNG")) ShowError(session_.ui, "Cannot write the picture " + ToGameText(file));
}

void FormMap::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The bars are placed again on the dialog's resize as well as on the map area's.
  PlaceBars();
}

bool FormMap::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mapArea_ && event->type() == QEvent::Resize) {
    // The scroll area is sized by hand to fill the map area, then the bars and the minimap frame
    // follow the new size.
    scroll_->setGeometry(mapArea_->rect());
    PlaceBars();
    PlaceMinimapFrame();
  }
  return QDialog::eventFilter(watched, event);
}

// Where the floating bars lie follows the map area's size.
void FormMap::PlaceBars() {
  // Applying each stored tucked state again computes the positions from the current area size.
  TuckViewBar(viewBarTucked_);
  TuckInfoBox(infoTucked_);
  TuckMinimap(minimapTucked_);
  PlaceRollPanel();
}

void FormMap::PlaceRollPanel() {
  if (rollPanel_ == nullptr) return;  // a resize while the window is built
  rollPanel_->resize(rollPanel_->sizeHint());
  const QSize area = AreaSize();
  // The bottom-right corner, 8 pixels in from both edges of the viewport.
  rollPanel_->move(area.width() - rollPanel_->width() - kRollPanelMargin,
                   area.height() - rollPanel_->height() - kRollPanelMargin);
  // Raised over the map image and the bars that were placed before it.
  rollPanel_->raise();
}

void FormMap::TuckViewBar(bool tucked) {
  viewBarTucked_ = tucked;
  // Tucked away, only the show button stays in sight.
  viewBar_->move(tucked ? QPoint(kBarMargin - show_->x(), kTuckedTop) : kViewBarShown);
  hide_->setVisible(!tucked);
  show_->setVisible(tucked);
  viewBar_->raise();
}

void FormMap::TuckInfoBox(bool tucked) {
  infoTucked_ = tucked;
  const int width = AreaSize().width();
  // When tucked, the box's left edge is 34 pixels from the right edge, so only its button and
  // margins show, 26 pixels high; when shown, it is 122 from the right, leaving 8 pixels past its
  // 114-pixel width, at the view bar's top.
  infoBox_->setGeometry(tucked ? QRect(width - kInfoTuckedRight, kTuckedTop, kInfoWidth, kInfoTuckedHeight)
                               : QRect(width - kInfoShownRight, kViewBarShown.y(), kInfoWidth, kInfoHeight));
  infoPanel_->setVisible(!tucked);
  // The name label lies outside the panel, so it is hidden along with it.
  infoValues_[0]->setVisible(!tucked);
  hideInfo_->setVisible(!tucked);
  showInfo_->setVisible(tucked);
  infoBox_->raise();
}

void FormMap::TuckMinimap(bool tucked) {
  minimapTucked_ = tucked;
  const int height = AreaSize().height();
  // When tucked, the box moves left until its show button is at kBarMargin and sits 24 pixels
  // above the bottom; when shown, its top is 93 pixels above the bottom and 9 from the left.
  minimapBox_->move(tucked ? QPoint(kBarMargin - showMinimap_->x(), height - kMinimapTuckedBottom)
                           : QPoint(kMinimapShownLeft, height - kMinimapShownBottom));
  hideMinimap_->setVisible(!tucked);
  showMinimap_->setVisible(tucked);
  minimapBox_->raise();
}

}  // namespace tarvex::ui
