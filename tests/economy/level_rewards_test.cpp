/*
 * Checks the rewards for reaching a level, first as plain calculations on default data and then
 * with values from the remote configuration. The last test needs a run: the handler is added
 * before the configuration helper, takes the values it can use, and keeps the daily set until the
 * hand-over component appears.
 */
#include "economy/profile/profile.h"
#include "economy/rewards/rewards.h"
#include "economy/rewards/rewards_data_handler.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "support/test_run.h"

namespace hearts {
namespace {

TEST(LevelRewardsTest, FollowTheCoinCurveAndTheGemTable) {
  const RewardsDataAsPerLevel data;
  // Level 0 earns nothing. From level 133 on the coins stand at 10,000,000, and the gems stand at
  // 75 from level 50 on in these rows, however large the level.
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
  // The sum is compared before the level's own reward is added, because a level's total excludes
  // that level: level 1 expects nothing. The range runs past 133, where the coins have reached
  // their ceiling.
  for (int level = 1; level < 140; ++level) {
    EXPECT_EQ(data.GetLevelUpRewardsUpToLevel(level), sum) << level;
    sum.coins += data.GetLevelUpRewardsForLevel(level).coins;
    sum.gems += data.GetLevelUpRewardsForLevel(level).gems;
  }
  // Around 7e12 levels at 10,000,000 coins would come to about 7e19, beyond a 64-bit integer, so
  // the sum stops at the largest value instead of wrapping.
  EXPECT_EQ(data.GetLevelUpRewardsUpToLevel(7'000'000'000'000).coins, INT64_MAX);
}

TEST(LevelRewardsTest, OnlyTheExactNameOfACurrencyMakesAnItem) {
  EXPECT_FALSE(Rewards::GetItemDataOfIdentifier("Coin", 5));
  EXPECT_FALSE(Rewards::GetItemDataOfIdentifier("none", 5));
  EXPECT_EQ(Rewards::GetItemDataOfIdentifier("gem", 60).value().image->identifier, "gem_multiple");
}

using RewardsDataHandlerTest = RunTest;

TEST_F(RewardsDataHandlerTest, TakesUsableRemoteValuesAndHoldsTheDailySetBackForTheMenu) {
  int dailySets = 0;
  RewardsDataHandler::OnDailyRewardsReceived().Listen(owner, [&](const auto&) { ++dailySets; });
  const auto& handler = Add<RewardsDataHandler>();
  Add<RemoteConfigHelper>(
      std::vector<RemoteData>{{"level_up_rewards", R"({"LevelUpGems":[5,10,15]})"},
                              {"level_reward_multiplier", "1.5"},
                              {"default_reward_coins", "-5"},
                              {"daily_rewards", R"({"id":"a","dailyRewards":[{"day":1}]})"}});
  Frame();
  // The first level takes 100 experience and the second 300, so 400 is exactly the start of level
  // 3.
  Profile::SetPlayerStats(EPlayerStats::xp, 400);

  EXPECT_EQ(handler.GetRewardsData().GetLevelUpRewardsForLevel(7).gems, 15);
  // The remote value of -5 is refused and the built-in 1000 stays.
  EXPECT_EQ(handler.GetRewardsData().DefaultCoinReward, 1000);
  EXPECT_EQ(PlayerProgress::CurrentMultiplier(), 1.5);
  EXPECT_EQ(PlayerProgress::CurrentLevel(), 3);
  EXPECT_EQ(dailySets, 0);

  Add<DailyRewardsHandOver>();
  EXPECT_EQ(dailySets, 1);
}

}  // namespace
}  // namespace hearts
