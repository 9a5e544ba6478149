// How long the program takes from its start to the main window shown and
// filled, on the demo folder with the offscreen platform: the whole start-up
// (the application object included) and its two parts, the load of the game
// folder and the main window's creation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "generationrun.h"
#include "main/startup.h"
#include "mapeditor/formmap.h"
#include "readers.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

// The demo folder with its backup made, so no first-run question stops the
// start; removed at exit.
struct DemoCopy {
  DemoCopy() {
    dir = fs::temp_directory_path() / ("tarvex-startup-benchmark-" + std::to_string(std::random_device{}()) + "-" +
                                        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::copy(TARVEX_DEMO_DIR, dir, fs::copy_options::recursive);
    fs::copy(dir / "DB", dir / "Backup", fs::copy_options::recursive);
  }
  ~DemoCopy() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

const fs::path& GameDir() {
  static const DemoCopy copy;
  return copy.dir;
}

int argc = 1;
char programName[] = "startup_benchmark";
char* argv[] = {programName, nullptr};

void BM_StartToMainWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QApplication app(argc, argv);
    ui::QtUserInterface boxes;
    Session session(boxes);
    session.GameDir = GameDir();
    const auto form = ui::StartMainWindow(session, boxes);
    QApplication::processEvents();
    benchmark::DoNotOptimize(form->isVisible());
  }
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond);

void BM_LoadDemoFolder(benchmark::State& state) {
  ui::QtUserInterface boxes;
  for (auto _ : state) {
    Session session(boxes);
    session.GameDir = GameDir();
    benchmark::DoNotOptimize(LoadSettings(session, true));
  }
}
BENCHMARK(BM_LoadDemoFolder)->Unit(benchmark::kMillisecond);

// The windows alone: the application object already exists.
void BM_BuildAndShowMainWindow(benchmark::State& state) {
  QApplication app(argc, argv);
  ui::QtUserInterface boxes;
  Session session(boxes);
  session.GameDir = GameDir();
  LoadSettings(session, true);
  for (auto _ : state) {
    ui::FormGener form(session);
    form.ShowSettings();
    form.setFixedSize(form.sizeHint());
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.isVisible());
  }
}
BENCHMARK(BM_BuildAndShowMainWindow)->Unit(benchmark::kMillisecond);

// "Roll again" in the preview of a run, from the click to the new world shown
// in the map editor: the reload, the run up to the preview, its files made,
// and the window drawn again. The run is aborted afterwards, untimed.
void BM_RollAgainInPreview(benchmark::State& state) {
  QApplication app(argc, argv);
  ui::QtUserInterface boxes;
  Session session(boxes);
  session.GameDir = GameDir();
  session.OverrideSetting("EditorEnabled", "1");
  session.OverrideSetting("GeneratorMode", "0");
  LoadSettings(session, true);
  ui::FormMap map(session);
  std::chrono::steady_clock::time_point clicked;
  double elapsed = 0;
  int shown = 0;
  boxes.SetPreview([&](Session&, const PreviewWorld& world) {
    const bool first = shown++ == 0;
    QTimer::singleShot(0, &map, [&, first] {
      if (first) {
        clicked = std::chrono::steady_clock::now();
        map.findChild<QPushButton*>("BitBtnRollAgain")->click();
      } else {
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
        map.findChild<QPushButton*>("BitBtnAbort")->click();
      }
    });
    return map.ShowPreview(world);
  });
  for (auto _ : state) {
    shown = 0;
    benchmark::DoNotOptimize(RunGeneration(session));
    if (shown != 2) {
      state.SkipWithError("the preview showed no second world");
      break;
    }
    state.SetIterationTime(elapsed);
  }
}
BENCHMARK(BM_RollAgainInPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

int main(int benchmarkArgc, char** benchmarkArgv) {
  // No display needed, and the same figures on every machine.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&benchmarkArgc, benchmarkArgv);
  if (benchmark::ReportUnrecognizedArguments(benchmarkArgc, benchmarkArgv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
