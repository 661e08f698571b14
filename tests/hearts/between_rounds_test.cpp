/*
 * Resumes an endgame, skips to the pause between rounds and asks for the next round while the
 * tests raise the advertisement network's events by hand. The table's deal counter shows whether
 * the engine went on and how often. An advertisement may delay the deal, but it must never cause a
 * second one.
 */
#include "ads/manager/ads_controller.h"
#include "game_fixture.h"
#include "support/idle_ad_network.h"

namespace hearts {
namespace {

// Always has an interstitial, and does nothing with it by itself.
class SilentNetwork final : public IdleAdNetwork {
 public:
  bool IsInterstitialAdLoadedForRound() const override { return true; }
  bool IsInterstitialAdLoaded() const override { return true; }
};

class BetweenRounds : public GameTest {
 protected:
  void SetUp() override {
    Resume(SkippableEndgame({{0, 0, 0, 0}}));
    ASSERT_TRUE(PlayUntil(GamePhase::betweenRounds));
    AdRules rules;
    rules.adPlacements.int_ad_rule_next_round.min_session_duration = -1;
    ads.SetAdRule(rules);
    // Longer than any wait below, so this limit cannot be what lets a deal through.
    ads.TimeoutForInterstitialAd = 60;
  }

  // Must be declared before network, whose initialiser uses it.
  AdsController& ads = Add<AdsController>();
  SilentNetwork& network = ads.AddNetwork<SilentNetwork>();
};

TEST_F(BetweenRounds, AnAdvertisementRefusedInsideTheRequestDealsOnce) {
  ASSERT_TRUE(ads.CanShowAdsAtRoundEnd());
  Engine().PlayNextRound();
  EXPECT_EQ(table->deals, 1);
  // Leaves time for a leftover timeout to deal again.
  Wait(8);
  EXPECT_EQ(table->deals, 1);
}

TEST_F(BetweenRounds, OneThatNeverOpensCostsFiveSeconds) {
  ads.Init();
  Engine().PlayNextRound();
  // The two waits add up to 5.1 seconds and so bracket the five-second limit.
  Wait(4.9);
  EXPECT_EQ(table->deals, 0);
  Wait(0.2);
  EXPECT_EQ(table->deals, 1);
  // A close that comes after the limit must not deal a second time.
  network.OnInterstitialAdClosed.Raise(network.AdNetwork());
  Wait(1);
  EXPECT_EQ(table->deals, 1);
}

TEST_F(BetweenRounds, OneThatOpensIsWaitedFor) {
  ads.Init();
  Engine().PlayNextRound();
  Wait(2);
  network.OnInterstitialAdOpened.Raise(network.AdNetwork());
  Wait(20);
  EXPECT_EQ(table->deals, 0);
  network.OnInterstitialAdClosed.Raise(network.AdNetwork());
  Wait(1);
  EXPECT_EQ(table->deals, 1);
}

}  // namespace
}  // namespace hearts
