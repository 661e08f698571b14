/*
 * Times a 3 KB preference write, reported at the 99th percentile, and a frame while a scheduled
 * call is still far off.
 */
#include <benchmark/benchmark.h>

#include "platform/storage/preferences.h"
#include "samples.h"
#include "support/test_run.h"

namespace hearts {
namespace {

void PreferenceWrite3KB(benchmark::State& state) {
  const TestRun run;
  Samples samples;
  int pass = 0;
  for (auto _ : state) {
    // The letter changes with each pass, from b on, so that no write repeats the text before it.
    const QString text(3072, QChar('a' + ++pass % 26));
    samples.Time([&text] { Preferences::SetString("record", text); });
  }
  state.counters["p99_ms"] = samples.PercentileMs(99);
}
BENCHMARK(PreferenceWrite3KB)->Unit(benchmark::kMillisecond);

void FrameWithNothingDue(benchmark::State& state) {
  TestRun run;
  run.owner.CallAfter(1e9, [] {});
  for (auto _ : state) run.Frame();
}
BENCHMARK(FrameWithNothingDue)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hearts
