// How long a run and each of its steps take on the demo world. A run writes
// files, so it works on a copy of the demo folder in a temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "generation.h"
#include "generationrun.h"
#include "readers.h"
#include "writers.h"

namespace tarvex {
namespace {

// Accepts every box and the preview.
class QuietUi : public UserInterface {
 public:
  Button ShowMessage(BoxKind, const std::string&, const std::vector<Button>& buttons) override {
    return buttons.front();
  }
  void Beep() override {}
  void SetProgress(int) override {}
  Button ShowPreview(Session&) override { return Button::Ok; }
};

// The demo folder copied once per process, and a session loaded on it with
// every map step switched on.
struct DemoWorld {
  DemoWorld() : session(std::make_unique<Session>(ui)) {
    dir = std::filesystem::temp_directory_path() / "tarvex-benchmark-game";
    std::filesystem::remove_all(dir);
    std::filesystem::copy(TARVEX_DEMO_DIR, dir, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir / "Backup");  // no backup question
    session->GameDir = dir;
    for (const char* flag : {"IsRandomClimate", "ClimateAffectsSeas", "IsRandomTerain", "IsRandomManpower",
                             "IsRandomIncome", "IsRandomColonDiff", "IsRandomNativTolerance", "IsRandomNativCombat",
                             "IsRandomTradeNegotiation", "IsRandomNativPopulation", "IsRandomGoods",
                             "IsGoodsTerrainDependency", "IsContinentSpecifs"}) {
      session->OverrideSetting(flag, "1");
    }
    session->OverrideSetting("EditorEnabled", "0");
    session->FixedSeed = 1;
    LoadSettings(*session, true);
    loaded = session->world;
  }
  ~DemoWorld() { std::filesystem::remove_all(dir); }

  static DemoWorld& Get() {
    static DemoWorld world;
    return world;
  }

  QuietUi ui;
  std::unique_ptr<Session> session;
  std::filesystem::path dir;
  World loaded;
};

void BM_LoadSettingsFull(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  for (auto _ : state) LoadSettings(*demo.session, true);
}
BENCHMARK(BM_LoadSettingsFull)->Unit(benchmark::kMicrosecond);

void BM_RunGenerationMapOnly(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  demo.session->GenSettings.GeneratorMode = 1;
  for (auto _ : state) {
    state.PauseTiming();
    demo.session->world = demo.loaded;
    state.ResumeTiming();
    benchmark::DoNotOptimize(RunGeneration(*demo.session));
  }
}
BENCHMARK(BM_RunGenerationMapOnly)->Unit(benchmark::kMicrosecond);

// One step of the run on the freshly loaded world.
template <void (*Step)(Session&)>
void BM_Step(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  demo.session->rng.SetSeed(1);
  for (auto _ : state) {
    state.PauseTiming();
    demo.session->world = demo.loaded;
    state.ResumeTiming();
    Step(*demo.session);
  }
}
BENCHMARK(BM_Step<GenerateClimate>)->Name("BM_GenerateClimate")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<GenerateTerrain>)->Name("BM_GenerateTerrain")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<GenerateProvinceValues>)->Name("BM_GenerateProvinceValues")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<GenerateGoods>)->Name("BM_GenerateGoods")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<GenerateManpowerAndIncome>)->Name("BM_GenerateManpowerAndIncome")->Unit(benchmark::kMicrosecond);

void BM_BuildProvinceDatabase(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  for (auto _ : state) benchmark::DoNotOptimize(BuildProvinceDatabase(*demo.session));
}
BENCHMARK(BM_BuildProvinceDatabase)->Unit(benchmark::kMicrosecond);

void BM_WriteProvinceDatabase(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  for (auto _ : state) benchmark::DoNotOptimize(WriteProvinceDatabase(*demo.session));
}
BENCHMARK(BM_WriteProvinceDatabase)->Unit(benchmark::kMicrosecond);

void BM_EconomyTables(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildGoodsTable(*demo.session));
    benchmark::DoNotOptimize(BuildTaxStabilityTable(demo.session->GenSettings));
  }
}
BENCHMARK(BM_EconomyTables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvex

BENCHMARK_MAIN();
