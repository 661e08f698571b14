/*
 * Follows a rewarded button from loading through its offer to its cooldown, and across a restart.
 * The cooldown has to follow the reward, not the tap, and go on counting while the run is
 * restarted.
 */
#include "ads/ads_fixture.h"
#include "ads/buttons/rewarded_ad_button.h"
#include "economy/wallet/currency.h"

namespace hearts {
namespace {

class RewardedButtonTest : public AdsTest {
 protected:
  RewardedAdButton& MakeButton() {
    // Added inactive so that the interval and message are set before the button first becomes
    // active.
    auto& button = Run::Current().Scenes().Persistent().AddInactive<RewardedAdButton>();
    button.TimeIntervalBetweenAds = 300;
    button.UseDefaultMessage = false;
    button.SetActive(true);
    Frame();
    return button;
  }
};

TEST_F(RewardedButtonTest, OnlyAnEarnedRewardStartsTheCooldownWhichSurvivesARestart) {
  Start();
  RewardedAdButton& button = MakeButton();
  EXPECT_EQ(button.TimerText.Text(), "Loading...");
  EXPECT_FALSE(button.Interactable());
  ads->Init();
  Wait(9);
  EXPECT_EQ(button.TimerText.Text(), "Get 200 coins");

  const std::int64_t coins = Currency::GetCurrencyValue(ECurrency::coin);
  // Leaving after 1 s earns nothing and must keep the button usable for the second pass, where 6 s
  // earns the 200 coins.
  for (const int secondsWatched : {1, 6}) {
    ASSERT_TRUE(button.Interactable());
    button.Click();
    WatchFor(secondsWatched);
    Wait(5);
  }
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), coins + 200);
  EXPECT_FALSE(button.Interactable());

  Wait(120);
  StartLoaded();
  RewardedAdButton& again = MakeButton();
  // Between 160 and 169 s remain: 300 less the waits of 5 and 120 s and the time the restart
  // takes. The 170 s below outlast that.
  EXPECT_TRUE(again.TimerText.Text().startsWith("02:4"));
  EXPECT_FALSE(again.Interactable());
  Wait(170);
  EXPECT_EQ(again.TimerText.Text(), "Get 200 coins");
  EXPECT_TRUE(again.Interactable());
}

}  // namespace
}  // namespace hearts
