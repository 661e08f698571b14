/*
 * Passes changes of statistics to Profile and compares the results with the achievements. Increase
 * and Set do both steps, while IncrementXpValues and ResetConsecutiveWinStreak write to Profile
 * alone.
 */
#include "hearts/statistics/user_data_manager.h"

#include "economy/profile/profile.h"
#include "foundation/reports/print_log.h"
#include "foundation/state/orvek_constants.h"
#include "rewards/achievements/achievements.h"

namespace hearts {

// The mode matters only with useGameMode; otherwise the player's total is compared.
void UserDataManager::CheckIfAchievementMetForPlayerStats(EPlayerStats stats, bool useGameMode,
                                                          EGameMode mode) {
  if (!useGameMode) {
    Achievements::CheckIfAchievementMet(NameOf(stats), Profile::GetPlayerTotalStats(stats));
    return;
  }
  PrintLog::Log("using game mode");
  Achievements::CheckIfAchievementMet(NameOf(stats), Profile::GetPlayerStats(stats, mode),
                                      NameOf(mode));
}

// Changes two statistics, each with its own check, so a caller must not extend the streak
// separately.
void UserDataManager::IncrementGameWin() {
  Increase(EPlayerStats::games_won);
  IncrementConsecutiveWin();
}

void UserDataManager::IncrementGameLost() {
  Increase(EPlayerStats::games_lost);
  ResetConsecutiveWinStreak();
}

void UserDataManager::ResetConsecutiveWinStreak() {
  Profile::SetPlayerStats(EPlayerStats::consecutive_win, 0);
}

void UserDataManager::IncrementXpValues(const QString& incrementCase) {
  constexpr std::pair<const char*, int> kExperience[] = {
      {"round_complete", OrvekConstants::RoundCompleteXpValue},
      {"game_win", OrvekConstants::GameWinXpValue},
      {"game_lost", OrvekConstants::GameLossXpValue},
      {"game_complete", OrvekConstants::GameCompleteXpValue}};
  // A name that is not in the table adds nothing and reports nothing.
  for (const auto& [event, xp] : kExperience) {
    if (incrementCase == event) Profile::IncreasePlayerStats(EPlayerStats::xp, xp);
  }
}

void UserDataManager::IncrementXpValue(int value) {
  Increase(EPlayerStats::xp, value);
  // The level is read after the experience has been added, then stored as level_up.
  IncrementLevelUp(Profile::GetPlayerTotalStats(EPlayerStats::level));
}

void UserDataManager::Increase(EPlayerStats stats, int amount) {
  // The change must come first, because the check reads the stored value back from Profile.
  Profile::IncreasePlayerStats(stats, amount);
  CheckIfAchievementMetForPlayerStats(stats);
}

void UserDataManager::Set(EPlayerStats stats, std::int64_t value) {
  Profile::SetPlayerStats(stats, value);
  CheckIfAchievementMetForPlayerStats(stats);
}

}  // namespace hearts
