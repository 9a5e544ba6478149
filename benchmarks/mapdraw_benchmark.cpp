// How long the map editor's pictures take on the demo world (824 provinces,
// the five special ones and their borders): a full redraw of each view, the
// adjacency lines, and the repaint of a selection with its redraw.
#include <benchmark/benchmark.h>

#include <memory>

#include "mapdrawing.h"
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
