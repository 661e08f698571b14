/*
 * Plays interstitials and ad breaks against remotely configured reward bundles and checks the
 * progress panel, the wallet and what survives a restart. Launch supplies one set for ordinary
 * interstitials and one for app-open breaks, then adds the panel. The view helpers show an
 * advertisement and wait for what follows it, but leave the panel's close button to the test,
 * since tapping it can be what pays. Coins are measured from the latest launch.
 */
#include "ads/ads_fixture.h"
#include "ads/bundles/int_ad_reward_progress.h"
#include "ads/bundles/interstitial_reward_manager.h"
#include "economy/level_up/owed_level_rewards.h"
#include "economy/wallet/currency.h"

namespace hearts {
namespace {

using Manager = InterstitialRewardManager;
using testing::ElementsAre;

// Wraps the bundles in a collection that holds a single set, as the text the remote configuration
// delivers.
QString OneSetOf(const std::vector<RewardBundle>& bundles) {
  return Json::Text(RewardBundleSetCollection{{{.RewardBundleList = bundles}}});
}

// There is no reward collector here, so the wallet is credited directly.
class RewardBundlesTest : public AdsTest {
 protected:
  void Launch(const QString& interstitialSet, const QString& appOpenSet = {}) {
    StartLoaded({{"interstitial_ad_rewards_set", interstitialSet},
                 {"app_open_ad_rewards_set", appOpenSet}});
    panel = &Add<IntAdRewardProgress>();
    Frame();
    // Read again at each launch, so CoinsEarned leaves out what earlier launches paid.
    _coinsAtLaunch = Currency::GetCurrencyValue(ECurrency::coin);
  }

  void ViewInterstitial() {
    ads->ShowInterstitialAds("admob");
    WatchFor(8);
    Wait(9);
  }

  void TakeAdBreak() {
    ads->ActionAppOpenAdPending.Raise();
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(panel->AdBreakCtrl.IsActive());
    WatchFor(12);
    Wait(9);
  }

  std::int64_t CoinsEarned() const {
    return Currency::GetCurrencyValue(ECurrency::coin) - _coinsAtLaunch;
  }

  IntAdRewardProgress* panel = nullptr;

 private:
  std::int64_t _coinsAtLaunch = 0;
};

TEST_F(RewardBundlesTest, ViewsAddUpAcrossRestartsAndStartOverTheNextDay) {
  // Two views complete this bundle. "GoldCoins" is paid into the coin currency, and the "sticker"
  // beside it does not hold up the 300 coins.
  const QString set = OneSetOf({{{{"GoldCoins", 300}, {"sticker", 9}}, 2}});
  Launch(set);
  ViewInterstitial();
  EXPECT_EQ(panel->TxtProgress.Text(), "1/2");
  EXPECT_THAT(closedResults, ElementsAre());
  panel->BtnClose.Click();
  EXPECT_THAT(closedResults, ElementsAre(true));
  EXPECT_EQ(CoinsEarned(), 0);

  // The view stored by the first launch counts as 1 of 2, so a single view here completes the
  // bundle and the tap pays 300.
  Launch(set);
  ViewInterstitial();
  panel->BtnClose.Click();
  EXPECT_EQ(CoinsEarned(), 300);
  ViewInterstitial();
  EXPECT_TRUE(panel->PanelNoRewards.IsEnabled());
  panel->BtnClose.Click();
  // Two results for the two closes since the relaunch; the one from the first launch is no longer
  // in the list.
  EXPECT_THAT(closedResults, ElementsAre(true, true));
  EXPECT_EQ(CoinsEarned(), 300);

  // A day later the paid bundle is open again and its count restarts, hence 1/2.
  Away(24 * 60 * 60);
  Launch(set);
  ViewInterstitial();
  EXPECT_EQ(panel->TxtProgress.Text(), "1/2");
}

TEST_F(RewardBundlesTest, ThePanelFillsAStarForEachViewAndOffersToCollectOnTheLast) {
  Launch(OneSetOf({{{{"coin", 100}}, 3}}));
  std::vector<std::tuple<QString, QString, int>> shown;
  for (int view = 0; view < 3; ++view) {
    ViewInterstitial();
    int stars = 0;
    for (const Picture* star : panel->MilestoneImgList.Items()) {
      stars += star->Source() == "Images/icons/star" ? 1 : 0;
    }
    shown.emplace_back(panel->TxtProgress.Text(), panel->TxtBtnClose.Text(), stars);
    ASSERT_TRUE(panel->BtnClose.IsActive());
    // The last panel is left open, so the coins can be checked before and after its tap.
    if (view < 2) panel->BtnClose.Click();
    // Long enough to show that a finished bundle neither pays nor closes by itself while it waits
    // for the tap.
    Wait(200);
  }
  EXPECT_THAT(
      shown, ElementsAre(std::tuple("1/3", "Tap to close", 1), std::tuple("2/3", "Tap to close", 2),
                         std::tuple("3/3", "Tap to collect", 3)));
  EXPECT_EQ(CoinsEarned(), 0);
  panel->BtnClose.Click();
  EXPECT_EQ(CoinsEarned(), 100);
}

TEST_F(RewardBundlesTest, AnAdBreakCountsDownItsNumbersInItsDuration) {
  Launch({}, OneSetOf({{{{"coin", 7}}, 1}}));
  AdBreakController& adBreak = panel->AdBreakCtrl;
  // Two steps that end at 1 must start at 3, so the timer shows 3, 2, 1 within the two seconds.
  adBreak.Duration = 2;
  adBreak.MinSteps = 2;
  adBreak.CountDownto = 1;
  ads->ActionAppOpenAdPending.Raise();
  std::vector<QString> numbers;
  // Stops after 50 steps of 0.1 s, so a break that does not end fails the test instead of hanging
  // it. The text is sampled more often than it changes, so repeats are skipped.
  for (int step = 0; step < 50 && adBreak.IsActive(); ++step) {
    if (numbers.empty() || numbers.back() != adBreak.TxtTimer.Text()) {
      numbers.push_back(adBreak.TxtTimer.Text());
    }
    Wait(0.1);
  }
  EXPECT_THAT(numbers, ElementsAre("3", "2", "1"));
  EXPECT_TRUE(Manager::PanelAdBreakShown());
}

TEST_F(RewardBundlesTest, EveryBundleThatWaitsForItsTapIsPaid) {
  Launch(OneSetOf({{{{"coin", 100}}, 2}, {{{"coin", 20}}, 2}}));
  // Views 1 and 2 complete the first bundle, views 3 and 4 the second. Nothing is tapped in
  // between, so one tap has to pay 100 + 20 = 120.
  for (int view = 0; view < 4; ++view) ViewInterstitial();
  panel->BtnClose.Click();
  EXPECT_EQ(CoinsEarned(), 120);
}

TEST_F(RewardBundlesTest, ABundleLeftWaitingWhenTheAppStopsIsPaidOnceAtTheNextMenu) {
  const QString set = OneSetOf({{{{"coin", 300}, {"gem", 2}}, 2}});
  const auto wallet = [] {
    return std::pair(Currency::GetCurrencyValue(ECurrency::coin),
                     Currency::GetCurrencyValue(ECurrency::gem));
  };
  Launch(set);
  const auto [coins, gems] = wallet();
  ViewInterstitial();
  panel->BtnClose.Click();
  ViewInterstitial();
  ASSERT_EQ(panel->TxtBtnClose.Text(), "Tap to collect");

  // The app stops with the bundle complete but uncollected. The relaunch alone pays nothing; the
  // debt is settled by CreditAll, and the second call must find nothing left.
  Launch(set);
  EXPECT_EQ(wallet(), std::pair(coins, gems));
  OwedLevelRewards::CreditAll();
  OwedLevelRewards::CreditAll();
  EXPECT_EQ(wallet(), std::pair(coins + 300, gems + 2));
  EXPECT_EQ(Manager::GetRewardManagerInterstitial().GetActiveRewardBundle(), nullptr);

  // Paid on the panel, nothing is owed any more.
  Away(24 * 60 * 60);
  Launch(set);
  ViewInterstitial();
  panel->BtnClose.Click();
  ViewInterstitial();
  panel->BtnClose.Click();
  OwedLevelRewards::CreditAll();
  // The first day's 300 coins and 2 gems plus the same again from the panel; the last CreditAll
  // must add nothing.
  EXPECT_EQ(wallet(), std::pair(coins + 600, gems + 4));
}

TEST_F(RewardBundlesTest, AViewIsCountedAndStoredByOneManagerOnly) {
  const QString ordinary = OneSetOf({{{{"coin", 100}}, 2, /*RewardEveryTime=*/true}});
  const QString forBreaks = OneSetOf({{{{"coin", 7}}, 1}});
  Launch(ordinary, forBreaks);
  TakeAdBreak();
  // The break completes its own bundle for 7 coins and the ordinary view stands at 1 of 2. Had the
  // break counted for both sets, the ordinary one would have reached two views already and the sum
  // would be 107.
  ViewInterstitial();
  EXPECT_EQ(CoinsEarned(), 7);
  EXPECT_THAT(closedResults, ElementsAre(true, true));

  Launch(ordinary, forBreaks);
  EXPECT_EQ(Manager::GetRewardManagerAppOpen().GetActiveRewardBundle(), nullptr);
  // The second ordinary view, counted across the restart, completes the 100-coin bundle.
  ViewInterstitial();
  EXPECT_EQ(CoinsEarned(), 100);
}

TEST_F(RewardBundlesTest, ABreakWhoseAdvertisementFailsCountsNothing) {
  // The ordinary set is text that does not parse, and it must not keep the break's set from
  // loading.
  Launch("{broken", OneSetOf({{{{"coin", 7}}, 1}}));
  script->mode = AdsMode::failsToShow;
  TakeAdBreak();
  EXPECT_THAT(closedResults, ElementsAre(false));
  EXPECT_FALSE(Manager::PanelAdBreakShown());
  EXPECT_EQ(CoinsEarned(), 0);
}

}  // namespace
}  // namespace hearts
