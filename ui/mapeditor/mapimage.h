// The map image in its scroll area and the minimap: they show the canvas
// (at 100 %) or the map drawn at the zoom, and hand mouse positions on in
// image pixels, whatever the zoom. Every conversion goes through the one
// MapGeometry.
#pragma once

#include <array>

#include <QWidget>

#include "mapdrawing.h"
#include "mapgeometry.h"

namespace tarvex::ui {

// A 13 x 13 circle marking the capital of a major slot.
class CapitalMarker : public QWidget {
 public:
  CapitalMarker(int slot, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

class MapImage : public QWidget {
  Q_OBJECT

 public:
  MapImage(const MapCanvas& canvas, const Session& session, QWidget* parent);

  void SetZoom(double zoom);
  double Zoom() const { return geometry_.Zoom(); }
  const MapGeometry& Geometry() const { return geometry_; }
  // The view drawn when zoomed (at 100 % the canvas shows what it holds).
  void SetView(MapView view);
  QPoint ImagePoint(QPoint widgetPoint) const;
  QPoint WidgetPoint(QPoint imagePoint) const;
  // The widget pixels a province's square covers.
  QRect ProvinceRect(int index) const;

  // The selection rectangle, in image pixels.
  void SetSelection(const QRect& rectangle, bool shown);
  QRect Selection() const { return selection_; }
  bool SelectionShown() const;

  // Marker k (1..8) with its circle's corner at (x - 7, y - 7) of the pixel.
  void PlaceMarker(int k, QPoint pixel);
  void ShowMarker(int k, bool shown);
  QWidget* Marker(int k) const { return markers_[static_cast<std::size_t>(k - 1)]; }

  // The ring round the province clicked last; 0 hides it.
  void RingProvince(int index);
  QWidget* Ring() const { return ring_; }

  // The hover text: the province under the point, or the map's own hint.
  QString HoverText(QPoint widgetPoint) const;

 signals:
  void Pressed(QPoint imagePoint, Qt::MouseButton button);
  void Moved(QPoint imagePoint);
  void Released(QPoint imagePoint, Qt::MouseButton button);
  // Ctrl + wheel: steps up (in) or down (out), at a point of this widget.
  void ZoomRequested(int steps, QPoint widgetPoint);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void PlaceChildren();

  const MapCanvas& canvas_;
  const Session& session_;
  MapGeometry geometry_;
  MapView view_ = MapView::Terrain;
  QRect selection_{0, 0, 1, 1};
  QWidget* selectionShape_;
  std::array<CapitalMarker*, kMajorSlots> markers_{};
  std::array<QPoint, kMajorSlots> markerPixels_{};
  QWidget* ring_;
  int ringed_ = 0;
  int wheelRest_ = 0;
};

class MinimapImage : public QWidget {
  Q_OBJECT

 public:
  MinimapImage(const MapCanvas& canvas, QWidget* parent);
  QWidget* Frame() const { return frame_; }
  void PlaceFrame(const MapRectangle& frame);

 signals:
  void Clicked(QPoint point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const MapCanvas& canvas_;
  QWidget* frame_;
};

}  // namespace tarvex::ui
