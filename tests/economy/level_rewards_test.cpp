#include "economy/rewards/rewards.h"
#include "economy/rewards/rewards_data_as_per_level.h"
#include "support/test_run.h"

namespace hearts {
namespace {

TEST(LevelRewardsTest, FollowTheCoinCurveAndTheGemTable) {
  const RewardsDataAsPerLevel data;
  for (const auto& [level, reward] : std::vector<std::pair<std::int64_t, CoinsAndGems>>{
           {0, {0, 0}},
           {1, {70, 0}},
           {3, {155, 1}},
           {10, {2200, 5}},
           {50, {405'400, 75}},
           {100, {3'983'600, 75}},
           {133, {10'000'000, 75}},
           {7'000'000'000'000, {10'000'000, 75}},
       }) {
    EXPECT_EQ(data.GetLevelUpRewardsForLevel(level), reward) << level;
  }
}

TEST(LevelRewardsTest, TheSumCoversEveryEarlierLevelHoweverMany) {
  const RewardsDataAsPerLevel data;
  CoinsAndGems sum;
  for (int level = 1; level < 140; ++level) {
    EXPECT_EQ(data.GetLevelUpRewardsUpToLevel(level), sum) << level;
    sum.coins += data.GetLevelUpRewardsForLevel(level).coins;
    sum.gems += data.GetLevelUpRewardsForLevel(level).gems;
  }
  EXPECT_EQ(data.GetLevelUpRewardsUpToLevel(7'000'000'000'000).coins, INT64_MAX);
}

TEST(LevelRewardsTest, OnlyTheExactNameOfACurrencyMakesAnItem) {
  EXPECT_FALSE(Rewards::GetItemDataOfIdentifier("Coin", 5));
  EXPECT_FALSE(Rewards::GetItemDataOfIdentifier("none", 5));
  EXPECT_EQ(Rewards::GetItemDataOfIdentifier("gem", 60).value().image->identifier, "gem_multiple");
}

}  // namespace
}  // namespace hearts
