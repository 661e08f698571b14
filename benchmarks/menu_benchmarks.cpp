#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "driver/driver.h"
#include "foundation/reports/print_log.h"
#include "foundation/state/orvek_constants.h"
#include "platform/scene/stage.h"
#include "samples.h"

namespace hearts {
namespace {

// From the scene change to a laid-out menu. The first load also compiles and rasterises. The target
// is 100 ms.
void MainMenuLoad(benchmark::State& state) {
  const QTemporaryDir folder;
  Driver driver({.dataDir = folder.path()}, QDateTime({2025, 3, 3}, {12, 0}), {1280, 720});
  driver.Launch();
  PrintLog::StopLog();
  driver.Wait(0.1);
  Samples samples;
  for (auto _ : state) {
    samples.Time([&driver] {
      Run::Current().Scenes().Load(OrvekConstants::SceneNames::MAIN_SCENE);
      driver.Frame();
      driver.Frame();
    });
  }
  state.counters["median_ms"] = samples.PercentileMs(50);
  state.counters["slowest_ms"] = samples.PercentileMs(100);
}
BENCHMARK(MainMenuLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace hearts
