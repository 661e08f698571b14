// The game modes and the kinds of statistic. A statistic's name is also that of its counter in the
// profile file, and the identifier by which it unlocks achievements.
#pragma once

#include <QString>
#include <cstdint>

namespace hearts {

// A mode's number is the index of its record in the profile.
enum class EGameMode : std::int32_t { classic };

enum class EPlayerStats : std::int32_t {
  xp,
  level,
  games_won,
  games_played,
  coins_won,
  coins_max_won,
  private_games_played,
  private_games_won,
  coins_lost,
  best_time,
  best_score,
  best_moves,
  games_completed,
  games_started,
  round_completed,
  ace_win,
  haat_win,
  ace_of_spade,
  faceless_win,
  disgraced_ace,
  perfect_bid,
  round_leader,
  safe_bid,
  win_8_bid,
  shoot_the_moon,
  queen_of_spade,
  no_points,
  no_points_win,
  hearts_broken,
  double_win,
  reshuffle,
  games_lost,
  last_position,
  level_up,
  broke,
  consecutive_days,
  share_game,
  ad_watched,
  cards_changed,
  profile_updated,
  consecutive_win,
  new_location,
  trump_break,
  bet_8_hand,
  negative_points,
  trump_win,
  no_hands,
  extra_10,
  review,
  trump_overthrow,
};

// Empty for a number that is no mode, or no statistic.
QString NameOf(EGameMode mode);
QString NameOf(EPlayerStats stat);

}  // namespace hearts
