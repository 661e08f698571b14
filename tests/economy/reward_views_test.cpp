/*
 * Plays the reward screens as a player sees them, by tapping named items, reading their texts and
 * taking pictures at chosen moments. The collector, the counters and the milestone share one
 * scene, so the tests can also tell whether a panel or a flight blocks what lies behind it. The
 * waits let an animation reach the state that the next check needs.
 */
#include "economy/rewards/rewards.h"
#include "economy/rewards_scene.h"
#include "economy/wallet/currency.h"
#include "foundation/images/images.h"
#include "foundation/scenes/advertising.h"
#include "support/test_screen.h"

namespace hearts {
namespace {

using enum ECurrency;

class RewardViewsTest : public testing::Test, public TestScreen {
 protected:
  RewardsScene& scene = LoadScene<RewardsScene>();
};

TEST_F(RewardViewsTest, ACollectedRewardFliesIntoTheScenesCounterBehindTheOverlay) {
  Currency::SetCurrencyValue(coin, 0);
  scene.collector.ShowPanelToCollectCurrency(2000, coin, Images::GetImage("coin_small_heap"), {},
                                             {.titleSprite = Images::GetImage("welcome")});
  Wait(1.2);
  Picture("reward-welcome");
  EXPECT_FALSE(CanTap("milestone"));

  Tap("RewardCollect");
  // Short enough to catch the coins in the air. The overlay still blocks the milestone, and the
  // collector's own counter lies exactly over the one in the scene.
  Wait(0.95);
  Picture("reward-flight");
  EXPECT_FALSE(CanTap("milestone"));
  EXPECT_EQ(RectOf("CoinDefaultReference"), RectOf("coins"));

  Wait(2);
  EXPECT_EQ(TextOf("coins"), "2,000");
  EXPECT_TRUE(CanTap("milestone"));
  EXPECT_FALSE(Sees("CoinDefaultReference"));
}

TEST_F(RewardViewsTest, TheOfferGivesWayToTheMultipliedAmount) {
  scene.collector.ShowPanelToCollectCurrency(60, gem, Images::GetImage("gem_multiple"), {},
                                             {.message = "Free spin", .rewardMultiplierWithAd = 2});
  Wait(1.2);
  Picture("reward-offer");
  // The button has this wording only while there is an offer to turn down. Once the amount is
  // multiplied it says "Collect".
  EXPECT_EQ(TextOf("RewardCollect"), "60 is enough");

  Tap("BtnRewardMultiplierWithAd");
  Advertising::OnRewardAdsViewedSuccessfully().Raise(true);
  Wait(1.2);
  Picture("reward-multiplied");
  // The value on the panel counts up to the new amount, so it is read only after this wait.
  Wait(2);
  EXPECT_EQ(TextOf("_rewardValueText"), "120");
  EXPECT_EQ(TextOf("RewardCollect"), "Collect");
}

TEST_F(RewardViewsTest, AListShowsARowForEachReward) {
  // The items are made for an amount of 1, but the rows show the amounts of the rewards
  // themselves, shortened from 12,500 to 12.5K.
  scene.collector.CollectRewards({{12'500, "coin", Rewards::GetItemDataOfIdentifier("coin", 1)},
                                  {5, "gem", Rewards::GetItemDataOfIdentifier("gem", 1)},
                                  {120, "xp", ItemData{.identifier = "xp", .is_currency = 0}}});
  Wait(1.2);
  Picture("reward-list");
  for (const char* text : {"12.5K", "Coins", "Gems", "XP"}) EXPECT_TRUE(Sees(text)) << text;

  Tap("RewardCollect");
  Wait(1.1);
  Picture("reward-list-flight");
  Wait(2);
  EXPECT_EQ(TextOf("gems"), "5");
}

TEST_F(RewardViewsTest, AMilestoneUnlocksOnceAndOnlyThenShowsHiddenRewards) {
  int unlocks = 0;
  int clickedValue = 0;
  scene.milestone.SetData(
      {.value = 7, .rewards = {{500, "coin"}, {3, "gem"}}},
      [&](ValueRewardView& view) { clickedValue = view.GetData().value; }, [&] { ++unlocks; },
      /*dontShowRewardsOnLock=*/true);
  scene.milestone.SetCollectStatus(CollectStatus::canCollect);
  Wait(0.5);
  // Repeats the status while the unlocking is still playing. It must not start again, or the
  // callback would run twice.
  scene.milestone.SetCollectStatus(CollectStatus::canCollect);
  EXPECT_TRUE(Sees("_lockIndicator"));
  EXPECT_FALSE(Sees("500"));

  Wait(2);
  Picture("reward-milestone");
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(Sees("_lockIndicator"));
  EXPECT_TRUE(Sees("500"));

  Tap("milestone");
  // Collecting hides the rewards again and puts the claimed mark in their place.
  scene.milestone.SetCollectStatus(CollectStatus::collected);
  EXPECT_EQ(clickedValue, 7);
  EXPECT_TRUE(Sees("_claimedIndicator"));
  EXPECT_FALSE(Sees("500"));
}

}  // namespace
}  // namespace hearts
