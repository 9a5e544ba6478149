// The map editor's pictures: the 2240 x 1030 map with its adjacency lines and
// province squares, and the 153 x 79 minimap, painted with QPainter onto
// QImages. Needs Qt GUI only, no display, so the command line draws with it.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>

#include "mapcolours.h"
#include "mapeditor.h"
#include "session.h"

namespace tarvex::ui {

using tarvex::kMapViewCount;
using tarvex::MapView;

// A colour of the tables as Qt takes it.
inline QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

// The view's name on the command line: terrain, climate, goods, religion,
// nations; nullopt for any other text.
std::optional<MapView> MapViewByName(const std::string& name);
const char* MapViewName(MapView view);

// The colour of a province's square in a view (black for a value outside the
// view's table), and whether the square is white with a black outline.
std::uint32_t ProvinceColour(const TProvince& province, MapView view);
bool IsOutlined(const TProvince& province, MapView view);

class MapCanvas {
 public:
  // Makes both pictures, the map white and the minimap sea blue; false when
  // memory for them is refused, and then every drawing call does nothing.
  bool Allocate(int mapWidth, int mapHeight, int minimapWidth, int minimapHeight);
  bool Allocate();
  bool IsReady() const { return !map_.isNull() && !minimap_.isNull(); }
  // Back to the empty pictures, before the lines are drawn anew.
  void Clear();

  // One black line for each pair of neighbours, drawn once: the squares of
  // every later view cover the line ends.
  void DrawAdjacency(const Session& session);
  // Every province's square and minimap dot in the view's colours.
  void DrawView(const Session& session, MapView view);
  // One province (index 1..N + 5) after an edit.
  void DrawProvince(const Session& session, MapView view, int index);

  const QImage& map() const { return map_; }
  const QImage& minimap() const { return minimap_; }

 private:
  QImage map_;
  QImage minimap_;
};

// The view as the map editor draws it on a fresh map: lines, then squares.
QImage RenderMapView(const Session& session, MapView view);
// Writes that picture as a PNG; the reason when it could not, else empty.
std::string ExportMapView(const Session& session, MapView view, const QString& file);
// The same for a view named as the command line names it.
std::string ExportMapViewNamed(const Session& session, const std::string& view, const std::filesystem::path& file);

}  // namespace tarvex::ui
