#include "mapdrawing.h"

#include <QPainter>

#include <algorithm>

#include "mapeditor.h"

namespace tarvex::ui {
namespace {

constexpr QRgb kMinimapSea = 0xFF5078A0;

template <std::size_t N>
std::uint32_t ColourOf(const std::array<LegendEntry, N>& table, int item) {
  return item >= 0 && item < static_cast<int>(N) ? table[static_cast<std::size_t>(item)].rgb : kBlack;
}

// The 6 x 6 square from (x - 3, y - 3) to (x + 2, y + 2) and the 2 x 2 minimap
// dot from (mx - 1, my + 1). An unowned province in the nations view keeps the
// silver dot a whole view gives every province first, or gets one alone.
void DrawSquare(QPainter& map, QPainter& minimap, const TProvince& p, MapView view, bool wholeView) {
  const MapPixel at = ImagePixel(p);
  const QColor colour = Rgb(ProvinceColour(p, view));
  if (IsOutlined(p, view)) {
    map.fillRect(at.x - 3, at.y - 3, 6, 6, Qt::black);
    map.fillRect(at.x - 2, at.y - 2, 4, 4, Qt::white);
    if (view == MapView::Goods && p.Goods == kIvoryGoods) map.fillRect(at.x - 1, at.y - 1, 2, 2, Qt::black);
  } else {
    map.fillRect(at.x - 3, at.y - 3, 6, 6, colour);
  }
  const MapPixel mini = MinimapPixel(p);
  const bool unowned = view == MapView::Nations && p.Owner <= 0;
  if (unowned && wholeView) return;
  minimap.fillRect(mini.x - 1, mini.y + 1, 2, 2, unowned ? Rgb(kSilver) : colour);
}

const TProvince& ProvinceAt(const Session& session, int index) {
  return session.world.Provinces[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<MapView> MapViewByName(const std::string& name) {
  for (std::size_t i = 0; i < kMapViewNames.size(); ++i) {
    if (name == kMapViewNames[i]) return static_cast<MapView>(i);
  }
  return std::nullopt;
}

bool IsOutlined(const TProvince& p, MapView view) {
  if (view == MapView::Goods) return p.Goods == kIvoryGoods || p.Goods == kSugarGoods;
  return view == MapView::Nations && p.Owner <= 0;
}

const char* MapViewName(MapView view) { return kMapViewNames[static_cast<std::size_t>(view)]; }

std::uint32_t ProvinceColour(const TProvince& p, MapView view) {
  switch (view) {
    case MapView::Terrain: return ColourOf(kTerrainLegend, p.Terrain);
    case MapView::Climate: return ColourOf(kClimateLegend, p.Climate);
    case MapView::Goods: return ColourOf(kGoodsLegend, p.Goods - 1);
    case MapView::Religion: return ColourOf(kReligionLegend, p.Religion - 1);
    case MapView::Nations: return p.Owner > 0 ? NationColour(p.Owner) : kWhite;
  }
  return kBlack;
}

bool MapCanvas::Allocate(int mapWidth, int mapHeight, int minimapWidth, int minimapHeight) {
  map_ = QImage(mapWidth, mapHeight, QImage::Format_RGB32);
  minimap_ = QImage(minimapWidth, minimapHeight, QImage::Format_RGB32);
  if (!IsReady()) {
    map_ = QImage();
    minimap_ = QImage();
    return false;
  }
  Clear();
  return true;
}

void MapCanvas::Clear() {
  if (!IsReady()) return;
  map_.fill(Qt::white);
  minimap_.fill(kMinimapSea);
}

bool MapCanvas::Allocate() { return Allocate(kMapImageWidth, kMapImageHeight, kMinimapWidth, kMinimapHeight); }

void MapCanvas::DrawAdjacency(const Session& session) {
  if (!IsReady()) return;
  QPainter painter(&map_);
  painter.setPen(QPen(Qt::black, 1));
  const int count = std::clamp(static_cast<int>(session.GenSettings.ProvinceCount), 0, kMaxProvinceCount);
  for (int i = 1; i <= count; ++i) {
    const TProvince& from = ProvinceAt(session, i);
    const MapPixel a = ImagePixel(from);
    for (const std::int16_t j : from.Adjacent) {
      if (j == 0) break;
      if (j < i) continue;  // the pair was drawn from j
      const int index = ProvinceIndex(j);
      if (index < 1 || index > kProvinceCapacity) continue;
      const MapPixel b = ImagePixel(ProvinceAt(session, index));
      painter.drawLine(a.x, a.y, b.x, b.y);
    }
  }
}

void MapCanvas::DrawView(const Session& session, MapView view) {
  if (!IsReady()) return;
  QPainter map(&map_);
  QPainter minimap(&minimap_);
  const int count = DrawnProvinceCount(session.GenSettings);
  if (view == MapView::Nations) {
    for (int i = 1; i <= count; ++i) {
      const MapPixel mini = MinimapPixel(ProvinceAt(session, i));
      minimap.fillRect(mini.x - 1, mini.y + 1, 2, 2, Rgb(kSilver));
    }
  }
  for (int i = 1; i <= count; ++i) DrawSquare(map, minimap, ProvinceAt(session, i), view, true);
}

void MapCanvas::DrawProvince(const Session& session, MapView view, int index) {
  if (!IsReady() || index < 1 || index > DrawnProvinceCount(session.GenSettings)) return;
  QPainter map(&map_);
  QPainter minimap(&minimap_);
  DrawSquare(map, minimap, ProvinceAt(session, index), view, false);
}

QImage RenderMapView(const Session& session, MapView view) {
  MapCanvas canvas;
  if (!canvas.Allocate()) return {};
  canvas.DrawAdjacency(session);
  canvas.DrawView(session, view);
  return canvas.map();
}

std::string ExportMapView(const Session& session, MapView view, const QString& file) {
  const QImage picture = RenderMapView(session, view);
  if (picture.isNull()) return "not enough memory for the map picture";
  if (!picture.save(file, "PNG")) return "cannot write \"" + file.toStdString() + "\"";
  return {};
}

std::string ExportMapViewNamed(const Session& session, const std::string& view, const std::filesystem::path& file) {
  const std::optional<MapView> shown = MapViewByName(view);
  if (!shown) return "\"" + view + "\" is no map view";
  return ExportMapView(session, *shown, QString::fromStdString(file.string()));
}

}  // namespace tarvex::ui
