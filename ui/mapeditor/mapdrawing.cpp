/*
 * Draws the map editor's two pictures, a full-size map of adjacency lines and province squares and
 * a small minimap of dots, into 32-bit QImages owned by MapCanvas. Allocate must succeed before
 * anything is drawn; while either image is null, each drawing call returns at once. RenderMapView
 * draws the lines first and the squares after them, so the squares cover the line ends, and
 * ExportMapView saves the result as a PNG and returns an error text or an empty string. A
 * province's colour comes from the view's legend table through ProvinceColour, and IsOutlined
 * picks the white squares with a black edge. Squares and dots are written into the scanlines by
 * Fill, while the lines go through QPainter.
 */
#include "mapdrawing.h"

#include <QPainter>

#include <algorithm>

#include "mapeditor.h"

namespace tarvex::ui {
namespace {

// The ground that Clear puts on the whole minimap before any province dot is drawn over it.
constexpr QRgb kMinimapSea = 0xFF5078A0;

// A checked lookup in a legend table: any item outside 0..N-1 gives black rather than reading past
// the table.
template <std::size_t N>
std::uint32_t ColourOf(const std::array<LegendEntry, N>& table, int item) {
  // The Goods view passes Goods - 1, so a province with Goods 0 looks up item -1 and comes out
  // black.
  return item >= 0 && item < static_cast<int>(N) ? table[static_cast<std::size_t>(item)].rgb : kBlack;
}

// Sets the alpha byte so a table colour becomes an opaque QRgb, which is the form a Format_RGB32
// pixel takes.
QRgb Pixel(std::uint32_t rgb) { return static_cast<QRgb>(0xFF000000u | rgb); }

// A solid rectangle written straight into the picture, clipped to it: the
// same pixels QPainter fills for a whole-pixel rectangle, without its cost
// per call, which is most of a view's redraw.
void Fill(QImage& image, int x, int y, int width, int height, QRgb colour) {
  // The rectangle is clipped to the picture on both axes. For example, x = -5 with width 6 gives
  // left 0 and right 1, a single column.
  const int left = std::max(0, x);
  const int right = std::min(image.width(), x + width);
  // A rectangle lying wholly left or right of the picture writes nothing.
  if (left >= right) return;
  for (int row = std::max(0, y); row < std::min(image.height(), y + height); ++row) {
    // A scanline can be read as QRgb only because Allocate makes both pictures in Format_RGB32, at
    // four bytes a pixel.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(line + left, line + right, colour);
  }
}

// The 6 x 6 square from (x - 3, y - 3) to (x + 2, y + 2) and the 2 x 2 minimap
// dot from (mx - 1, my + 1). An unowned province in the nations view keeps the
// silver dot a whole view gives every province first, or gets one alone.
void DrawSquare(QImage& map, QImage& minimap, const TProvince& p, MapView view, bool wholeView) {
  const MapPixel at = ImagePixel(p);
  const QRgb colour = Pixel(ProvinceColour(p, view));
  // Drawing a 6 x 6 black square and then a 4 x 4 white one inside it leaves a black edge one
  // pixel wide. Ivory then gets a 2 x 2 black centre, which sets it apart from sugar.
  if (IsOutlined(p, view)) {
    Fill(map, at.x - 3, at.y - 3, 6, 6, Pixel(kBlack));
    Fill(map, at.x - 2, at.y - 2, 4, 4, Pixel(kWhite));
    if (view == MapView::Goods && p.Goods == kIvoryGoods) Fill(map, at.x - 1, at.y - 1, 2, 2, Pixel(kBlack));
  } else {
    Fill(map, at.x - 3, at.y - 3, 6, 6, colour);
  }
  const MapPixel mini = MinimapPixel(p);
  const bool unowned = view == MapView::Nations && p.Owner <= 0;
  // In a whole view, DrawView has already given every province a silver dot, so an unowned
  // province stops here. Redrawn on its own, it paints silver itself, which covers the dot of any
  // earlier owner.
  if (unowned && wholeView) return;
  Fill(minimap, mini.x - 1, mini.y + 1, 2, 2, unowned ? Pixel(kSilver) : colour);
}

// This does no bounds check, so each caller keeps the index within the range it draws.
const TProvince& ProvinceAt(const Session& session, int index) {
  return session.world.Provinces[static_cast<std::size_t>(index)];
}

}  // namespace

// A linear search: a name's position in kMapViewNames is taken as the enum value, so the table
// must list the views in enum order.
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

// There is no range check, so the view must be one of the enum's values.
const char* MapViewName(MapView view) { return kMapViewNames[static_cast<std::size_t>(view)]; }

std::uint32_t ProvinceColour(const TProvince& p, MapView view) {
  switch (view) {
    case MapView::Terrain: return ColourOf(kTerrainLegend, p.Terrain);
    case MapView::Climate: return ColourOf(kClimateLegend, p.Climate);
    // The goods and religion tables start at value 1, so they are offset by one. The terrain and
    // climate tables start at 0.
    case MapView::Goods: return ColourOf(kGoodsLegend, p.Goods - 1);
    case MapView::Religion: return ColourOf(kReligionLegend, p.Religion - 1);
    case MapView::Nations: return p.Owner > 0 ? NationColour(p.Owner) : kWhite;
  }
  // Reached only for a view value outside the enum.
  return kBlack;
}

bool MapCanvas::Allocate(int mapWidth, int mapHeight, int minimapWidth, int minimapHeight) {
  map_ = QImage(mapWidth, mapHeight, QImage::Format_RGB32);
  minimap_ = QImage(minimapWidth, minimapHeight, QImage::Format_RGB32);
  // If either allocation failed, both images are dropped, so IsReady stays false and every drawing
  // call does nothing.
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
  // The count is clamped to 0..kMaxProvinceCount, so a corrupt setting cannot index past the
  // province array.
  const int count = std::clamp(static_cast<int>(session.GenSettings.ProvinceCount), 0, kMaxProvinceCount);
  for (int i = 1; i <= count; ++i) {
    // Provinces are numbered from 1, and slot 0 is never drawn.
    const TProvince& from = ProvinceAt(session, i);
    const MapPixel a = ImagePixel(from);
    for (const std::int16_t j : from.Adjacent) {
      // A zero ends a province's list of neighbours.
      if (j == 0) break;
      if (j < i) continue;  // the pair was drawn from j
      const int index = ProvinceIndex(j);
      // A neighbour whose index falls outside the province array is skipped rather than read.
      if (index < 1 || index > kProvinceCapacity) continue;
      const MapPixel b = ImagePixel(ProvinceAt(session, index));
      painter.drawLine(a.x, a.y, b.x, b.y);
    }
  }
}

void MapCanvas::DrawView(const Session& session, MapView view) {
  if (!IsReady()) return;
  const int count = DrawnProvinceCount(session.GenSettings);
  // In the nations view, every dot starts silver. DrawSquare then paints over the dots of owned
  // provinces and leaves the unowned ones silver.
  if (view == MapView::Nations) {
    for (int i = 1; i <= count; ++i) {
      const MapPixel mini = MinimapPixel(ProvinceAt(session, i));
      Fill(minimap_, mini.x - 1, mini.y + 1, 2, 2, Pixel(kSilver));
    }
  }
  for (int i = 1; i <= count; ++i) DrawSquare(map_, minimap_, ProvinceAt(session, i), view, true);
}

void MapCanvas::DrawProvince(const Session& session, MapView view, int index) {
  // An index outside 1..DrawnProvinceCount is ignored.
  if (!IsReady() || index < 1 || index > DrawnProvinceCount(session.GenSettings)) return;
  DrawSquare(map_, minimap_, ProvinceAt(session, index), view, false);
}

QImage RenderMapView(const Session& session, MapView view) {
  MapCanvas canvas;
  // A failed allocation returns a null image, which ExportMapView reports as a shortage of memory.
  if (!canvas.Allocate()) return {};
  canvas.DrawAdjacency(session);
  canvas.DrawView(session, view);
  return canvas.map();
}

std::string ExportMapView(const Session& session, MapView view, const QString& file) {
  const QImage picture = RenderMapView(session, view);
  if (picture.isNull()) return "not enough memory for the map picture";
  if (!picture.save(file, "PNG")) return "cannot write \"" + file.toStdString() + "\"";
  // An empty string means the file was written.
  return {};
}

std::string ExportMapViewNamed(const Session& session, const std::string& view, const std::filesystem::path& file) {
  const std::optional<MapView> shown = MapViewByName(view);
  // An unknown view name is reported back without touching any file.
  if (!shown) return "\"" + view + "\" is no map view";
  return ExportMapView(session, *shown, QString::fromStdString(file.string()));
}

}  // namespace tarvex::ui
