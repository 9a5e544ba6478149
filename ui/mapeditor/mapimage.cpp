#include "mapimage.h"

#include <cmath>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <QWheelEvent>

#include "gametext.h"
#include "mapeditor.h"

namespace tarvex::ui {
namespace {

constexpr int kMarkerSize = 13;
constexpr std::array<Qt::GlobalColor, 8> kMarkerColours = {Qt::blue,        Qt::red,      Qt::darkRed,
                                                           Qt::darkGreen,   Qt::darkMagenta, Qt::darkCyan,
                                                           Qt::darkBlue,    Qt::darkYellow};

// An outline without fill that lets every mouse event through to the map.
class OutlineShape : public QWidget {
 public:
  OutlineShape(Qt::PenStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, style_));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  Qt::PenStyle style_;
};

}  // namespace

CapitalMarker::CapitalMarker(int slot, QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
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
  painter.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1, kMarkerSize - 1));
}

MapImage::MapImage(const MapCanvas& canvas, const Session& session, QWidget* parent)
    : QWidget(parent), canvas_(canvas), session_(session) {
  setObjectName("ImageMap");
  setToolTip("Left click: select province, Right click: recenter map");
  setMouseTracking(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  selectionShape_ = new OutlineShape(Qt::DotLine, this);
  selectionShape_->setObjectName("ShapeMultiSelect");
  selectionShape_->hide();
  for (int k = 1; k <= kMajorSlots; ++k) {
    markers_[static_cast<std::size_t>(k - 1)] = new CapitalMarker(k, kMarkerColours[static_cast<std::size_t>(k - 1)], this);
  }
  SetZoom(1.0);
}

void MapImage::SetZoom(double zoom) {
  zoom_ = zoom;
  setFixedSize(static_cast<int>(std::lround(kMapImageWidth * zoom_)),
               static_cast<int>(std::lround(kMapImageHeight * zoom_)));
  PlaceChildren();
  update();
}

QPoint MapImage::ImagePoint(QPoint p) const {
  return {static_cast<int>(std::floor(p.x() / zoom_)), static_cast<int>(std::floor(p.y() / zoom_))};
}

QPoint MapImage::WidgetPoint(QPoint p) const {
  return {static_cast<int>(std::lround(p.x() * zoom_)), static_cast<int>(std::lround(p.y() * zoom_))};
}

void MapImage::SetSelection(const QRect& rectangle) {
  selection_ = rectangle;
  PlaceChildren();
}

void MapImage::ShowSelection(bool shown) { selectionShape_->setVisible(shown); }
bool MapImage::SelectionShown() const { return !selectionShape_->isHidden(); }

void MapImage::PlaceMarker(int k, QPoint pixel) {
  markerPixels_[static_cast<std::size_t>(k - 1)] = pixel;
  PlaceChildren();
}

void MapImage::ShowMarker(int k, bool shown) { Marker(k)->setVisible(shown); }

void MapImage::PlaceChildren() {
  const QPoint corner = WidgetPoint(selection_.topLeft());
  const QPoint far = WidgetPoint(selection_.topLeft() + QPoint(selection_.width(), selection_.height()));
  selectionShape_->setGeometry(QRect(corner, far).normalized().adjusted(0, 0, 1, 1));
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    // The circle's centre stays on the province at every zoom.
    markers_[i]->move(WidgetPoint(markerPixels_[i]) - QPoint(7, 7));
  }
}

QString MapImage::HoverText(QPoint widgetPoint) const {
  const QPoint at = ImagePoint(widgetPoint);
  const int id = ProvinceAtPixel(session_, at.x(), at.y());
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
  if (zoom_ == 1.0) {
    painter.drawImage(target.topLeft(), canvas_.map(), target);
    return;
  }
  // Only the exposed part, scaled without smoothing so squares stay sharp.
  const QRectF source(target.x() / zoom_, target.y() / zoom_, target.width() / zoom_, target.height() / zoom_);
  painter.drawImage(QRectF(target), canvas_.map(), source);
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
  wheelRest_ -= steps * 120;
  if (steps != 0) emit ZoomRequested(steps, event->position().toPoint());
  event->accept();
}

bool MapImage::event(QEvent* event) {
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
  setFixedSize(kMinimapWidth, kMinimapHeight);
  setCursor(Qt::PointingHandCursor);
  frame_ = new OutlineShape(Qt::SolidLine, this);
  frame_->setObjectName("ShapeMiniMap");
  frame_->setGeometry(0, 0, 38, 35);
}

void MinimapImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (canvas_.minimap().isNull()) {
    painter.fillRect(rect(), Qt::gray);
    return;
  }
  painter.drawImage(0, 0, canvas_.minimap());
}

void MinimapImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked(event->position().toPoint());
}

}  // namespace tarvex::ui
