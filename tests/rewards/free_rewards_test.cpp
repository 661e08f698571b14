/*
 * Checks a chain of rewards, the first free and the others paid for by advertisements, along with
 * its wait, its notification dot and its stored progress. UseRecord sets the remote record, a
 * launch builds the scene from it, and Open must come before the helpers that click in the panel.
 * TakeFree and Watch return what the wallet gained, so that payment and progress can be compared.
 */
#include "offers_fixture.h"
#include "rewards/free_rewards/free_rewards_progress.h"

namespace hearts {
namespace {

// This is a fragment without braces. Entries that do not say `is_coin` pay gems, and as the first
// entry belongs to the free button, Slot(0) pays the second.
constexpr auto kShortChain = R"("freeRewards": [{"is_coin": true, "reward_value": 300},
    {"reward_value": 2}, {"reward_value": 3}])";

class FreeRewardsTest : public OffersTest {
 protected:
  FreeRewardsTest() { UseRecord({}); }

  // `fields` goes straight in front of the chain, so it must be empty or end with a comma.
  void UseRecord(const QString& fields) {
    remote["free_rewards"] = "{" + fields + kShortChain + "}";
  }
  FreeRewardUIManager& Panel() { return scene->freeRewards.PanelFreeRewards; }
  Button& Slot(int index) { return Panel().Chain.RewardedVideoAdBtns[index].ClaimButton; }
  bool Dot() { return scene->freeRewards.dot.NotificationDot.IsActive(); }
  static bool HasFreeReward() { return RewardNotificationDotController::HasFreeReward(); }

  void Open() {
    Panel().Open();
    Frame();
  }

  CoinsAndGems TakeFree() {
    return GainFrom([this] { Panel().BtnFreeReward.Click(); });
  }

  CoinsAndGems Watch(Button& button, bool earned = true) {
    return GainFrom([&] {
      button.Click();
      EndAdvertisement(earned);
    });
  }

  void TakeEverything() {
    Open();
    EXPECT_EQ(TakeFree().coins, 300);
    EXPECT_EQ(Watch(Slot(0)).gems, 2);
    EXPECT_EQ(Watch(Slot(1)).gems, 3);
    EXPECT_FALSE(Dot());
  }
};

TEST_F(FreeRewardsTest, CoinsGrowWithTheLevelInStepsAndWithinBounds) {
  // Coins are multiplied by the level and rounded down to tens: 411 * 3 = 1233 gives 1230. Gems
  // are not scaled. 3 * 2 = 6 is raised to the default minimum of 250 but stays 6 when the minimum
  // is 0. The largest integer ends at the upper bound, and when the bounds are crossed the minimum
  // wins.
  const struct {
    QString bounds;
    int level;
    FreeReward entry;
    std::int64_t worth;
  } cases[] = {
      {"", 3, {true, 411}, 1230},
      {"", 23, {true, 209}, 4800},
      {"", 23, {false, 7}, 7},
      {"", 2, {true, 3}, 250},
      {R"("minCoinReward": 0,)", 2, {true, 3}, 6},
      {"", 9, {true, std::numeric_limits<std::int64_t>::max()}, 1'000'000'000},
      {R"("minCoinReward": 900, "maxCoinReward": 100,)", 1, {true, 500}, 900},
  };
  for (const auto& [bounds, level, entry, worth] : cases) {
    UseRecord(bounds);
    Reinstall();
    Launch();
    ReachLevel(level);
    EXPECT_EQ(scene->freeRewards.handler.GetRewardForLevel(entry, level).reward_value, worth);
  }
}

TEST_F(FreeRewardsTest, TheWaitShowsAtOnceAndOutlastsARestartAndAClockSetBack) {
  Launch();
  Open();
  EXPECT_FALSE(Panel().TxtTimerLong.IsActive());
  Panel().BtnFreeReward.Click();
  EXPECT_TRUE(Panel().TxtTimerLong.IsActive());
  EXPECT_EQ(Panel().TxtTimerLong.Text(), "02:00:00");
  // The dot stays lit during the wait because the advertisement rewards are still there to take.
  EXPECT_TRUE(Dot());

  // First the clock is a day behind, then one minute short of the end, which the Wait(60) below
  // makes up.
  for (const auto& [day, time] : {std::pair{2, QTime(12, 0)}, {3, QTime(13, 59)}}) {
    LaunchAt(day, time);
    EXPECT_FALSE(HasFreeReward());
    Open();
    EXPECT_EQ(TakeFree(), CoinsAndGems());
  }
  Wait(60);
  EXPECT_EQ(TakeFree().coins, 300);
}

TEST_F(FreeRewardsTest, AWaitThatRunsOutBehindAClosedPanelLightsTheDot) {
  Launch();
  TakeEverything();
  Panel().CloseIt();
  // The wait is 7200 seconds, and each of the three collections has used about 5. Another 7100
  // fall just short of the end, and the 101 after them pass it.
  Away(7100);
  EXPECT_FALSE(Dot());
  Away(101);
  Frame();
  EXPECT_TRUE(Dot());
  EXPECT_TRUE(HasFreeReward());
  TakeEverything();
}

TEST_F(FreeRewardsTest, AKillNeverLeavesARewardTakenWithoutItsWait) {
  for (int writes = 0; writes < 3; ++writes) {
    Reinstall();
    Launch();
    Open();
    KillAfterWrites(writes);
    Panel().BtnFreeReward.Click();
    Launch();
    // Only a kill before the first write leaves the reward free. After any write the wait is on
    // record, so a reward can be lost but not taken twice.
    EXPECT_EQ(HasFreeReward(), writes == 0);
  }
}

TEST_F(FreeRewardsTest, AFailedAdvertisementLeavesNothingBehindForTheNextOne) {
  Launch();
  Open();
  TakeFree();
  Watch(Slot(0), /*earned=*/false);
  // The failed video was for a slot and this one is for the reset, so it must free the first
  // reward and not pay the slot.
  Watch(Panel().BtnResetWithAd);
  EXPECT_TRUE(Panel().BtnFreeReward.Interactable());

  Reinstall();
  Launch();
  Open();
  Watch(Slot(0));
  // The wait also starts when the first reward taken is an advertised one.
  EXPECT_TRUE(Panel().TxtTimerLong.IsActive());
  Watch(Panel().BtnResetWithAd, /*earned=*/false);
  EXPECT_EQ(Watch(Slot(1)).gems, 3);
  EXPECT_EQ(FreeRewardsProgress::AdRewardsTaken(), 2);
}

TEST_F(FreeRewardsTest, InMidnightModeEveryNewDayRenewsTheChain) {
  UseRecord(R"("resetRewardsOnMidnight": true,)");
  LaunchAt(3, {23, 59});
  TakeEverything();
  // Taking everything uses about 15 of the 60 seconds left before midnight, so some 45 remain and
  // the Wait(46) below crosses it.
  EXPECT_THAT(Panel().TxtTimerLong.Text().toStdString(), testing::StartsWith("00:4"));
  Wait(46);
  TakeEverything();

  // The day changes with no frame between that and the panel's closing.
  clock.SetLocalNow(QDateTime({2025, 3, 5}, {8, 0}));
  Panel().CloseIt();
  TakeEverything();

  // The chain was last emptied on day 5. Neither a clock set back to day 4 nor the last seconds of
  // day 5 count as a new day.
  LaunchAt(4, {8, 0});
  EXPECT_FALSE(Dot());
  LaunchAt(5, {23, 59, 58});
  EXPECT_FALSE(Dot());
  Wait(3);
  EXPECT_TRUE(Dot());
  TakeEverything();
}

TEST_F(FreeRewardsTest, ARecordWithNothingToGiveOffersNothingAndSpendsNothing) {
  for (const char* record : {R"({"freeRewards": []})", R"({"freeRewards": [{"reward_value": -5}]})",
                             R"({"freeRewards": 7})", "{}", "<html>"}) {
    SCOPED_TRACE(record);
    remote["free_rewards"] = record;
    Launch();
    EXPECT_FALSE(Dot());
    Open();
    EXPECT_TRUE(Panel().NoRewardsNotice.IsActive());
    EXPECT_EQ(TakeFree(), CoinsAndGems());
    // The click on an empty offer must not start a wait, or a good record would later find the
    // reward locked.
    EXPECT_TRUE(FreeRewardsProgress::IsFreeRewardUnlocked());
    Panel().ClosePanel();
    Wait(1);
    EXPECT_FALSE(Panel().IsActive());
  }
}

}  // namespace
}  // namespace hearts
