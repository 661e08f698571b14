/*
 * Checks what meets a player outside the card table: update and rating prompts, push topics, and
 * rewards for advertisements. The tests prepare stored settings or statistics, then restart,
 * reload the menu or stay away for a while, since these are the moments at which the game decides
 * what to show. Pop-ups that are left open would cover the menu, so they are cleared before it is
 * used.
 */
#include "ads/bundles/interstitial_reward_manager.h"
#include "ads/manager/ads_controller.h"
#include "ads/rating/game_rating_manager.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/scenes/orvek_util.h"
#include "journeys/journey.h"
#include "platform/services/local_push.h"
#include "platform/storage/preferences.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

class EngagementJourney : public Journey {
 protected:
  // As if a server had sent the value in this run.
  void RestartWith(const QString& key, const QString& value) {
    Preferences::SetString(RemoteConfigController::RemoteCacheKeyPrefix + key, value);
    // The stored value takes effect through this restart.
    StartToMenuPopUps();
  }

  void ReloadMenu() {
    OrvekUtil::LoadMainScene(GameActionsEnum::login);
    Wait(5);
  }

  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
};

TEST_F(EngagementJourney, ARequiredUpdateCannotBeDismissedButALightOneCan) {
  StartToMenu();
  // The limit for a forced update is one lower than in the second half of the test, which is
  // enough to make the prompt optional.
  RestartWith("app_update", R"({"currentVersion":20241126,"hardUpdateAt":20241125})");
  Picture("update_light");
  Tap("Update Later");
  ReloadMenu();
  EXPECT_FALSE(Sees("Update Now"));

  RestartWith("app_update", R"({"hardUpdateAt":20241126})");
  Picture("update_required");
  // Three attempts to get past the prompt: the back key, a tap beside it and another message. None
  // may bring up a panel that can be closed.
  Back();
  TapAt({5, 5});
  ShowInformation("Another", "message");
  Wait(1);
  EXPECT_FALSE(Sees("ClosePanelBtn"));
  Tap("Update Now");
  Wait(1);
  EXPECT_FALSE(CanTap("Update Now")) << "the store page is in front";
  Tap("_closeButton");
  Wait(1);
  EXPECT_TRUE(CanTap("Update Now"));
  EXPECT_FALSE(CanTap("_settingPanelBtn"));
}

TEST_F(EngagementJourney, TheRatingPromptComesWhenDueAndPushStartsAfterAGame) {
  StartToMenu();
  // A win alone is not enough for the prompt; it comes once a game was started and five minutes
  // have passed.
  GameRatingManager::Instance().IncreaseGameWonCount();
  ReloadMenu();
  EXPECT_FALSE(Sees("BtnRate"));
  EXPECT_THAT(LocalPush::Topics(), testing::IsEmpty());

  Profile::IncreasePlayerStats(EPlayerStats::games_started, 1);
  ClearPopUps();
  Away(5 * 60);
  ReloadMenu();
  EXPECT_THAT(LocalPush::Topics(), testing::ElementsAre("alert", "offer"));
  Picture("rate_prompt");
  Tap("BtnNotNow");
  ReloadMenu();
  EXPECT_FALSE(Sees("BtnRate"));

  ClearPopUps();
  Tap("_settingPanelBtn");
  TapWhenReady("OfferSwitch");
  Wait(1);
  Picture("settings_notifications");
  ClearPopUps();
  EXPECT_THAT(LocalPush::Topics(), testing::ElementsAre("alert"));
}

TEST_F(EngagementJourney, AnInterstitialsBundleIsPaidOnce) {
  StartToMenu();
  const std::int64_t coins = Coins();
  // A copy, so the number of views and the reward stay at hand while the bundle moves on.
  const RewardBundle bundle =
      *InterstitialRewardManager::GetRewardManagerInterstitial().GetActiveRewardBundle();
  int results = 0;
  AdsController& ads = *AdsController::GetInstance();
  AdsController::OnInterstitialAdClosed().Listen(ads, [&results](bool) { ++results; });

  for (int view = 1; view <= bundle.AdViewsToUnlock; ++view) {
    Wait(10);
    ads.ShowInterstitialAds("admob");
    TapWhenReady("AdClose");
    Wait(2);
    Picture(view == 1 ? "bundle_progress" : "bundle_unlocked");
    EXPECT_FALSE(CanTap("_settingPanelBtn"));
    // While the bundle's screen is open, the current view has not been reported as closed, so the
    // count lags by one.
    EXPECT_EQ(results, view - 1);
    const bool unlocked = view == bundle.AdViewsToUnlock;
    Tap(unlocked ? "Tap to collect" : "Tap to close");
    Back();
    // A closed screen leaves the key to the menu, which asks whether to leave the app.
    if (!unlocked) TapWhenReady("NegativeButton");
  }
  Wait(10);
  EXPECT_EQ(results, bundle.AdViewsToUnlock);
  EXPECT_TRUE(CanTap("_settingPanelBtn"));

  // Another start must not pay the bundle again: the wallet has grown by exactly one reward.
  StartToMenuPopUps();
  EXPECT_EQ(Coins(), coins + bundle.RewardList.front().value);
}

TEST_F(EngagementJourney, AReturningPlayerIsPaidForAnAdBreakAndForTheDialogsAdvertisement) {
  StartToMenu();
  Wait(10);
  Profile::IncreasePlayerStats(EPlayerStats::games_started, 2);
  const std::int64_t coins = Coins();
  // An absence of 200 seconds brings the break on return, and it pays 100 coins.
  Away(200);
  Wait(1.2);
  Picture("ad_break");
  EXPECT_TRUE(Sees("Ad Break"));
  TapWhenReady("AdClose");
  Wait(10);
  EXPECT_EQ(Coins(), coins + 100);

  ShowMessage(AdConfirmativePanelMessage());
  TapWhenReady("RewardVideoButton");
  Wait(6);
  Tap("AdClose");
  Wait(10);
  // The dialog's advertisement adds 200 to the 100 from the break.
  EXPECT_EQ(Coins(), coins + 300);
  EXPECT_TRUE(CanTap("_settingPanelBtn"));
}

}  // namespace
}  // namespace hearts
