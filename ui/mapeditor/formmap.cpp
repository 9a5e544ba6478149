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

#include "gametext.h"

namespace tarvex::ui {
namespace {

constexpr int kButton = 22;     // a tool bar button's side
constexpr int kBarMargin = 2;   // around the buttons of a floating bar
constexpr int kInfoWidth = 114;
constexpr int kInfoHeight = 147;
constexpr int kInfoTuckedHeight = 26;
constexpr int kMinimapBoxWidth = kBarMargin + kMinimapWidth + kBarMargin + kButton + kBarMargin;
constexpr int kMinimapBoxHeight = kBarMargin + kMinimapHeight + kBarMargin;
constexpr int kStripHeight = 49;
constexpr int kButtonColumn = 141;
constexpr int kMajorsColumn = 140;
constexpr double kZoomSteps[] = {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

// A view button shows four colours of its view.
template <std::size_t N>
QIcon ViewIcon(const std::array<LegendEntry, N>& table, std::array<std::size_t, 4> items) {
  QPixmap pixmap(16, 16);
  QPainter painter(&pixmap);
  for (std::size_t i = 0; i < 4; ++i) {
    painter.fillRect(static_cast<int>(i % 2) * 8, static_cast<int>(i / 2) * 8, 8, 8, Rgb(table[items[i]].rgb));
  }
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

QIcon NationsIcon() {
  QPixmap pixmap(16, 16);
  QPainter painter(&pixmap);
  for (int i = 0; i < 4; ++i) painter.fillRect((i % 2) * 8, (i / 2) * 8, 8, 8, Rgb(NationColour(i + 1)));
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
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
  button->setGeometry(kBarMargin + slot * kButton, kBarMargin, kButton, kButton);
  button->setIconSize(QSize(16, 16));
  return button;
}

QFrame* FloatingBar(QWidget* area, const char* name) {
  auto* bar = new QFrame(area);
  bar->setObjectName(QString::fromUtf8(name));
  bar->setFrameShape(QFrame::Panel);
  bar->setFrameShadow(QFrame::Raised);
  bar->setAutoFillBackground(true);
  return bar;
}

}  // namespace

FormMap::FormMap(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FormMap");
  setWindowTitle("Map Editor / Scenario Preview");
  setSizeGripEnabled(true);
  setModal(true);
  undo_ = new QUndoStack(this);
  canvas_.Allocate();

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  mapArea_ = new QWidget(this);
  mapArea_->installEventFilter(this);
  scroll_ = new QScrollArea(mapArea_);
  scroll_->setObjectName("ScrollBoxMap");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  image_ = new MapImage(canvas_, session_, scroll_);
  scroll_->setWidget(image_);
  grid->addWidget(mapArea_, 0, 0);

  majors_ = new MajorsBar(this);
  majors_->setFixedWidth(kMajorsColumn);
  grid->addWidget(majors_, 0, 1);
  grid->addWidget(BuildBottom(), 1, 0, 1, 2);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);

  viewBar_ = BuildViewBar(mapArea_);
  infoBox_ = BuildInfoBox(mapArea_);
  minimapBox_ = BuildMinimapBox(mapArea_);

  connect(image_, &MapImage::Pressed, this, &FormMap::MapPressed);
  connect(image_, &MapImage::Moved, this, &FormMap::MapMoved);
  connect(image_, &MapImage::Released, this, &FormMap::MapReleased);
  connect(image_, &MapImage::ZoomRequested, this, [this](int steps, QPoint at) {
    ZoomStep(steps, image_->mapTo(scroll_->viewport(), at));
  });
  connect(minimap_, &MinimapImage::Clicked, this, &FormMap::MinimapClicked);
  connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FormMap::PlaceMinimapFrame);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &FormMap::PlaceMinimapFrame);
  ConnectSelection();

  auto* undoAction = undo_->createUndoAction(this);
  undoAction->setShortcuts(QKeySequence::Undo);
  auto* redoAction = undo_->createRedoAction(this);
  redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  addAction(undoAction);
  addAction(redoAction);

  resize(725, 520);
}

QWidget* FormMap::BuildViewBar(QWidget* area) {
  QFrame* bar = FloatingBar(area, "ControlBarMap");
  struct ViewButton {
    const char* name;
    const char* hint;
    QIcon icon;
  };
  const ViewButton views[kMapViewCount] = {
      {"SpeedButtonTerrain", "Press to show terrain map", ViewIcon(kTerrainLegend, {0, 1, 2, 3})},
      {"SpeedButtonClimate", "Press to show climate map", ViewIcon(kClimateLegend, {0, 3, 6, 7})},
      {"SpeedButtonGoods", "Press to show trade goods map", ViewIcon(kGoodsLegend, {0, 4, 5, 7})},
      {"SpeedButtonReligion", "Press to show religion map", ViewIcon(kReligionLegend, {0, 1, 2, 5})},
      {"SpeedButtonNations", "Press to show political map", NationsIcon()},
  };
  int slot = 0;
  for (int v = 0; v < kMapViewCount; ++v) {
    QToolButton* button = BarButton(bar, views[v].name, views[v].hint, slot++);
    button->setIcon(views[v].icon);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    viewButtons_[static_cast<std::size_t>(v)] = button;
    connect(button, &QToolButton::clicked, this, [this, v] { ShowView(static_cast<MapView>(v)); });
  }
  viewButtons_[0]->setChecked(true);
  QToolButton* clear = BarButton(bar, "SpeedButtonClearCursor", "Press to set cursor to view-only mode .", slot++);
  clear->setIcon(ArrowIcon());
  connect(clear, &QToolButton::clicked, this, &FormMap::ClearCursor);

  QToolButton* undo = BarButton(bar, "SpeedButtonUndo", "Undo the last repaint of provinces (Ctrl+Z)", slot++);
  undo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  undo->setEnabled(false);
  connect(undo, &QToolButton::clicked, undo_, &QUndoStack::undo);
  connect(undo_, &QUndoStack::canUndoChanged, undo, &QToolButton::setEnabled);
  QToolButton* redo = BarButton(bar, "SpeedButtonRedo", "Redo the repaint undone last (Ctrl+Y)", slot++);
  redo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  redo->setEnabled(false);
  connect(redo, &QToolButton::clicked, undo_, &QUndoStack::redo);
  connect(undo_, &QUndoStack::canRedoChanged, redo, &QToolButton::setEnabled);
  QToolButton* zoomOut = BarButton(bar, "SpeedButtonZoomOut", "Zoom out (also Ctrl+mouse wheel)", slot++);
  zoomOut->setText("-");
  connect(zoomOut, &QToolButton::clicked, this,
          [this] { ZoomStep(-1, scroll_->viewport()->rect().center()); });
  QToolButton* zoomIn = BarButton(bar, "SpeedButtonZoomIn", "Zoom in (also Ctrl+mouse wheel)", slot++);
  zoomIn->setText("+");
  connect(zoomIn, &QToolButton::clicked, this, [this] { ZoomStep(1, scroll_->viewport()->rect().center()); });
  QToolButton* save = BarButton(bar, "SpeedButtonExport", "Save the map as shown as a PNG picture", slot++);
  save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  connect(save, &QToolButton::clicked, this, &FormMap::ExportPicture);

  hide_ = BarButton(bar, "SpeedButtonHide", "Hide the tool bar", slot);
  hide_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  show_ = BarButton(bar, "SpeedButtonShow", "Show the tool bar", slot);
  show_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  show_->hide();
  connect(hide_, &QToolButton::clicked, this, [this] { TuckViewBar(true); });
  connect(show_, &QToolButton::clicked, this, [this] { TuckViewBar(false); });
  bar->resize(kBarMargin + (slot + 1) * kButton + kBarMargin, kButton + 2 * kBarMargin);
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
  for (std::size_t i = 0; i < 12; ++i) infoValues_[i] = label(names[i], "");
  QFont bold = small;
  bold.setBold(true);
  infoValues_[0]->setFont(bold);
  infoValues_[0]->setParent(box);
  infoValues_[0]->setGeometry(kBarMargin + kButton + 2, kBarMargin, kInfoWidth - kButton - 8, kButton);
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
  rows->setRowStretch(8, 1);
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

  legends_[0] = new LegendBar("PanelTerrain", PaintField::Terrain, kTerrainLegend, 0, 5, strip);
  legends_[1] = new LegendBar("PanelClimate", PaintField::Climate, kClimateLegend, 0, 5, strip);
  legends_[2] = new LegendBar("PanelReligion", PaintField::Religion, kReligionLegend, 1, 4, strip);
  legends_[3] = new LegendBar("PanelGoods", PaintField::Goods, kGoodsLegend, 1, 9, strip);
  for (LegendBar* bar : legends_) {
    row->addWidget(bar, 1);
    bar->hide();
    connect(bar, &LegendBar::Picked, this, &FormMap::PickLegend);
  }

  nationScroll_ = new QScrollArea(strip);
  nationScroll_->setObjectName("ScrollBoxNations");
  nationScroll_->setFrameShape(QFrame::NoFrame);
  nationScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  nationScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A long list scrolls; it never widens the window.
  nationScroll_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  nationPanel_ = new QWidget;
  nationPanel_->setObjectName("PanelNations");
  nationPanel_->installEventFilter(this);
  nationPanel_->setCursor(Qt::PointingHandCursor);
  for (int i = 1; i <= kNationCapacity; ++i) {
    auto* label = new QLabel(nationPanel_);
    label->setObjectName(QString("LabelNation%1").arg(i));
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The list answers clicks by position.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    nationLabels_[static_cast<std::size_t>(i - 1)] = label;
  }
  nationScroll_->setWidget(nationPanel_);
  nationScroll_->hide();
  row->addWidget(nationScroll_, 1);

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
    b->setAutoDefault(false);
    buttonRow->addWidget(b);
    return b;
  };
  close_ = button("BitBtnClose", "&OK", "Accept changes and continue generation", QStyle::SP_DialogOkButton);
  abort_ = button("BitBtnAbort", "&Abort", "Press to abort generation.", QStyle::SP_DialogCancelButton);
  ok_ = button("BitBtnOk", "OK", "Close and accept changes", QStyle::SP_DialogOkButton);
  cancel_ = button("BitBtnCancel", "Cancel", "Close and discard changes", QStyle::SP_DialogCancelButton);
  connect(close_, &QPushButton::clicked, this, [this] { done(ResultOk); });
  connect(abort_, &QPushButton::clicked, this, [this] { done(ResultAbort); });
  connect(ok_, &QPushButton::clicked, this, &FormMap::SelectionOk);
  connect(cancel_, &QPushButton::clicked, this, [this] { done(ResultCancel); });
  row->addWidget(buttons);
  return strip;
}

Button FormMap::ShowPreview() {
  setWindowTitle("Map Editor / Scenario Preview");
  SetPreviewMode(true);
  const int result = exec();
  return result == ResultAbort ? Button::Abort : Button::Ok;
}

bool FormMap::SelectMajors() {
  setWindowTitle("Select Majors");
  SetPreviewMode(false);
  return exec() == ResultOk;
}

void FormMap::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  if (!shownBefore_) {
    shownBefore_ = true;
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
  }
  Prepare();
}

void FormMap::Prepare() {
  image_->hide();
  if (!canvas_.IsReady()) {
    if (canvas_.Allocate()) {
      nationListsReady_ = false;
    } else if (!allocationReported_) {
      allocationReported_ = true;
      ShowError(session_.ui, "Not enough memory for the map picture: the map stays empty.");
    }
  }
  if (!nationListsReady_) {
    majors_->FillPickers(session_.world);
    canvas_.Clear();
    canvas_.DrawAdjacency(session_);
    LayOutNationList();
    nationListsReady_ = true;
  }
  if (reloadMajors_) {
    slots_ = SlotsFromSpecifiedMajors(session_);
    reloadMajors_ = false;
  }
  ShowSlots();
  for (QLabel* value : infoValues_) {
    if (value != nullptr) value->clear();
  }
  // A new world: the last showing's edits and rectangle belong to another.
  undo_->clear();
  dragging_ = false;
  image_->ShowSelection(false);
  ClearCursor();
  close_->setVisible(previewMode_);
  abort_->setVisible(previewMode_);
  ok_->setVisible(!previewMode_);
  cancel_->setVisible(!previewMode_);
  majors_->setEnabled(!previewMode_);
  for (LegendBar* bar : legends_) bar->setEnabled(previewMode_);
  ShowView(view_);
  layout()->activate();
  PlaceBars();
  ScrollTo({1000, 50});
  PlaceMinimapFrame();
  image_->show();
}

void FormMap::LayOutNationList() {
  const World& world = session_.world;
  const int count = world.LoadedNations();
  nationPanel_->setFixedSize(NationListWidth(world), 34);
  for (int i = 1; i <= kNationCapacity; ++i) {
    QLabel* label = nationLabels_[static_cast<std::size_t>(i - 1)];
    if (i > count) {
      label->hide();
      continue;
    }
    const TNation& nation = world.Nations[static_cast<std::size_t>(i)];
    label->setGeometry((i - 1) / 2 * 104, (i - 1) % 2 * 17, 103, 17);
    // The columns are 104 pixels whatever the font: a long name ends in "..."
    // rather than being cut mid-letter, and the tooltip gives it whole.
    const QString text = FromGameText("  " + nation.Tag + ": " + nation.Name);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Rgb(kSilver));
    palette.setColor(QPalette::WindowText, Rgb(NationColour(i)));
    label->setPalette(palette);
    label->show();
  }
}

QString FormMap::NationListHint(QPoint at) const {
  const World& world = session_.world;
  const int n = NationAtListPixel(world, at.x(), at.y());
  if (n == 0) return {};
  const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
  return FromGameText(nation.Tag + ": " + nation.Name);
}

void FormMap::ShowView(MapView view) {
  ClearCursor();
  view_ = view;
  viewButtons_[static_cast<std::size_t>(view)]->setChecked(true);
  // Nations show the nation list, every other view its legend.
  const MapView legendViews[4] = {MapView::Terrain, MapView::Climate, MapView::Religion, MapView::Goods};
  // Hide first: with the old and the new bar shown together for a moment the
  // strip's minimum width is both of theirs, and the window grows to it.
  for (std::size_t i = 0; i < legends_.size(); ++i) {
    if (legendViews[i] != view) legends_[i]->hide();
  }
  if (view != MapView::Nations) nationScroll_->hide();
  for (std::size_t i = 0; i < legends_.size(); ++i) {
    if (legendViews[i] == view) legends_[i]->show();
  }
  if (view == MapView::Nations) nationScroll_->show();
  canvas_.DrawView(session_, view);
  image_->update();
  minimap_->update();
}

void FormMap::RedrawProvinces(const std::vector<int>& ids) {
  for (const int id : ids) {
    canvas_.DrawProvince(session_, view_, id);
    const MapPixel at = ImagePixel(session_.world.Provinces[static_cast<std::size_t>(id)]);
    image_->update(QRect(image_->WidgetPoint({at.x - 3, at.y - 3}), image_->WidgetPoint({at.x + 3, at.y + 3}))
                       .adjusted(-1, -1, 1, 1));
  }
  minimap_->update();
}

QSize FormMap::AreaSize() const { return scroll_->viewport()->size(); }

QPoint FormMap::ScrollPosition() const {
  return {static_cast<int>(std::floor(scroll_->horizontalScrollBar()->value() / Zoom())),
          static_cast<int>(std::floor(scroll_->verticalScrollBar()->value() / Zoom()))};
}

void FormMap::ScrollTo(QPoint imagePixel) {
  scroll_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(imagePixel.x() * Zoom())));
  scroll_->verticalScrollBar()->setValue(static_cast<int>(std::lround(imagePixel.y() * Zoom())));
  PlaceMinimapFrame();
}

void FormMap::CentreOn(QPoint imagePixel) {
  // The map area's size in image pixels at this zoom.
  const int width = static_cast<int>(std::floor(AreaSize().width() / Zoom()));
  const int height = static_cast<int>(std::floor(AreaSize().height() / Zoom()));
  ScrollTo({imagePixel.x() - width / 2, imagePixel.y() - height / 2});
}

void FormMap::PlaceMinimapFrame() {
  const QPoint at = ScrollPosition();
  QWidget* frame = minimap_->Frame();
  frame->setGeometry(at.x() / 15, at.y() * 7 / 100 + 2, std::max(2, static_cast<int>(std::lround(38 / Zoom()))),
                     std::max(2, static_cast<int>(std::lround(35 / Zoom()))));
}

void FormMap::ZoomAround(double zoom, QPoint viewportPoint) {
  zoom = std::clamp(zoom, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  const double old = Zoom();
  const QPointF under((scroll_->horizontalScrollBar()->value() + viewportPoint.x()) / old,
                      (scroll_->verticalScrollBar()->value() + viewportPoint.y()) / old);
  image_->SetZoom(zoom);
  scroll_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(under.x() * zoom - viewportPoint.x())));
  scroll_->verticalScrollBar()->setValue(static_cast<int>(std::lround(under.y() * zoom - viewportPoint.y())));
  PlaceMinimapFrame();
}

void FormMap::ZoomStep(int steps, QPoint viewportPoint) {
  const double* begin = std::begin(kZoomSteps);
  const double* end = std::end(kZoomSteps);
  // The step at or nearest below the zoom now.
  std::ptrdiff_t at = std::upper_bound(begin, end, Zoom() + 1e-9) - begin - 1;
  at = std::clamp<std::ptrdiff_t>(at + steps, 0, (end - begin) - 1);
  ZoomAround(kZoomSteps[at], viewportPoint);
}

void FormMap::ExportPicture() {
  if (!canvas_.IsReady()) return;
  QString file;
  if (saveChooser_) {
    file = saveChooser_();
  } else {
    file = QFileDialog::getSaveFileName(this, "Save map picture", QString("%1.png").arg(MapViewName(view_)),
                                        "PNG pictures (*.png)");
  }
  if (file.isEmpty()) return;
  if (!canvas_.map().save(file, "PNG")) ShowError(session_.ui, "Cannot write the picture " + ToGameText(file));
}

void FormMap::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceBars();
}

bool FormMap::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mapArea_ && event->type() == QEvent::Resize) {
    scroll_->setGeometry(mapArea_->rect());
    PlaceBars();
    PlaceMinimapFrame();
  } else if (watched == nationPanel_ && event->type() == QEvent::MouseButtonPress) {
    NationListClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
    return true;
  } else if (watched == nationPanel_ && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = NationListHint(help->pos());
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text, nationPanel_);
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Where the floating bars lie follows the map area's size.
void FormMap::PlaceBars() {
  TuckViewBar(viewBarTucked_);
  TuckInfoBox(infoTucked_);
  TuckMinimap(minimapTucked_);
}

void FormMap::TuckViewBar(bool tucked) {
  viewBarTucked_ = tucked;
  // Tucked away, only the show button stays in sight.
  viewBar_->move(tucked ? QPoint(kBarMargin - show_->x(), 2) : QPoint(8, 8));
  hide_->setVisible(!tucked);
  show_->setVisible(tucked);
  viewBar_->raise();
}

void FormMap::TuckInfoBox(bool tucked) {
  infoTucked_ = tucked;
  const int width = AreaSize().width();
  infoBox_->setGeometry(tucked ? QRect(width - 34, 2, kInfoWidth, kInfoTuckedHeight)
                               : QRect(width - 122, 8, kInfoWidth, kInfoHeight));
  infoPanel_->setVisible(!tucked);
  infoValues_[0]->setVisible(!tucked);
  hideInfo_->setVisible(!tucked);
  showInfo_->setVisible(tucked);
  infoBox_->raise();
}

void FormMap::TuckMinimap(bool tucked) {
  minimapTucked_ = tucked;
  const int height = AreaSize().height();
  minimapBox_->move(tucked ? QPoint(kBarMargin - showMinimap_->x(), height - 24) : QPoint(9, height - 93));
  hideMinimap_->setVisible(!tucked);
  showMinimap_->setVisible(tucked);
  minimapBox_->raise();
}

}  // namespace tarvex::ui
