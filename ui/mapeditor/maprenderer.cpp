/*
 * Redraws the map at a zoom straight from the session, rather than scaling the 100 % picture.
 * DrawZoomedMap saves the painter, clips it to the requested area, fills that area white, draws
 * the adjacency lines and then the squares, and restores the painter. Lines and squares whose
 * bounds miss the area are skipped before any drawing.
 */
#include "maprenderer.h"

#include <algorithm>
#include <cmath>

namespace tarvex::ui {
namespace {

QRect WidgetRect(const MapGeometry& geometry, int left, int top, int side) {
  const MapRectangle r = geometry.ToWidget(MapRectangle{left, top, side, side});
  // Each side is kept at least 1 pixel, so a square never vanishes when zoomed out.
  return {r.left, r.top, std::max(1, r.width), std::max(1, r.height)};
}

// The centre of an image pixel in widget pixels.
QPointF PixelCentre(const MapGeometry& geometry, MapPixel pixel) {
  // The half-pixel offset is added before scaling. For example, pixel 10 at zoom 2 has its centre
  // at 21.
  return {(pixel.x + 0.5) * geometry.Zoom(), (pixel.y + 0.5) * geometry.Zoom()};
}

void DrawLines(QPainter& painter, const Session& session, const MapGeometry& geometry, const QRect& area) {
  const int width = BorderWidth(geometry.Zoom());
  painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
  // The area is widened by the pen width, so a line whose stroke reaches in from just outside is
  // still drawn.
  const QRectF reach = QRectF(area).adjusted(-width, -width, width, width);
  const int count = std::clamp(static_cast<int>(session.GenSettings.ProvinceCount), 0, kMaxProvinceCount);
  for (int i = 1; i <= count; ++i) {
    const TProvince& from = session.world.Provinces[static_cast<std::size_t>(i)];
    const QPointF a = PixelCentre(geometry, ImagePixel(from));
    for (const std::int16_t j : from.Adjacent) {
      if (j == 0) break;
      if (j < i) continue;  // the pair is drawn from j
      const int index = ProvinceIndex(j);
      if (index < 1 || index > kProvinceCapacity) continue;
      const QPointF b = PixelCentre(geometry, ImagePixel(session.world.Provinces[static_cast<std::size_t>(index)]));
      // The line's bounding box, grown by a pixel, is tested first, and a line that cannot reach
      // the area is skipped.
      if (!reach.intersects(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1))) continue;
      painter.drawLine(a, b);
    }
  }
}

void DrawSquares(QPainter& painter, const Session& session, MapView view, const MapGeometry& geometry,
                 const QRect& area) {
  const int count = DrawnProvinceCount(session.GenSettings);
  for (int i = 1; i <= count; ++i) {
    const TProvince& p = session.world.Provinces[static_cast<std::size_t>(i)];
    const MapPixel at = ImagePixel(p);
    const QRect square = WidgetRect(geometry, at.x - 3, at.y - 3, 6);
    if (!square.intersects(area)) continue;
    if (!IsOutlined(p, view)) {
      painter.fillRect(square, Rgb(ProvinceColour(p, view)));
      continue;
    }
    painter.fillRect(square, Qt::black);
    // The outline is one image pixel wide, and never thinner than one.
    const int inset = std::max(1, static_cast<int>(std::lround(geometry.Zoom())));
    painter.fillRect(square.adjusted(inset, inset, -inset, -inset), Qt::white);
    if (view == MapView::Goods && p.Goods == kIvoryGoods) {
      painter.fillRect(WidgetRect(geometry, at.x - 1, at.y - 1, 2), Qt::black);
    }
  }
}

}  // namespace

// Zoom 2 gives floor(1.33) = 1, zoom 3 gives 2 and zoom 4.5 gives 3, never less than 1.
int BorderWidth(double zoom) { return std::max(1, static_cast<int>(std::floor(zoom / 1.5))); }

void DrawZoomedMap(QPainter& painter, const Session& session, MapView view, const MapGeometry& geometry,
                   const QRect& area) {
  painter.save();
  // Antialiasing is off so the fills and the flat-capped lines land on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(area);
  painter.fillRect(area, Qt::white);
  DrawLines(painter, session, geometry, area);
  DrawSquares(painter, session, view, geometry, area);
  painter.restore();
}

}  // namespace tarvex::ui
