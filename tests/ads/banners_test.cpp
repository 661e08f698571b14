/*
 * Checks when the controller shows plain and rectangle banners, using a network double that
 * records the positions it is asked for. `Launch` restarts the run with one remote rule for each
 * kind, adds a new double and waits for the loading. The tests then compare the controller's
 * answers with the double's list.
 */
#include "ads/ads_fixture.h"
#include "support/idle_ad_network.h"

namespace hearts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A network with banners, which the built-in one lacks. It reports what it was asked to show.
class BannerNetwork : public IdleAdNetwork {
 public:
  void ShowBannerAd(GameBannerAdPosition position, float /*bannerWidth*/) override {
    shown.push_back(position);
    // Showing and hiding raise the same event, with true and false, as the network's report to its
    // listeners.
    OnBannerBeingShown.Raise(true, AdNetwork());
  }
  void HideBannerAd() override { OnBannerBeingShown.Raise(false, AdNetwork()); }
  bool IsBannerAdLoaded() const override { return true; }

  // Recorded in the same list as plain banners, but without raising the event.
  void ShowRecBannerAd(GameBannerAdPosition position) override { shown.push_back(position); }
  bool IsRecBannerAdLoaded() const override { return true; }

  std::vector<GameBannerAdPosition> shown;
};

class Banners : public AdsTest {
 protected:
  void Launch(const QString& bannerRule, const QString& recBannerRule) {
    Start({{"banner_ad_rule", bannerRule}, {"rec_banner_ad_rule", recBannerRule}});
    // Each launch creates another network, so `shown` starts empty and a pointer from an earlier
    // launch must not be used.
    network = &ads->AddNetwork<BannerNetwork>();
    network->adNetworkTypeEnum = AdNetworkTypeEnum::is;
    ads->Init();
    Wait(9);
  }

  BannerNetwork* network = nullptr;
};

TEST_F(Banners, ABannerShowsOnlyByItsRuleAndComesBackAfterAnAppOpenAdvertisement) {
  Launch(R"({"show": false})", R"({"show": false})");
  ads->ShowBannerAd(GameBannerAdPosition::Bottom);
  EXPECT_THAT(network->shown, IsEmpty());
  EXPECT_FALSE(ads->CanShowBannerAd);

  // The preferred network has no banner, so the other one shows it.
  Launch("{}", R"({"show": false})");
  ads->ShowBannerAd(GameBannerAdPosition::Bottom);
  EXPECT_THAT(network->shown, ElementsAre(GameBannerAdPosition::Bottom));
  EXPECT_TRUE(ads->IsBannerBeingShown());

  ads->ShowAppOpenAd();
  EXPECT_FALSE(ads->IsBannerBeingShown());
  // A request made while the app open advertisement is up shows nothing. Once `WatchFor` has
  // closed the card, the banner returns by itself, at the top although the bottom was asked for.
  ads->ShowBannerAd(GameBannerAdPosition::Bottom);
  EXPECT_FALSE(ads->IsBannerBeingShown());
  WatchFor(4);
  EXPECT_THAT(network->shown, ElementsAre(GameBannerAdPosition::Bottom, GameBannerAdPosition::Top));
  EXPECT_TRUE(ads->IsBannerBeingShown());
}

TEST_F(Banners, ARectangleBannerKeepsToItsRoundsAndItsCloseRunsTheCallbackOnce) {
  Launch(R"({"show": false})", R"({"adShowingRounds": [2, 4], "delay_close_btn": 1.5})");
  // Round 3 is not in the list and is refused, round 4 is in it, and -1 passes without being
  // listed.
  EXPECT_TRUE(ads->CanShowRecBanner(-1));
  EXPECT_FALSE(ads->CanShowRecBanner(3));
  EXPECT_TRUE(ads->CanShowRecBanner(4));
  EXPECT_EQ(ads->GetRecBannerCloseButtonDelay(), 1.5);

  int closed = 0;
  ads->ShowRectBannerAdWithPanel([&] { ++closed; }, 3);
  // A refused round still runs the callback, at once, so a caller that waits for it is not stuck.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads->RecBannerPanel.IsActive());

  ads->ShowRectBannerAdWithPanel([&] { ++closed; }, 4);
  EXPECT_TRUE(ads->RecBannerPanel.IsActive());
  EXPECT_THAT(network->shown, ElementsAre(GameBannerAdPosition::Middlecenter));
  ads->RecBannerPanelCloseButton.Click();
  // The second click finds the panel closed and must not count: one refused round and one close
  // make 2.
  ads->RecBannerPanelCloseButton.Click();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(ads->RecBannerPanel.IsActive());
}

}  // namespace
}  // namespace hearts
