/*
 * Drives rewarded advertisements through scripted outcomes and checks that an attempt gives one
 * result and pays when the reward was earned. Tests start the run, choose how the service behaves,
 * show an advertisement and watch it on virtual time. The results collect in `rewardResults`,
 * which starts empty at each start. Waits that go on after the expected answer are there to catch
 * a second one.
 */
#include "ads/ads_fixture.h"
#include "ads/manager/rewarded_offer.h"
#include "economy/wallet/currency.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

using RewardedAds = AdsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RewardedAds, EveryAttemptEndsWithOneResultAndPaysOnlyWhenEarned) {
  // Watching for 5.5 s earns the reward and 4 s does not. A reward that arrives 0.5 s late still
  // counts, while one 1.5 s late does not.
  const struct {
    const char* name;
    AdsMode mode;
    double watchedSeconds;
    bool earned;
    double lateSeconds = 0.5;
  } cases[] = {
      {"watched", AdsMode::fill, 5.5, true},
      {"left early", AdsMode::fill, 4, false},
      {"no fill", AdsMode::noFill, 6, false},
      {"never opens", AdsMode::neverOpens, 6, false},
      {"fails to show", AdsMode::failsToShow, 6, false},
      {"closes early", AdsMode::closesEarly, 6, false},
      {"late reward", AdsMode::lateReward, 6, true},
      {"reward too late", AdsMode::lateReward, 6, false, 1.5},
  };
  for (const auto& each : cases) {
    // The second pass drops the connection just after the advertisement is asked for. It was
    // loaded beforehand, so the outcome must be the same.
    for (const bool goesOffline : {false, true}) {
      SCOPED_TRACE(each.name);
      StartLoaded();
      script->mode = each.mode;
      script->lateRewardSeconds = each.lateSeconds;
      const auto gems = Currency::GetCurrencyValue(ECurrency::gem);

      ads->ShowRewardAds(RewardAdTypeEnum::autoGemReward);
      Device::Get().OverrideReachability(!goesOffline);
      WatchFor(each.watchedSeconds);
      // Outlasts the late-reward wait and the load time-out, so a second result would be in the
      // list by now. The back key must not add one either.
      Wait(20);
      Device::Get().PressBackKey();

      EXPECT_THAT(rewardResults, ElementsAre(each.earned));
      EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::gem) - gems, each.earned ? 10 : 0);
      EXPECT_FALSE(ads->AdLoadingPanel.IsActive());
      EXPECT_FALSE(ads->IsFullAdsShowing());
    }
  }
}

TEST_F(RewardedAds, OfflineTheAnswerComesAtOnceWithANotice) {
  StartLoaded();
  Device::Get().OverrideReachability(false);
  ads->ShowRewardAds();
  EXPECT_THAT(rewardResults, ElementsAre(false));
  Wait(20);
  EXPECT_TRUE(ads->AdLoadingPanel._noInterentSection.IsEnabled());
  EXPECT_THAT(rewardResults, ElementsAre(false));
}

TEST_F(RewardedAds, AnAttemptWaitsForALoadUpToTheRemoteTimeOutAndItsCap) {
  Start();
  ads->Init();
  ads->ShowRewardAds();
  WatchFor(8);
  EXPECT_THAT(rewardResults, ElementsAre(true));

  // The remote value is capped at 15 s. With 5 the answer falls between 4.9 and 5.1 s; with 30 it
  // falls between 14.9 and 15.1 s.
  for (const int remote : {5, 30}) {
    Start({{"reward_ad_load_timeout", QString::number(remote)}});
    ads->ShowRewardAds();
    Wait(std::min(remote, 15) - 0.1);
    EXPECT_THAT(rewardResults, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(rewardResults, ElementsAre(false));
  }
}

TEST_F(RewardedAds, TheScreenStaysCoveredWhileALateRewardMayStillCome) {
  StartLoaded();
  script->mode = AdsMode::lateReward;
  ads->ShowRewardAds();
  WatchFor(6);
  Wait(0.1);
  EXPECT_TRUE(ads->AdLoadingPanel.IsActive());
  EXPECT_THAT(rewardResults, IsEmpty());
  Wait(1);
  EXPECT_FALSE(ads->AdLoadingPanel.IsActive());
  EXPECT_THAT(rewardResults, ElementsAre(true));
}

TEST_F(RewardedAds, ARewardThatComesTooLateIsStillCountedUntilTheNextDay) {
  const auto count = [] { return Preferences::GetInt("key_reward_ad_view_count"); };
  StartLoaded();
  script->mode = AdsMode::lateReward;
  // Too late for a result, as in the table above, but the view is still added to the stored count,
  // which the restart reads back.
  script->lateRewardSeconds = 1.5;
  ads->ShowRewardAds();
  WatchFor(6);
  Wait(2);
  StartLoaded();
  EXPECT_EQ(count(), 1);

  clock.SetLocalNow(clock.LocalNow().addDays(1));
  StartLoaded();
  EXPECT_EQ(count(), 0);
}

TEST_F(RewardedAds, AskingAgainJustAfterLeavingIsNotCutShortByTheFirstResult) {
  StartLoaded();
  ads->ShowRewardAds();
  WatchFor(1);
  // Still within the time in which a late reward is accepted, so the first attempt is unresolved
  // when the second begins. The list must end up with the second's result alone.
  Wait(0.3);
  ads->ShowRewardAds();
  WatchFor(6);
  EXPECT_THAT(rewardResults, ElementsAre(true));
}

TEST_F(RewardedAds, AFailedOfferStaysOpenAndIsPaidOnce) {
  StartLoaded();
  RewardedOffer offer;
  int paid = 0;
  int failed = 0;
  offer.Show(
      "_FROM_TEST", [&] { ++paid; }, [&] { ++failed; });
  WatchFor(1);
  Wait(2);
  EXPECT_EQ(failed, 1);
  // The first pass pays the offer that the failure left open; the second must not pay it again.
  for (int i = 0; i < 2; ++i) {
    ads->ShowRewardAds();
    WatchFor(6);
    Wait(1);
  }
  EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace hearts
