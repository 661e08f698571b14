// The player's lasting record, field for field as the profile file holds it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "economy/profile/player_stats.h"
#include "platform/storage/json.h"

namespace hearts {

// The statistics of one game mode.
struct Career {
  // The level is not stored; `Level` derives it from this number on each call, so the two cannot
  // disagree.
  std::int64_t xp = 0;
  // The one field that is not a number, which is why the lookup by statistic passes over it.
  QString mode;
  std::int64_t games_won = 0;
  std::int64_t coins_lost = 0;
  std::int64_t coins_won = 0;
  std::int64_t coins_max_won = 0;
  std::int64_t private_games_played = 0;
  std::int64_t private_games_won = 0;
  // For this and the next two, 0 stands for no result yet, since setting 0 clears them.
  std::int64_t best_time = 0;
  std::int64_t best_score = 0;
  std::int64_t best_moves = 0;
  std::int64_t games_completed = 0;
  std::int64_t games_started = 0;
  std::int64_t round_completed = 0;
  std::int64_t ace_win = 0;
  std::int64_t haat_win = 0;
  std::int64_t ace_of_spade = 0;
  std::int64_t faceless_win = 0;
  std::int64_t disgraced_ace = 0;
  std::int64_t round_leader = 0;
  std::int64_t perfect_bid = 0;
  std::int64_t safe_bid = 0;
  std::int64_t win_8_bid = 0;
  std::int64_t shoot_the_moon = 0;
  std::int64_t queen_of_spade = 0;
  std::int64_t no_points = 0;
  std::int64_t no_points_win = 0;
  std::int64_t hearts_broken = 0;
  std::int64_t bet_8_hand = 0;
  std::int64_t double_win = 0;
  std::int64_t reshuffle = 0;
  std::int64_t games_lost = 0;
  std::int64_t last_position = 0;
  // A stored counter, unlike the statistic `level`, which is computed.
  std::int64_t level_up = 0;
  std::int64_t broke = 0;
  std::int64_t consecutive_days = 0;
  std::int64_t share_game = 0;
  std::int64_t ad_watched = 0;
  std::int64_t cards_changed = 0;
  std::int64_t profile_updated = 0;
  std::int64_t consecutive_win = 0;
  // The one counter that starts at 1, so a fresh career already has a location to its credit.
  std::int64_t new_location = 1;
  std::int64_t trump_break = 0;
  std::int64_t negative_points = 0;
  std::int64_t trump_win = 0;
  std::int64_t no_hands = 0;
  std::int64_t extra_10 = 0;
  // No statistic bears this name, so `Value` and `Counter` cannot reach it; `share_game` is a
  // separate counter.
  std::int64_t share = 0;
  std::int64_t review = 0;
  std::int64_t trump_overthrow = 0;

  // Supplies `VisitFields`, through which counters are found. A field that is declared above but
  // left out here would compile, yet its statistic would read as 0 and have a null counter. The
  // names are also the keys compared with `NameOf`, so renaming a field means renaming its
  // statistic and its entry in the table of names.
  HEARTS_RECORD(xp, mode, games_won, coins_lost, coins_won, coins_max_won, private_games_played,
                private_games_won, best_time, best_score, best_moves, games_completed,
                games_started, round_completed, ace_win, haat_win, ace_of_spade, faceless_win,
                disgraced_ace, round_leader, perfect_bid, safe_bid, win_8_bid, shoot_the_moon,
                queen_of_spade, no_points, no_points_win, hearts_broken, bet_8_hand, double_win,
                reshuffle, games_lost, last_position, level_up, broke, consecutive_days, share_game,
                ad_watched, cards_changed, profile_updated, consecutive_win, new_location,
                trump_break, negative_points, trump_win, no_hands, extra_10, share, review,
                trump_overthrow)

  std::int64_t Level() const;
  // 0 for a statistic that has no counter, except that `level` is computed.
  std::int64_t Value(EPlayerStats stat) const;
  // Null for `level`, `games_played` and a number that is no statistic.
  std::int64_t* Counter(EPlayerStats stat);
};

// The part of the record that says who the player is and does not depend on a game mode.
struct PlayerProfileData {
  // If both this and `name` are empty, the name label shows a guest's name instead.
  QString id;
  QString name;
  QString avatar;
  QString avatarFrame;
  QString country;
  QString language;
  QString timezone;

  HEARTS_RECORD(id, name, avatar, avatarFrame, country, language, timezone)
};

// The views take `stats.front()` without a check, so code that builds a record must put at least
// one `Career` in it before handing it on.
struct ProfileFullData : PlayerProfileData {
  // One for each mode, in mode order.
  std::vector<Career> stats;

  HEARTS_DERIVED_RECORD(PlayerProfileData, stats)
};

}  // namespace hearts
