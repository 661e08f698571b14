// What a level is worth: the coins and gems of each level-up, and the exponent by which other
// rewards grow with the level.
#pragma once

#include <span>

#include "foundation/remote_config/records/reward_records.h"

namespace hearts {

struct CoinsAndGems {
  std::int64_t coins = 0;
  std::int64_t gems = 0;

  bool operator==(const CoinsAndGems&) const = default;
};

struct RewardsDataAsPerLevel {
  std::int64_t GetCoinRewardForLevel(std::int64_t lvl) const;
  // For the level-up out of `lvl`.
  CoinsAndGems GetLevelUpRewardsForLevel(std::int64_t lvl) const;
  CoinsAndGems GetLevelUpRewardsForLevel(std::int64_t lvl,
                                         std::span<const std::int64_t> lvlUpGems) const;
  // For all the level-ups that bring a new player to `lvl`.
  CoinsAndGems GetLevelUpRewardsUpToLevel(std::int64_t lvl) const;

  // The coins of every level while the multiplier is 0 or less.
  int DefaultCoinReward = 1000;
  float LevelRewardsMultiplier = 1;
  LevelUpRewardsData LevelUpRewards;
};

}  // namespace hearts
