/*
 * Converts between image, widget and minimap pixels for the one zoom the object holds.
 * Image-to-widget multiplies by the zoom and rounds. Widget-to-image divides and floors, so each
 * widget pixel lands on the image pixel that covers it. Minimap conversions scale x by 15 and y by
 * 7/100 in integer arithmetic.
 */
#include "mapgeometry.h"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

// Minimap pixels per image pixel: MapX / 120 against MapX / 8, MapY / 100
// against MapY / 7.
constexpr int kMinimapColumns = 15;
// The y ratio is kept as two integers so the scaling stays plain integer division.
constexpr int kMinimapRowsNumerator = 7;
constexpr int kMinimapRowsDenominator = 100;
// The frame's top sits 2 minimap pixels lower than the scaled scroll position.
constexpr int kMinimapFrameTop = 2;

int Floor(double value) { return static_cast<int>(std::floor(value)); }
int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

MapGeometry::MapGeometry(double zoom) { SetZoom(zoom); }

// Zooms between steps are kept as given; only values outside 0.5..4.0 are clamped.
void MapGeometry::SetZoom(double zoom) { zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom); }

double MapGeometry::SteppedZoom(int steps) const {
  // The small epsilon counts a zoom that equals a step up to rounding as that step. At zoom 1.0,
  // steps +1 finds index 2 and gives 1.5; at zoom 1.2, steps -1 gives 0.75. The ends clamp.
  const auto above = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_ + 1e-9);
  const auto at = static_cast<int>(above - kZoomSteps.begin()) - 1;
  return kZoomSteps[static_cast<std::size_t>(std::clamp(at + steps, 0, static_cast<int>(kZoomSteps.size()) - 1))];
}

int MapGeometry::ZoomPercent() const { return Round(zoom_ * 100); }

MapSize MapGeometry::WidgetSize() const { return {Round(kMapImageWidth * zoom_), Round(kMapImageHeight * zoom_)}; }

// At zoom 1.5, widget x 4 is 2.67, which floors to 2.
MapPixel MapGeometry::ToImage(MapPixel widget) const { return {Floor(widget.x / zoom_), Floor(widget.y / zoom_)}; }

MapPixel MapGeometry::ToWidget(MapPixel image) const { return {Round(image.x * zoom_), Round(image.y * zoom_)}; }

MapRectangle MapGeometry::ToWidget(const MapRectangle& image) const {
  const MapPixel from = ToWidget(MapPixel{image.left, image.top});
  const MapPixel to = ToWidget(MapPixel{image.left + image.width, image.top + image.height});
  // Each corner is rounded on its own, so neighbours share an edge. At zoom 1.5, image 1..2 maps
  // to widget 2..3, and image 2 begins at widget 3.
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

MapSize MapGeometry::ImageSizeOf(MapSize widget) const { return {Floor(widget.width / zoom_), Floor(widget.height / zoom_)}; }

MapPixel MapGeometry::CentredScroll(MapPixel image, MapSize area) const {
  const MapSize shown = ImageSizeOf(area);
  // Example: zoom 2 with an area 800 wide shows 400 image pixels, so image x 1000 gives scroll x
  // 800.
  return {image.x - shown.width / 2, image.y - shown.height / 2};
}

MapPixel MapGeometry::MinimapClickScroll(MapPixel minimap, MapSize area) const {
  // Minimap (10, 20) becomes image (150, 285): 20 × 100 / 7 truncates to 285.
  return CentredScroll({minimap.x * kMinimapColumns, minimap.y * kMinimapRowsDenominator / kMinimapRowsNumerator}, area);
}

MapRectangle MapGeometry::MinimapFrame(MapPixel scroll, MapSize area) const {
  const MapSize shown = ImageSizeOf(area);
  // Limited to the map, so a zoomed-out area wider than the map does not enlarge the frame past
  // it.
  const int width = std::min(shown.width, kMapImageWidth);
  const int height = std::min(shown.height, kMapImageHeight);
  // At least the outline's two pixels, so a tiny area still shows.
  return {scroll.x / kMinimapColumns, scroll.y * kMinimapRowsNumerator / kMinimapRowsDenominator + kMinimapFrameTop,
          std::max(2, Round(static_cast<double>(width) / kMinimapColumns)),
          std::max(2, Round(static_cast<double>(height) * kMinimapRowsNumerator / kMinimapRowsDenominator))};
}

}  // namespace tarvex
