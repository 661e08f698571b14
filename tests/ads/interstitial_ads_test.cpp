/*
 * Checks when interstitial and app open advertisements may show, how they end and when they load.
 * The tests script the network's behaviour through `script->mode`, move time with `Wait` and
 * `Away`, and read the results the fixture has collected. The three fixture names are aliases of
 * one class and only group the tests.
 */
#include "ads/ads_fixture.h"
#include "economy/profile/profile.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

using Interstitials = AdsTest;
using AppOpenAds = AdsTest;
using AdLoading = AdsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Interstitials, APlacementFollowsItsRemoteRule) {
  // `StartLoaded` waits 9 seconds, so a minimum of 5 is met and one of 20 is not. The other cases
  // set it to 0, so that the remaining condition alone is what refuses.
  const std::pair<const char*, bool> cases[] = {
      {R"({"min_session_duration": 5})", true},
      {R"({"min_session_duration": 20})", false},
      {R"({"min_session_duration": 0, "show": false})", false},
      {R"({"min_session_duration": 0, "min_session_count": 3})", false},
      {R"({"min_session_duration": 0, "game_played": 1})", false},
      {R"({"min_session_duration": 0, "game_won": 1})", false},
  };
  for (const auto& [rule, allowed] : cases) {
    StartLoaded({{"int_ad_rule_for_game_end", rule}});
    EXPECT_EQ(ads->CanShowAdsAtGameEnd(), allowed) << rule;
    // The rule is for the end of a game and must not open the placement at a new game.
    EXPECT_FALSE(ads->CanShowAdsAtNewGame());
  }
}

TEST_F(Interstitials, ByDefaultNoneComesInTheFirstGameOrWithinThreeMinutesOfAnother) {
  StartLoaded();
  Profile::SetPlayerStats(EPlayerStats::games_started, 1);
  Wait(180);
  // Three minutes have passed, so what refuses here is the count of one started game; a second one
  // lifts it.
  EXPECT_FALSE(ads->CanShowAdsAtRoundEnd() || ads->CanShowAdsAtGameEnd());

  Profile::SetPlayerStats(EPlayerStats::games_started, 2);
  ASSERT_TRUE(ads->CanShowAdsAtRoundEnd());
  ads->ShowInterstitialAd_NextRound();
  WatchFor(4);
  // The interval runs from the close: 179 seconds after it, which is 183 after the request, is
  // still too early, and 181 is enough.
  Wait(179);
  EXPECT_FALSE(ads->CanShowAdsAtGameEnd());
  Wait(2);
  EXPECT_TRUE(ads->CanShowAdsAtGameEnd());
}

TEST_F(Interstitials, EveryRequestEndsWithOneClosedResult) {
  // The flag is the result expected on close. An advertisement closed early still counts as shown.
  const std::pair<AdsMode, bool> cases[] = {{AdsMode::fill, true},
                                            {AdsMode::noFill, false},
                                            {AdsMode::neverOpens, false},
                                            {AdsMode::failsToShow, false},
                                            {AdsMode::closesEarly, true}};
  for (const auto& [mode, shown] : cases) {
    StartLoaded();
    script->mode = mode;
    ads->ShowInterstitialAds("admob");
    WatchFor(4);
    // Leaves time for a slow failure, and for a second result that `ElementsAre` would then catch.
    Wait(10);
    EXPECT_THAT(closedResults, ElementsAre(shown)) << static_cast<int>(mode);
  }
}

TEST_F(Interstitials, TheRewardBundlesCanHoldTheClosedResultBack) {
  StartLoaded();
  int pending = 0;
  AdsController::UseInterstitialAdReward() = true;
  AdsController::ActionInterstitialAdClosePending().Listen(owner, [&] { ++pending; });
  ads->ShowInterstitialAds("admob");
  WatchFor(4);
  // With the reward flag set, the close raises the pending event and the closed result stays out.
  EXPECT_EQ(pending, 1);
  EXPECT_THAT(closedResults, IsEmpty());
}

TEST_F(Interstitials, OnIosOnlyAnAdvertisementThatOpenedTouchesTheGameSpeed) {
  StartLoaded();
  Device::Get().platform = PlatformKind::ios;
  Time::SetScale(1.5);
  script->mode = AdsMode::failsToShow;
  ads->ShowInterstitialAds("admob");
  Wait(1);
  // A failed show leaves the speed alone. One that opens sets it to 0, and its close must bring
  // back 1.5, not 1.
  EXPECT_EQ(Time::Scale(), 1.5);

  script->mode = AdsMode::fill;
  ads->ShowInterstitialAds("admob");
  Wait(1);
  EXPECT_EQ(Time::Scale(), 0);
  WatchFor(3);
  EXPECT_EQ(Time::Scale(), 1.5);
}

TEST_F(AdLoading, LoadsAreSpreadOutAndFailuresBackOffUntilOneIsAskedFor) {
  const auto loadTimesOf = [this](const QString& unitId) {
    std::vector<int> times;
    for (const auto& [request, seconds] : script->requests) {
      // The cast drops the fraction, so the times below are whole seconds.
      if (request.unitId == unitId) times.push_back(static_cast<int>(seconds));
    }
    return times;
  };
  Start();
  script->mode = AdsMode::noFill;
  ads->Init();
  Wait(1000);
  // The gaps are 20, 40, 80, 160 and 320 seconds, then 330 instead of 640: the wait doubles up to
  // a limit.
  EXPECT_THAT(loadTimesOf("house/interstitial"), ElementsAre(4, 24, 64, 144, 304, 624, 954));
  // First loads of the different kinds are staggered, here at 2, 4 and 6 seconds.
  EXPECT_EQ(loadTimesOf("house/rewarded").at(0), 2);
  EXPECT_EQ(loadTimesOf("house/between-rounds").at(0), 6);
  EXPECT_EQ(loadTimesOf("house/app-open").at(1), 38);

  script->mode = AdsMode::fill;
  // Asking directly does not wait for the back-off, which would have left a long gap after 954.
  ads->LoadInterstitialAdsIfNotLoaded();
  Wait(0.1);
  EXPECT_TRUE(ads->IsAnyInterstitialAdsLoaded());
}

TEST_F(AppOpenAds, OneIsDueAfterARealAbsenceThatTheAppDidNotCause) {
  StartLoaded({{"app_open_ad_rule", R"({"interval": 100, "min_session_duration": 0})"}});
  int due = 0;
  ads->ActionAppOpenAdPending.Listen(owner, [&] { ++due; });
  Away(3);
  ads->RestrictAppOpenAdToShow();
  Away(60);
  // Neither the absence of three seconds nor the one after `RestrictAppOpenAdToShow` makes one
  // due; the next absence does.
  EXPECT_EQ(due, 0);
  Away(61);
  EXPECT_EQ(due, 1);

  ads->ShowAppOpenAd();
  WatchFor(6);
  EXPECT_FALSE(ads->AdLoadingPanel.IsActive());
  // Only 66 seconds after the advertisement was asked for, so the interval of 100 still holds and
  // the count stays at 1.
  Away(60);
  EXPECT_EQ(due, 1);
}

TEST_F(AppOpenAds, AnExpiredOneIsReplacedWithoutCoveringTheScreen) {
  StartLoaded();
  // Four hours away outlast the loaded advertisement. The request then opens neither the loading
  // panel nor the card, but a new one is loaded within 0.1 seconds.
  Away(4 * 60 * 60);
  ads->ShowAppOpenAd();
  EXPECT_FALSE(ads->AdLoadingPanel.IsActive());
  Wait(0.1);
  EXPECT_FALSE(services->House.AdCard.IsActive());
  EXPECT_TRUE(services->Network.IsAppOpenAdLoaded());
}

}  // namespace
}  // namespace hearts
