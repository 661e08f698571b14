/*
 * Turns modes and statistics into the names by which they are matched elsewhere. A statistic's
 * number is used directly as an index into a table of names, so the table has to follow the order
 * of `EPlayerStats`. `CounterOf` compares these names with the field names of `Career`, so a
 * misspelt entry would leave its counter unreachable.
 */
#include "economy/profile/player_stats.h"

#include <array>

namespace hearts {
namespace {

// Each name stands at the position of its enumerator: `games_won` has the number 2, so "games_won"
// is the third entry. A new statistic goes to the same place in both lists; two swapped names
// would still compile, but each would then count under the other's name.
constexpr std::array kStatNames{"xp",
                                "level",
                                "games_won",
                                "games_played",
                                "coins_won",
                                "coins_max_won",
                                "private_games_played",
                                "private_games_won",
                                "coins_lost",
                                "best_time",
                                "best_score",
                                "best_moves",
                                "games_completed",
                                "games_started",
                                "round_completed",
                                "ace_win",
                                "haat_win",
                                "ace_of_spade",
                                "faceless_win",
                                "disgraced_ace",
                                "perfect_bid",
                                "round_leader",
                                "safe_bid",
                                "win_8_bid",
                                "shoot_the_moon",
                                "queen_of_spade",
                                "no_points",
                                "no_points_win",
                                "hearts_broken",
                                "double_win",
                                "reshuffle",
                                "games_lost",
                                "last_position",
                                "level_up",
                                "broke",
                                "consecutive_days",
                                "share_game",
                                "ad_watched",
                                "cards_changed",
                                "profile_updated",
                                "consecutive_win",
                                "new_location",
                                "trump_break",
                                "bet_8_hand",
                                "negative_points",
                                "trump_win",
                                "no_hands",
                                "extra_10",
                                "review",
                                "trump_overthrow"};
// Compares lengths, not order, and takes `trump_overthrow` as the last enumerator. A statistic
// added after it must take its place here.
static_assert(kStatNames.size() == static_cast<std::size_t>(EPlayerStats::trump_overthrow) + 1);

}  // namespace

QString NameOf(EGameMode mode) { return mode == EGameMode::classic ? "classic" : ""; }

QString NameOf(EPlayerStats stat) {
  // The unsigned cast turns a negative number into a huge one, so -1 fails the one bound check
  // below and gets an empty name.
  const auto index = static_cast<std::size_t>(stat);
  return index < kStatNames.size() ? kStatNames.at(index) : "";
}

}  // namespace hearts
