// Every conversion between the map's coordinate systems in one place: the
// image pixels of the 2240 x 1030 map, the widget pixels of the map at a zoom,
// the scroll position, and the 153 x 79 minimap. The window reads them; it
// never divides by 15 or multiplies by the zoom itself.
#pragma once

#include <array>

#include "mapeditor.h"

namespace tarvex {

struct MapSize {
  int width = 0;
  int height = 0;
  bool operator==(const MapSize&) const = default;
};

struct MapRectangle {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const MapRectangle&) const = default;
};

// The zoom levels the buttons, keys and wheel step through.
inline constexpr std::array<double, 7> kZoomSteps = {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
inline constexpr double kMinZoom = kZoomSteps.front();
inline constexpr double kMaxZoom = kZoomSteps.back();

class MapGeometry {
 public:
  explicit MapGeometry(double zoom = 1.0);

  double Zoom() const { return zoom_; }
  // The zoom kept within the steps' range.
  void SetZoom(double zoom);
  // The step `steps` away from the one at or nearest below the zoom now.
  double SteppedZoom(int steps) const;
  // "100 %", "50 %", "400 %".
  int ZoomPercent() const;

  // The whole map at this zoom, in widget pixels.
  MapSize WidgetSize() const;
  // The image pixel a widget pixel shows (rounded down), and the widget
  // pixel where an image pixel begins.
  MapPixel ToImage(MapPixel widget) const;
  MapPixel ToWidget(MapPixel image) const;
  // An image rectangle from its first to past its last pixel in widget
  // pixels: squares of neighbouring provinces meet without gaps at any zoom.
  MapRectangle ToWidget(const MapRectangle& image) const;
  // A length of the window (the map area) in image pixels.
  MapSize ImageSizeOf(MapSize widget) const;

  // The scroll position in image pixels that puts `image` at the centre of
  // an area of `area` widget pixels.
  MapPixel CentredScroll(MapPixel image, MapSize area) const;
  // The scroll position that a click on minimap pixel (x, y) gives: that
  // point of the map in the middle of the area.
  MapPixel MinimapClickScroll(MapPixel minimap, MapSize area) const;
  // The minimap frame for a scroll position (image pixels) and the area's
  // size (widget pixels): its corner by the Parts' formula, left = x / 15,
  // top = y * 7 / 100 + 2, its size the visible part of the map in minimap
  // pixels.
  MapRectangle MinimapFrame(MapPixel scroll, MapSize area) const;

 private:
  double zoom_ = 1.0;
};

}  // namespace tarvex
