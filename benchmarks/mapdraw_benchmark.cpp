// How long the map editor's pictures take on the demo world (824 provinces,
// the five special ones and their borders): a full redraw of each view at
// 100 %, a window's worth of the map drawn at each zoom, the adjacency lines,
// one painting click with its redraw and its undo, and the repaint of a
// selection with its redraw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <QPainter>

#include "mapdocument.h"
#include "mapdrawing.h"
#include "maprenderer.h"
#include "quietui.h"
#include "mapedits.h"
#include "mapeditor.h"
#include "readers.h"

namespace tarvex {
namespace {

// The demo loaded once; reading never writes, so the folder itself serves.
struct Demo {
  Demo() : session(std::make_unique<Session>(ui)) {
    session->GameDir = TARVEX_DEMO_DIR;
    LoadSettings(*session, true);
  }
  static Demo& Get() {
    static Demo demo;
    return demo;
  }
  QuietUi ui;
  std::unique_ptr<Session> session;
};

void BM_RedrawView(benchmark::State& state) {
  const Session& session = *Demo::Get().session;
  const auto view = static_cast<ui::MapView>(state.range(0));
  ui::MapCanvas canvas;
  canvas.Allocate();
  canvas.DrawAdjacency(session);
  for (auto _ : state) {
    canvas.DrawView(session, view);
    benchmark::DoNotOptimize(canvas.map().constBits());
  }
  state.SetLabel(ui::MapViewName(view));
}
BENCHMARK(BM_RedrawView)->DenseRange(0, ui::kMapViewCount - 1)->Unit(benchmark::kMicrosecond);

// The part of the map a large window shows (1600 x 1000 widget pixels),
// drawn at the zoom in percent, around the middle of the map.
void BM_RedrawZoomed(benchmark::State& state) {
  const Session& session = *Demo::Get().session;
  const MapGeometry geometry(static_cast<double>(state.range(0)) / 100.0);
  const MapSize whole = geometry.WidgetSize();
  const QRect area(std::max(0, whole.width / 2 - 800), std::max(0, whole.height / 2 - 500), 1600, 1000);
  QImage window(area.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&window);
    painter.translate(-area.topLeft());
    ui::DrawZoomedMap(painter, session, ui::MapView::Terrain, geometry, area);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_RedrawZoomed)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// A painting click as the window makes it: the document paints the province
// under the pointer, the picture redraws it, then undo reverts and redraws.
void BM_PaintClickRedrawUndo(benchmark::State& state) {
  Session& session = *Demo::Get().session;
  ui::MapCanvas canvas;
  canvas.Allocate();
  canvas.DrawAdjacency(session);
  canvas.DrawView(session, ui::MapView::Terrain);
  MapDocument document(session);
  document.Prepare(true, false);
  document.PickLegend(PaintField::Goods, 5);  // Gold: the mine rule draws too
  const MapPixel at = ImagePixel(session.world.Provinces[100]);
  for (auto _ : state) {
    MapDocument::ClickResult click = document.Click(at);
    if (!click.edit) {
      state.SkipWithError("the click painted nothing");
      break;
    }
    for (const int id : document.Apply(*click.edit)) canvas.DrawProvince(session, ui::MapView::Goods, id);
    for (const int id : document.Revert(*click.edit)) canvas.DrawProvince(session, ui::MapView::Goods, id);
    benchmark::DoNotOptimize(canvas.map().constBits());
  }
}
BENCHMARK(BM_PaintClickRedrawUndo)->Unit(benchmark::kMicrosecond);

void BM_AdjacencyLines(benchmark::State& state) {
  const Session& session = *Demo::Get().session;
  ui::MapCanvas canvas;
  canvas.Allocate();
  for (auto _ : state) {
    canvas.DrawAdjacency(session);
    benchmark::DoNotOptimize(canvas.map().constBits());
  }
}
BENCHMARK(BM_AdjacencyLines)->Unit(benchmark::kMicrosecond);

// A 400 x 300 pixel selection repainted with a terrain and redrawn.
void BM_PaintSelection(benchmark::State& state) {
  Session& session = *Demo::Get().session;
  ui::MapCanvas canvas;
  canvas.Allocate();
  canvas.DrawAdjacency(session);
  canvas.DrawView(session, ui::MapView::Terrain);
  int terrain = 0;
  std::size_t painted = 0;
  for (auto _ : state) {
    const std::vector<int> ids = ProvincesInRectangle(session, 900, 100, 400, 300);
    for (const int id : ids) {
      PaintProvince(session, id, PaintField::Terrain, terrain);
      canvas.DrawProvince(session, ui::MapView::Terrain, id);
    }
    painted = ids.size();
    terrain = (terrain + 1) % 5;
  }
  state.counters["provinces"] = static_cast<double>(painted);
}
BENCHMARK(BM_PaintSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvex

BENCHMARK_MAIN();
