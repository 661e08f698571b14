#include "app/scenes/transition_scene.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/state/orvek_constants.h"
#include "platform/services/device.h"
#include "platform/services/screen_saver.h"
#include "support/test_run.h"

namespace hearts {
namespace {

// Always has an interstitial, which opens and closes only when the test says so.
struct LoadedInterstitial : Advertising {
  bool IsTestMode() const override { return false; }
  const AdNetworks& PreferredNetworks() const override { return networks; }
  bool ShouldAskForRating() override { return ratingIsDue; }
  bool CanShowAdsAtGameDiscard() override { return true; }
  bool CanShowAdsAtNewGame() override { return true; }
  bool CanShowAdsAtGameEnd() override { return true; }
  bool IsAnyInterstitialAdsLoaded() override { return true; }
  void LoadInterstitialAdsIfNotLoaded(bool) override {}
  void ShowInterstitialAds(const QString&, bool) override {
    // Raised from inside the call. With the flag off nothing happens at all, like an advertisement
    // that is asked for and does not appear.
    if (opensAtOnce) OnInterstitialAdOpened().Raise();
  }
  void LoadRewardAdIfNotLoaded() override {}
  void ShowRewardAds(RewardAdTypeEnum, bool) override {}
  void HideBannerAd() override {}
  void RestrictAppOpenAdToShow() override {}

  AdNetworks networks;
  bool opensAtOnce = false;
  bool ratingIsDue = false;
};

class TransitionTest : public RunTest {
 protected:
  TransitionTest() {
    // The factory runs once for each load of the destination, so a double load shows up as two
    // arrivals.
    Run::Current().Scenes().Register("destination", [this] {
      ++arrivals;
      return std::make_unique<Scene>();
    });
    // The transition scene takes its orders from this shared state, so it must be set before the
    // scene is loaded.
    OrvekConstants::SceneNames::SCENE_TO_LOAD() = "destination";
    OrvekConstants::ShowAdsOnTransition() = true;
    OrvekConstants::AdNetworkToShowInTransition() = "house";
    OrvekConstants::LastGameAction() = GameActionsEnum::game_exit;
    Add<SceneChanger>();
  }

  // A member initialiser, so the service is installed before the constructor body adds the
  // SceneChanger.
  LoadedInterstitial& advertising = Link<Advertising>::Install<LoadedInterstitial>();
  int arrivals = 0;
};

TEST_F(TransitionTest, AnOpenInterstitialHoldsTheSceneUntilItCloses) {
  QStringList events;
  ReportsLog::OnAnalyticsLog().Listen(owner, [&](const QString& event) { events << event; });
  advertising.opensAtOnce = true;
  LoadScene<TransitionScene>();
  // Far beyond the time-out that the next test relies on: an open advertisement must suspend it.
  Wait(20);
  EXPECT_EQ(arrivals, 0);
  // The end of the event's name comes from the last game action, game_exit, set by the fixture.
  EXPECT_TRUE(events.contains("INT_AD_OPEN_FROM_GAME_EXIT"));

  Advertising::OnInterstitialAdClosed().Raise(true);
  Wait(0.8);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(TransitionTest, ATimeOutAndALateCloseLoadTheDestinationOnce) {
  LoadScene<TransitionScene>();
  // Falls after the wait for an advertisement has ended but before the destination is built. The
  // close raised here must not start a second load, which the last 3 s would reveal.
  Wait(5.3);
  EXPECT_EQ(arrivals, 0);
  Advertising::OnInterstitialAdClosed().Raise(false);
  Wait(0.5);
  EXPECT_EQ(arrivals, 1);
  Wait(3);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(TransitionTest, ADamagedGameSpeedDoesNotStopTheFade) {
  // The fade has to finish in its usual time even though the stored speed is zero.
  OrvekConstants::SetGameSpeed(0);
  OrvekConstants::ShowAdsOnTransition() = false;
  LoadScene<TransitionScene>();
  Wait(0.8);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(TransitionTest, OnlyLeavingOrRestartingAGameWantsAnInterstitialAndTheRatingComesFirst) {
  // A plain scene takes the place of the transition, so the helpers below just leave their
  // decision in the shared state and nothing acts on it.
  Run::Current().Scenes().Register<Scene>(OrvekConstants::SceneNames::TRANSITION_SCENE);
  advertising.networks.exit = "leaving";
  advertising.networks.restart = "restarting";
  const auto networkAfter = [](auto load, GameActionsEnum action) {
    load(action);
    // The flag is asked first, because the network's name may be left over from an earlier load.
    return OrvekConstants::ShowAdsOnTransition() ? OrvekConstants::AdNetworkToShowInTransition()
                                                 : "none";
  };
  EXPECT_EQ(networkAfter(OrvekUtil::LoadMainScene, GameActionsEnum::game_exit), "leaving");
  EXPECT_EQ(networkAfter(OrvekUtil::LoadGameScene, GameActionsEnum::game_start), "none");
  // A rating that is due replaces the interstitial on the way out of a game, but not the one on a
  // restart.
  advertising.ratingIsDue = true;
  EXPECT_EQ(networkAfter(OrvekUtil::LoadMainScene, GameActionsEnum::game_exit), "none");
  EXPECT_EQ(networkAfter(OrvekUtil::LoadGameScene, GameActionsEnum::new_game), "restarting");
}

TEST_F(TransitionTest, TheScreenIsKeptAwakeOnlyForTheGame) {
  struct Recorded : ScreenSaver {
    void KeepAwake(bool awake) override { asked << awake; }
    QList<bool> asked;
  };
  const auto& saver = Link<ScreenSaver>::Install<Recorded>();
  Run::Current().Scenes().Register<Scene>(OrvekConstants::SceneNames::TRANSITION_SCENE);
  OrvekUtil::LoadGameScene(GameActionsEnum::game_start);
  EXPECT_TRUE(Device::Get().IsScreenKeptAwake());
  OrvekUtil::LoadMainScene(GameActionsEnum::game_exit);
  EXPECT_FALSE(Device::Get().IsScreenKeptAwake());
  OrvekUtil::LoadScene("destination", GameActionsEnum::none, /*keepScreenAwake=*/true);
  // One request for each of the three loads, in order: the game, the menu, and a scene that asks
  // for it by its argument.
  EXPECT_EQ(saver.asked, QList<bool>({true, false, true}));
}

}  // namespace
}  // namespace hearts
