// The one way in which a game event changes the player's statistics: each change is followed by the
// check of that statistic's achievements.
#pragma once

#include <QString>
#include <cstdint>

#include "economy/profile/player_stats.h"

namespace hearts {

// Has no state of its own: the functions are static and the numbers live in Profile. A new event
// normally needs one line that calls Increase to add to a statistic or Set to replace it, and
// either brings the achievement check with it.
class UserDataManager {
 public:
  // Changes no statistic. With useGameMode false the mode is ignored, so its default has no effect
  // on the result.
  static void CheckIfAchievementMetForPlayerStats(EPlayerStats stats, bool useGameMode = false,
                                                  EGameMode mode = EGameMode::classic);

  // Extends the winning streak.
  static void IncrementGameWin();
  // Ends it.
  static void IncrementGameLost();
  // Stores 0 without an achievement check.
  static void ResetConsecutiveWinStreak();

  // The experience for "round_complete", "game_win", "game_lost" or "game_complete", with no check.
  static void IncrementXpValues(const QString& incrementCase);
  // Adds a freely chosen amount and checks the achievements for xp, then refreshes level_up, which
  // has its own check.
  static void IncrementXpValue(int value);
  // Replaces the stored number despite its name: passing 7 twice leaves 7, not 14.
  static void IncrementLevelUp(std::int64_t level) { Set(EPlayerStats::level_up, level); }

  // The whole amount is added in one step, so winning 200 coins leads to one check, against the
  // new total.
  static void IncrementCoinsWon(int value) { Increase(EPlayerStats::coins_won, value); }
  static void IncrementCoinsLost(int value) { Increase(EPlayerStats::coins_lost, value); }
  // Stores the value without comparing it with the earlier one. A smaller value would replace a
  // larger one, so the comparison is up to the caller.
  static void IncrementCoinsMaxWon(int value) { Set(EPlayerStats::coins_max_won, value); }

  // From here to the private section, each function adds 1 to a single statistic and has it
  // checked once.
  static void IncrementGameStarted() { Increase(EPlayerStats::games_started); }
  // Independent of won and lost: RankScoreHandler calls it for every result, second place
  // included.
  static void IncrementGameCompleted() { Increase(EPlayerStats::games_completed); }
  // Counts in addition to IncrementGameWin and does not include it.
  static void IncrementNoPointsWin() { Increase(EPlayerStats::no_points_win); }
  static void IncrementNoPoints() { Increase(EPlayerStats::no_points); }
  static void IncrementShootTheMoon() { Increase(EPlayerStats::shoot_the_moon); }
  static void IncrementHeartBroken() { Increase(EPlayerStats::hearts_broken); }
  static void IncrementAvoidQueenOfSpade() { Increase(EPlayerStats::queen_of_spade); }
  static void IncrementNewLocation() { Increase(EPlayerStats::new_location); }
  static void IncrementAdWatched() { Increase(EPlayerStats::ad_watched); }
  // IncrementGameWin already calls this; calling both for one win would lengthen the streak by
  // two.
  static void IncrementConsecutiveWin() { Increase(EPlayerStats::consecutive_win); }
  static void IncrementRoundCompleted() { Increase(EPlayerStats::round_completed); }
  static void IncrementAceWin() { Increase(EPlayerStats::ace_win); }
  static void IncrementHaatWin() { Increase(EPlayerStats::haat_win); }
  static void IncrementAceOfSpade() { Increase(EPlayerStats::ace_of_spade); }
  static void IncrementFacelessWin() { Increase(EPlayerStats::faceless_win); }
  static void IncrementDisgracedAce() { Increase(EPlayerStats::disgraced_ace); }
  static void IncrementPerfectBid() { Increase(EPlayerStats::perfect_bid); }
  static void IncrementRoundLead() { Increase(EPlayerStats::round_leader); }
  static void IncrementSafeBid() { Increase(EPlayerStats::safe_bid); }
  static void Increment8BidWin() { Increase(EPlayerStats::win_8_bid); }
  static void IncrementDoubleWin() { Increase(EPlayerStats::double_win); }
  static void IncrementLastPosition() { Increase(EPlayerStats::last_position); }
  static void IncrementBroke() { Increase(EPlayerStats::broke); }
  static void IncrementConsecutiveDays() { Increase(EPlayerStats::consecutive_days); }
  static void IncrementShareCount() { Increase(EPlayerStats::share_game); }
  static void IncrementCardChanged() { Increase(EPlayerStats::cards_changed); }
  static void IncrementProfileUpdated() { Increase(EPlayerStats::profile_updated); }
  static void IncrementReshuffle() { Increase(EPlayerStats::reshuffle); }
  static void IncrementTrumpBreak() { Increase(EPlayerStats::trump_break); }
  static void Increment8Bid() { Increase(EPlayerStats::bet_8_hand); }
  static void IncrementExtra10() { Increase(EPlayerStats::extra_10); }
  static void IncrementNegativePoints() { Increase(EPlayerStats::negative_points); }
  static void IncrementTrumpWinCount() { Increase(EPlayerStats::trump_win); }
  static void IncrementNoHands() { Increase(EPlayerStats::no_hands); }
  static void IncrementRated() { Increase(EPlayerStats::review); }
  static void IncrementTrumpOverthrow() { Increase(EPlayerStats::trump_overthrow); }

 private:
  // The amount is added to what is stored, whereas Set discards the earlier value.
  static void Increase(EPlayerStats stats, int amount = 1);
  static void Set(EPlayerStats stats, std::int64_t value);
};

}  // namespace hearts
