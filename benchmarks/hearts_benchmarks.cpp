#include <benchmark/benchmark.h>

#include "foundation/reports/print_log.h"
#include "hearts/headless_table.h"
#include "hearts/rules/heart_bot_logic.h"
#include "platform/core/time.h"
#include "support/test_run.h"

namespace hearts {
namespace {

// Whole games at 60 frames a second and the table's own speed, with every save. The player never
// stops to think. The target is 1,000 times real speed. The second run divides by processor time,
// which a machine that is busy with other work leaves alone.
void GameWithoutAScreen(benchmark::State& state) {
  TestRun run;
  PrintLog::StopLog();
  HeartBotLogic::Botlevel() = BotLevel::Advanced;
  for (auto _ : state) {
    auto& table = run.LoadScene<HeadlessTable>();
    while (!table.IsFinished()) {
      table.Act();
      run.Frame();
    }
  }
  state.counters["times_real_speed"] = {Time::RealSeconds(), benchmark::Counter::kIsRate};
}
BENCHMARK(GameWithoutAScreen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(GameWithoutAScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace hearts
