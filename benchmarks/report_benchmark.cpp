// How long the run report takes to build from a generated demo world: what
// the Report window and --report wait for after each run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "generationreport.h"
#include "generationrun.h"
#include "quietui.h"
#include "readers.h"

namespace tarvex {
namespace {

// One seeded mode-0 run of a copy of the demo folder with every random step
// on, the world before it captured as the report compares against it.
struct GeneratedDemo {
  GeneratedDemo() : session(std::make_unique<Session>(ui)) {
    dir = std::filesystem::temp_directory_path() /
          ("tarvex-report-benchmark-" + std::to_string(std::random_device{}()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::copy(TARVEX_DEMO_DIR, dir, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir / "Backup");
    session->GameDir = dir;
    for (const char* flag : {"IsRandomGoods", "IsGoodsTerrainDependency", "IsContinentSpecifs", "IsRandomReligNation",
                             "RandomRelations", "IsRandomNativPopulation", "IsRandomNativCombat"}) {
      session->OverrideSetting(flag, "1");
    }
    session->OverrideSetting("EditorEnabled", "0");
    session->OverrideSetting("UseHistDiplMatrix", "0");
    session->OverrideSetting("RandomStartLoc", "6");
    session->FixedSeed = 1;
    LoadSettings(*session, true);
    start = CaptureRunStart(*session);
    files = RunGeneration(*session).files;
  }
  ~GeneratedDemo() { std::filesystem::remove_all(dir); }

  QuietUi ui;
  std::unique_ptr<Session> session;
  std::filesystem::path dir;
  RunStart start;
  std::vector<std::string> files;
};

void BM_BuildGenerationReport(benchmark::State& state) {
  static GeneratedDemo demo;
  for (auto _ : state) {
    GenerationReport report = BuildGenerationReport(*demo.session, demo.start, 1, demo.files);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_BuildGenerationReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

BENCHMARK_MAIN();
