#include "ads/manager/ads_controller.h"
#include "journeys/journey.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

using AdsJourney = Journey;

TEST_F(AdsJourney, NoAdvertisingStartsBeforeConsentAndThePolicy) {
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return Sees("ConsentAccept"); }));
  Wait(1);
  Picture("consent_form");
  // Going back must not count as an answer: the policy button stays blocked until the form is
  // declined.
  Back();
  Wait(10);
  EXPECT_TRUE(Sees("AcceptPrivacyPanelButton"));
  EXPECT_FALSE(CanTap("AcceptPrivacyPanelButton"));
  Tap("ConsentDecline");
  Wait(10);
  EXPECT_EQ(Ads().initializations, 0);
  EXPECT_TRUE(Ads().requests.empty());

  Tap("AcceptPrivacyPanelButton");
  Wait(12);
  EXPECT_EQ(Ads().initializations, 1);
  EXPECT_EQ(Ads().requests.size(), 4U);
}

TEST_F(AdsJourney, AHouseCardIsWatchedOrLeftAndAFailedWaitCanBeClosed) {
  StartToMenu();
  Wait(10);
  AdsController& ads = *AdsController::GetInstance();
  std::vector<bool> results;
  AdsController::OnRewardAdsViewedSuccessfully().Listen(
      ads, [&results](bool earned) { results.push_back(earned); });

  ads.ShowInterstitialAds("admob");
  Wait(1);
  Picture("house_card");
  Back();
  EXPECT_TRUE(Sees("Advertisement"));
  TapWhenReady("AdClose");
  TapWhenReady("BtnClose");

  ads.ShowRewardAds();
  Wait(2);
  Picture("house_card_rewarded");
  Back();
  Wait(2);

  SetAdsMode(AdsMode::noFill);
  ads.ShowRewardAds();
  Wait(1);
  Picture("ad_loading");
  TapWhenReady("Close");
  EXPECT_FALSE(Sees("AdLoadingPanel"));

  SetAdsMode(AdsMode::fill);
  LocalizationManager::ChangeLnTo(static_cast<int>(LocalizationManager::Languages().size()) - 1);
  ads.ShowRewardAds();
  Wait(6);
  Picture("house_card_earned_translated");
  Tap("AdClose");
  // The first false is the card left early, the second the wait that was closed, and true the card
  // watched for six seconds. The interstitial reports nothing.
  EXPECT_THAT(results, testing::ElementsAre(false, false, true));
}

}  // namespace
}  // namespace hearts
