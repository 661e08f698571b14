#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journeys/table_journey.h"
#include "process_memory.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

constexpr int kGames = 50;
constexpr int kFreeTable = 0;

// The journeys' player, with no test around it: the real app through its real screens, on the
// virtual clock.
class Player final : public TableJourney {
 public:
  void Start() { StartToMenu(); }

  // From a clear menu to the free table, every round to the results, and home to a clear menu
  // again.
  void PlayAGame(bool first) {
    Journey::EnterTable(kFreeTable);
    if (first) PlayFast();
    PlayGame();
    Await("the results", [this] { return Sees("PlaceText"); });
    TapWhenReady("GotoHomeButton");
    WaitForScene(SceneNames::MAIN_SCENE);
    ClearPopUps();
  }

 private:
  void TestBody() override {}
};

// Whole games, one after another, as a player plays them, with two scene changes each. What the
// process holds is read in the menu after each game; the mark is that the last reading is within 5%
// of the first.
void MemoryOverFiftyGames(benchmark::State& state) {
  std::vector<double> residentMb;
  std::string failure;
  for (auto _ : state) {
    Player player;
    try {
      player.Start();
      for (int game = 0; game < kGames; ++game) {
        player.PlayAGame(game == 0);
        residentMb.push_back(ProcessMemory::ResidentMb());
      }
    } catch (const ScreenError& error) {
      failure = QString("game %1 of %2 was not finished: %3")
                    .arg(residentMb.size() + 1)
                    .arg(kGames)
                    .arg(error.what())
                    .toStdString();
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  if (residentMb.empty()) return;
  const double first = residentMb.front();
  const double last = residentMb.back();
  state.counters["games"] = static_cast<double>(residentMb.size());
  state.counters["first_game_mb"] = first;
  state.counters["last_game_mb"] = last;
  state.counters["highest_mb"] = *std::ranges::max_element(residentMb);
  state.counters["growth_mb"] = last - first;
  state.counters["growth_percent"] = 100 * (last - first) / first;
}
BENCHMARK(MemoryOverFiftyGames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace hearts
