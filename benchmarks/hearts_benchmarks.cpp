#include <benchmark/benchmark.h>

#include "foundation/reports/print_log.h"
#include "hearts/headless_table.h"
#include "hearts/rules/heart_bot_logic.h"
#include "platform/core/time.h"
#include "samples.h"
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

// One save in the middle of a round, as after every card. The target is 0.3 ms at the 99th
// percentile.
void OneSaveOfTheGame(benchmark::State& state) {
  TestRun run;
  PrintLog::StopLog();
  auto& table = run.LoadScene<HeadlessTable>();
  constexpr std::size_t kCardsLeft = 7;
  while (table.engine.Phase() != GamePhase::humanTurn ||
         table.engine.Seats.Human().CardList.size() > kCardsLeft) {
    table.Act();
    run.Frame();
  }
  Samples samples;
  for (auto _ : state) samples.Time([&table] { table.engine.Saves.SaveHeartsGame(); });
  state.counters["p99_ms"] = samples.PercentileMs(99);
}
BENCHMARK(OneSaveOfTheGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hearts
