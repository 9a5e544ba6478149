/*
 * Shows the canvas in two widgets: the map, inside a scroll area, and the minimap. MapImage turns
 * every mouse position into image pixels through its MapGeometry before it emits Pressed, Moved or
 * Released. Its overlay children are the dotted selection outline, the ring round the clicked
 * province and one capital marker per major slot. They are kept in image pixels and placed again
 * in widget pixels by PlaceChildren whenever the zoom, selection, markers or ring change. At 100 %
 * on a screen with a device pixel ratio of 1 it copies the canvas as it is; otherwise
 * DrawZoomedMap redraws the current view from the session. MinimapImage paints the minimap
 * picture, shows a frame outline and emits left clicks.
 */
#include "mapimage.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <QWheelEvent>

#include "common/gametext.h"
#include "mapcolours.h"
#include "maprenderer.h"

namespace tarvex::ui {
namespace {

// The marker's side. The widget's corner is set back kMarkerOffset from the province's point, so
// the circle sits over the province.
constexpr int kMarkerSize = 13;
constexpr int kMarkerOffset = 7;
// The ring stands this far outside the province's square, and so outside a
// capital marker on it.
constexpr int kRingGap = 5;

// An outline without fill that lets every mouse event through to the map.
class OutlineShape : public QWidget {
 public:
  // Mouse events pass through, so a press inside the selection still reaches the map beneath it.
  OutlineShape(Qt::PenStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, style_));
    // The line inside the widget's edge at any scale: at 150 % a line on
    // the edge itself loses its top and left half.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }

 private:
  Qt::PenStyle style_;
};

// A black ring with a white one inside it: seen on every colour of the map.
class ProvinceRing : public QWidget {
 public:
  // It stays hidden until RingProvince is given a non-zero index.
  explicit ProvinceRing(QWidget* parent) : QWidget(parent) {
    setObjectName("ShapeClickedProvince");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    // The 2-pixel black pen, inset by 1, covers pixels 0 to 2 from the edge, and the 1-pixel white
    // pen at 2.5 covers pixels 2 to 3, right inside the black.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
  }
};

}  // namespace

// Each slot takes its own colour from MarkerColour.
CapitalMarker::CapitalMarker(int slot, QWidget* parent) : QWidget(parent), colour_(Rgb(MarkerColour(slot))) {
  setObjectName(QString("ShapeM%1").arg(slot));
  setToolTip(QString("Major %1 capital").arg(slot));
  setFixedSize(kMarkerSize, kMarkerSize);
  // Round: the map shows through the corners.
  setMask(QRegion(0, 0, kMarkerSize, kMarkerSize, QRegion::Ellipse));
  hide();
}

void CapitalMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(colour_);
  // Starting at 0.5 with a side of 12 keeps the 1-pixel outline within the 13-pixel widget.
  painter.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1, kMarkerSize - 1));
}

MapImage::MapImage(const MapCanvas& canvas, const Session& session, QWidget* parent)
    : QWidget(parent), canvas_(canvas), session_(session) {
  setObjectName("ImageMap");
  setToolTip("Left click: select province, Right click: recenter map");
  // With tracking off, Moved is emitted only while a button is held down.
  setMouseTracking(false);
  // paintEvent covers the whole target rectangle, with either white or the map, so Qt need not
  // clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  selectionShape_ = new OutlineShape(Qt::DotLine, this);
  selectionShape_->setObjectName("ShapeMultiSelect");
  selectionShape_->hide();
  ring_ = new ProvinceRing(this);
  for (int k = 1; k <= kMajorSlots; ++k) markers_[static_cast<std::size_t>(k - 1)] = new CapitalMarker(k, this);
  // The first SetZoom sets the widget's size and places every child.
  SetZoom(1.0);
}

void MapImage::SetZoom(double zoom) {
  geometry_.SetZoom(zoom);
  const MapSize size = geometry_.WidgetSize();
  // The widget is fixed at the zoomed map's size, so the scroll area's range follows the zoom.
  setFixedSize(size.width, size.height);
  PlaceChildren();
  update();
}

void MapImage::SetView(MapView view) {
  view_ = view;
  update();
}

QPoint MapImage::ImagePoint(QPoint p) const {
  const MapPixel at = geometry_.ToImage({p.x(), p.y()});
  return {at.x, at.y};
}

QPoint MapImage::WidgetPoint(QPoint p) const {
  const MapPixel at = geometry_.ToWidget(MapPixel{p.x(), p.y()});
  return {at.x, at.y};
}

QRect MapImage::ProvinceRect(int index) const {
  const MapPixel at = ImagePixel(session_.world.Provinces[static_cast<std::size_t>(index)]);
  const MapRectangle r = geometry_.ToWidget(MapRectangle{at.x - 3, at.y - 3, 6, 6});
  // At a small zoom the 6 x 6 square can shrink below one pixel, so each side is kept at least 1.
  return {r.left, r.top, std::max(1, r.width), std::max(1, r.height)};
}

void MapImage::SetSelection(const QRect& rectangle, bool shown) {
  selection_ = rectangle;
  PlaceChildren();
  selectionShape_->setVisible(shown);
}

// isHidden reports the shape's own flag, so this holds true even while the map itself is not on
// screen.
bool MapImage::SelectionShown() const { return !selectionShape_->isHidden(); }

void MapImage::PlaceMarker(int k, QPoint pixel) {
  markerPixels_[static_cast<std::size_t>(k - 1)] = pixel;
  PlaceChildren();
}

void MapImage::ShowMarker(int k, bool shown) { Marker(k)->setVisible(shown); }

void MapImage::RingProvince(int index) {
  ringed_ = index;
  PlaceChildren();
  ring_->setVisible(index != 0);
  // Raising the ring keeps it above the markers, which were created after it and would otherwise
  // lie on top of it.
  ring_->raise();
}

void MapImage::PlaceChildren() {
  const QPoint corner = WidgetPoint(selection_.topLeft());
  const QPoint far = WidgetPoint(selection_.topLeft() + QPoint(selection_.width(), selection_.height()));
  // Both corners are converted and normalised, and the rectangle is widened by one pixel so the
  // outline also covers the far edge.
  selectionShape_->setGeometry(QRect(corner, far).normalized().adjusted(0, 0, 1, 1));
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    // The circle's centre stays on the province at every zoom.
    markers_[i]->move(WidgetPoint(markerPixels_[i]) - QPoint(kMarkerOffset, kMarkerOffset));
  }
  // The ring is placed only while a province is ringed, since index 0 has no square.
  if (ringed_ != 0) ring_->setGeometry(ProvinceRect(ringed_).adjusted(-kRingGap, -kRingGap, kRingGap, kRingGap));
}

QString MapImage::HoverText(QPoint widgetPoint) const {
  const QPoint at = ImagePoint(widgetPoint);
  const int id = ProvinceAtPixel(session_, at.x(), at.y());
  // Where no province lies under the point, ProvinceAtPixel gives 0 and the widget's own hint is
  // shown instead.
  if (id == 0) return toolTip();
  return QString("%1 (id %2)").arg(FromGameText(session_.world.Provinces[static_cast<std::size_t>(id)].Name)).arg(id);
}

void MapImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect target = event->rect();
  if (canvas_.map().isNull()) {
    painter.fillRect(target, Qt::white);
    return;
  }
  // At 100 % on a screen of its own scale the picture itself, pixel for
  // pixel as it is exported; a scaled screen gets it drawn at its scale.
  if (geometry_.ZoomPercent() == 100 && devicePixelRatioF() == 1.0) {
    // At this scale, widget and image pixels coincide, so the target rectangle serves as both
    // source and destination.
    painter.drawImage(target.topLeft(), canvas_.map(), target);
    return;
  }
  DrawZoomedMap(painter, session_, view_, geometry_, target);
}

void MapImage::mousePressEvent(QMouseEvent* event) { emit Pressed(ImagePoint(event->position().toPoint()), event->button()); }

void MapImage::mouseMoveEvent(QMouseEvent* event) { emit Moved(ImagePoint(event->position().toPoint())); }

void MapImage::mouseReleaseEvent(QMouseEvent* event) {
  emit Released(ImagePoint(event->position().toPoint()), event->button());
}

void MapImage::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();  // the scroll area scrolls
    return;
  }
  // A wheel that reports in small steps zooms once per notch.
  wheelRest_ += event->angleDelta().y();
  const int steps = wheelRest_ / 120;
  // Integer division truncates toward zero, so a scroll of -200 gives -1 step and a rest of -80
  // that keeps its sign.
  wheelRest_ -= steps * 120;
  if (steps != 0) emit ZoomRequested(steps, event->position().toPoint());
  event->accept();
}

bool MapImage::event(QEvent* event) {
  // The tooltip is answered here, so its text follows the province under the pointer. Returning
  // true stops the default tooltip.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), HoverText(help->pos()), this);
    return true;
  }
  return QWidget::event(event);
}

MinimapImage::MinimapImage(const MapCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setObjectName("ImageMinimap");
  setToolTip("Click to center map");
  // The widget is exactly the minimap picture's size, so click points are minimap pixels.
  setFixedSize(kMinimapWidth, kMinimapHeight);
  setCursor(Qt::PointingHandCursor);
  frame_ = new OutlineShape(Qt::SolidLine, this);
  frame_->setObjectName("ShapeMiniMap");
}

void MinimapImage::PlaceFrame(const MapRectangle& frame) {
  // The frame's rectangle is given in minimap pixels by the caller.
  frame_->setGeometry(frame.left, frame.top, frame.width, frame.height);
}

void MinimapImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (canvas_.minimap().isNull()) {
    // Gray marks a canvas that could not be allocated.
    painter.fillRect(rect(), Qt::gray);
    return;
  }
  painter.drawImage(0, 0, canvas_.minimap());
}

void MinimapImage::mousePressEvent(QMouseEvent* event) {
  // Only a left press is emitted, and other buttons do nothing.
  if (event->button() == Qt::LeftButton) emit Clicked(event->position().toPoint());
}

}  // namespace tarvex::ui
