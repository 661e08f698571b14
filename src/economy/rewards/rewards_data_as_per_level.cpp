/*
 * Computes level-up rewards: coins from a power curve of the level, gems from a configured table.
 * Both ways to ask for one level-up end in the same helper and differ only in the gem table. The
 * total up to a level adds these single rewards, so a change to the curve or the table rule
 * carries over to it.
 */
#include "economy/rewards/rewards_data_as_per_level.h"

#include <algorithm>

namespace hearts {
namespace {

constexpr int kFewestCoins = 50;
constexpr int kMostCoins = 10'000'000;
constexpr std::int64_t kFirstLevelWithMostCoins = 133;

CoinsAndGems LevelUpReward(const RewardsDataAsPerLevel& data, std::int64_t lvl, const auto& gems) {
  if (lvl <= 0) return {};
  // Levels past the end of the table get its last entry: with gems 5 and 10, level 3 gives 10. The
  // entry is 0 only for an empty table.
  const std::size_t entry = std::min(static_cast<std::size_t>(lvl), gems.size());
  return {data.GetCoinRewardForLevel(lvl), entry == 0 ? 0 : gems[entry - 1]};
}

}  // namespace

std::int64_t RewardsDataAsPerLevel::GetCoinRewardForLevel(std::int64_t lvl) const {
  if (LevelRewardsMultiplier <= 0) return DefaultCoinReward;
  // Clamping first keeps 25 * lvl from overflowing for huge levels.
  lvl = std::clamp<std::int64_t>(lvl, 0, kFirstLevelWithMostCoins);
  const float curve = std::pow(static_cast<float>(lvl), 3.3F) + static_cast<float>(25 * lvl + 45);
  const int coins = std::clamp(Saturate<int>(curve), kFewestCoins, kMostCoins);
  // Rounds down, to 5 up to level 9 and to 100 after it. Level 1 gives 1 + 70 = 71, so 70; level
  // 10 gives about 2290, so 2200.
  return coins - coins % (lvl > 9 ? 100 : 5);
}

CoinsAndGems RewardsDataAsPerLevel::GetLevelUpRewardsForLevel(std::int64_t lvl) const {
  return LevelUpReward(*this, lvl, LevelUpRewards.LevelUpGems);
}

CoinsAndGems RewardsDataAsPerLevel::GetLevelUpRewardsForLevel(
    std::int64_t lvl, std::span<const std::int64_t> lvlUpGems) const {
  return LevelUpReward(*this, lvl, lvlUpGems);
}

CoinsAndGems RewardsDataAsPerLevel::GetLevelUpRewardsUpToLevel(std::int64_t lvl) const {
  // From this level on every level-up pays the same, so the rest is one product.
  const std::int64_t steady =
      std::max<std::int64_t>(kFirstLevelWithMostCoins, std::ssize(LevelUpRewards.LevelUpGems));
  CoinsAndGems sum;
  for (std::int64_t level = 1; level < lvl && level <= steady; ++level) {
    const CoinsAndGems reward = GetLevelUpRewardsForLevel(level);
    // The last step stands for all level-ups from `steady` to lvl - 1. With `steady` at 133 and
    // lvl at 200, that is 67 times.
    const std::int64_t times = level == steady ? lvl - steady : 1;
    sum.coins = SaturatingAdd(sum.coins, SaturatingMultiply(reward.coins, times));
    sum.gems = SaturatingAdd(sum.gems, SaturatingMultiply(reward.gems, times));
  }
  return sum;
}

}  // namespace hearts
