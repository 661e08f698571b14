/*
 * Fills two progress bars from totals over all modes. `SetProgressValues` takes the whole first,
 * so `games_completed` is the part in one bar and the whole in the other.
 */
#include "economy/profile/players_statistics_scripts.h"

#include "economy/profile/profile.h"

namespace hearts {

void PlayersStatisticsScripts::UpdateGamePlayedStats() {
  using enum EPlayerStats;
  const auto total = [](EPlayerStats stat) {
    return static_cast<double>(Profile::GetPlayerTotalStats(stat));
  };
  TotalCompletedIndicator.SetProgressValues(total(games_started), total(games_completed));
  TotalWinIndicator.SetProgressValues(total(games_completed), total(games_won));
}

}  // namespace hearts
