// How long a run and each of its steps take on the demo world. A run writes
// files, so it works on a copy of the demo folder in a temporary directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "steps.h"
#include "quietui.h"
#include "writers.h"
#include "generationrun.h"
#include "readers.h"

namespace tarvex {
namespace {

// The demo folder copied once per process, and a session loaded on it with
// every map step switched on.
struct DemoWorld {
  // Session is built from ui, which is declared before session and so is already constructed;
  // declaring them in the other order would hand it an unbuilt member.
  DemoWorld() : session(std::make_unique<Session>(ui)) {
    // A name of its own, so two benchmark runs never share or delete a folder.
    dir = std::filesystem::temp_directory_path() /
          ("tarvex-benchmark-game-" + std::to_string(std::random_device{}()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::copy(TARVEX_DEMO_DIR, dir, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir / "Backup");  // no backup question
    session->GameDir = dir;
    // All overrides go in before the single LoadSettings call at the end.
    for (const char* flag : {"IsRandomClimate", "ClimateAffectsSeas", "IsRandomTerain", "IsRandomManpower",
                             "IsRandomIncome", "IsRandomColonDiff", "IsRandomNativTolerance", "IsRandomNativCombat",
                             "IsRandomTradeNegotiation", "IsRandomNativPopulation", "IsRandomGoods",
                             "IsGoodsTerrainDependency", "IsContinentSpecifs"}) {
      session->OverrideSetting(flag, "1");
    }
    session->OverrideSetting("EditorEnabled", "0");
    for (const char* flag : {"IsRandomReligProv", "IsRandomReligNation", "RandomRelations"}) {
      session->OverrideSetting(flag, "1");
    }
    session->OverrideSetting("FantasyMode", "0");
    session->OverrideSetting("UseHistDiplMatrix", "0");
    session->OverrideSetting("RandomStartLoc", "3");
    session->FixedSeed = 1;
    LoadSettings(*session, true);
    // A snapshot of the world as loaded: the timed benchmarks copy it back into the session before
    // each iteration, so no iteration sees what an earlier one generated.
    loaded = session->world;
  }
  // Runs at process exit, since the only instance is the function-local static in Get.
  ~DemoWorld() { std::filesystem::remove_all(dir); }

  // Built on the first call, which every benchmark makes before its timed loop, so the copy and
  // the load are never timed; all benchmarks then share this one session.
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
  // Each iteration loads into the shared session again, replacing its world.
  for (auto _ : state) LoadSettings(*demo.session, true);
}
BENCHMARK(BM_LoadSettingsFull)->Unit(benchmark::kMicrosecond);

void BM_RunGenerationMapOnly(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  // Set straight in GenSettings after the load; the session is shared, so this mode stays for
  // later benchmarks until another one sets it.
  demo.session->GenSettings.GeneratorMode = 1;
  for (auto _ : state) {
    // The world copy is paused out of the timing, so only the run is measured.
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
  // Seeded once, not per iteration: iterations continue the same random sequence, unlike
  // BM_ScenarioText, which reseeds on every pass.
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

void BM_RunGenerationScenario(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  demo.session->GenSettings.GeneratorMode = 0;
  for (auto _ : state) {
    state.PauseTiming();
    demo.session->world = demo.loaded;
    state.ResumeTiming();
    benchmark::DoNotOptimize(RunGeneration(*demo.session));
  }
}
BENCHMARK(BM_RunGenerationScenario)->Unit(benchmark::kMicrosecond);

// The scenario steps as the run calls them: majors, then placement and growth
// over the generation borders.
void PlaceAndGrow(Session& session) {
  SelectMajors(session);
  PlaceStartLocations(session);
  GrowStartingTerritories(session);
}
BENCHMARK(BM_Step<GenerateReligions>)->Name("BM_GenerateReligions")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<PlaceAndGrow>)->Name("BM_MajorsPlacementAndGrowth")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<ApplyNationReligions>)->Name("BM_ApplyNationReligions")->Unit(benchmark::kMicrosecond);

// The scenario texts, built on a world whose nations have been placed.
template <std::string (*Build)(Session&)>
void BM_ScenarioText(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  for (auto _ : state) {
    state.PauseTiming();
    demo.session->world = demo.loaded;
    // Reseeding and placing inside the pause give each Build call the same placed world, with the
    // placement itself untimed.
    demo.session->rng.SetSeed(1);
    PlaceAndGrow(*demo.session);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Build(*demo.session));
  }
}
// Adapts BuildRevoltDefinitions, which takes the world and the settings, to the Session& signature
// that BM_ScenarioText needs.
std::string BuildRevolts(Session& session) { return BuildRevoltDefinitions(session.world, session.GenSettings); }
BENCHMARK(BM_ScenarioText<BuildScenarioFile>)->Name("BM_BuildScenarioFile")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScenarioText<BuildDiplomaticMatrix>)->Name("BM_BuildDiplomaticMatrix")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScenarioText<BuildColonistsTable>)->Name("BM_BuildColonistsTable")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScenarioText<BuildRevolts>)->Name("BM_BuildRevoltDefinitions")->Unit(benchmark::kMicrosecond);

void BM_BuildProvinceDatabase(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  // No restore: it works on whatever world the shared session holds when this benchmark runs.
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
    // Both tables are timed together in each iteration; the tax table needs only the settings.
    benchmark::DoNotOptimize(BuildTaxStabilityTable(demo.session->GenSettings));
  }
}
BENCHMARK(BM_EconomyTables)->Unit(benchmark::kMicrosecond);

// The preview answers "Roll again" once, then Abort; it times the roll, from
// the answer to the next world shown, reload and files made included.
class RollingUi : public QuietUi {
 public:
  PreviewAnswer ShowPreview(Session&, const PreviewWorld&) override {
    // Post-increment: the first call sees 0, starts the clock and rolls again; the second measures
    // the time since then and aborts.
    if (shown_++ == 0) {
      rolled_ = std::chrono::steady_clock::now();
      return PreviewAnswer::RollAgain;
    }
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - rolled_).count();
    return PreviewAnswer::Abort;
  }
  void Reset() { shown_ = 0; }
  // Two previews mean the roll reached a second world.
  bool Rolled() const { return shown_ == 2; }
  double elapsed = 0;

 private:
  int shown_ = 0;
  std::chrono::steady_clock::time_point rolled_;
};

void BM_RollAgain(benchmark::State& state) {
  DemoWorld& demo = DemoWorld::Get();
  RollingUi ui;
  // A session of its own, with RollingUi as its interface, on the same copied folder and with the
  // same overrides as the shared one.
  Session session(ui);
  session.GameDir = demo.session->GameDir;
  session.SettingOverrides = demo.session->SettingOverrides;
  // Replaces the copied "0"; GeneratorMode follows the benchmark argument, 0, 1 or 2.
  session.OverrideSetting("EditorEnabled", "1");
  session.OverrideSetting("GeneratorMode", std::to_string(state.range(0)));
  session.FixedSeed = 1;
  // The original map the scenario-only mode restores.
  std::filesystem::copy_file(session.GameDir / "DB" / "Province.csv", session.GameDir / "Backup" / "Province.csv",
                             std::filesystem::copy_options::skip_existing);
  LoadSettings(session, true);
  for (auto _ : state) {
    // Reset before each run, so Rolled checks only this run's previews.
    ui.Reset();
    benchmark::DoNotOptimize(RunGeneration(session));
    if (!ui.Rolled()) {
      // Without a second preview, elapsed is stale, so the benchmark stops instead of reporting
      // it.
      state.SkipWithError("the run showed no second world");
      break;
    }
    // With UseManualTime, this time, not the whole RunGeneration, is the iteration's time.
    state.SetIterationTime(ui.elapsed);
  }
}
BENCHMARK(BM_RollAgain)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
