#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app.h"
#include "platform/core/frame_pump.h"
#include "process_time.h"

namespace hearts {
namespace {

void RunEventsFor(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
}

// The game as a player starts it, with its window and the system's clock, while the first start's
// privacy panel waits for the player. The target is no CPU at all.
void WindowAtRest(benchmark::State& state) {
  constexpr double kLongestStartSeconds = 30;
  constexpr double kStillSeconds = 1;
  constexpr double kMeasureSeconds = 2;
  const QTemporaryDir folder;
  const SystemClock clock;
  App app({.dataDir = folder.path()}, clock);
  const auto window = app.OpenWindow({1280, 720});
  const FramePump pump(Run::Current().Loop());

  int frames = 0;
  int drawn = 0;
  Owner counting;
  Run::Current().Loop().OnFrameBeginning.Listen(counting, [&frames] { ++frames; });
  QObject::connect(window.get(), &QQuickWindow::afterRendering, [&drawn] { ++drawn; });
  // At rest nothing is due, not even the consent form's time-out, and nothing has moved for a
  // while. A start on a busy machine can take seconds.
  QElapsedTimer starting;
  starting.start();
  for (int before = -1; starting.elapsed() < kLongestStartSeconds * 1000;) {
    if (before == frames && !Run::Current().Loop().SecondsUntilNextFrame()) break;
    before = frames;
    RunEventsFor(kStillSeconds);
  }
  const double restsAfterSeconds = static_cast<double>(starting.elapsed()) / 1e3;
  frames = drawn = 0;

  double cpuSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    QElapsedTimer wall;
    wall.start();
    const double before = ProcessCpuSeconds();
    RunEventsFor(kMeasureSeconds);
    cpuSeconds += ProcessCpuSeconds() - before;
    wallSeconds += static_cast<double>(wall.nsecsElapsed()) / 1e9;
  }
  state.counters["rests_after_s"] = restsAfterSeconds;
  state.counters["frames"] = frames;
  state.counters["drawn"] = drawn;
  state.counters["cpu_percent"] = 100 * cpuSeconds / wallSeconds;
}
BENCHMARK(WindowAtRest)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace hearts
