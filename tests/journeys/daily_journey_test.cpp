/*
 * Follows the daily calendar and the prize wheel over several days, under a clock that the tests
 * set themselves. OpenOnDay moves the clock, restarts to the menu and opens one of the two; the
 * claims then go through GainOf, which measures a reward as the change in the wallet rather than
 * by what the screen promises. Progress carries over from one start to the next, so the days
 * within a test build on each other.
 */
#include "economy/wallet/currency.h"
#include "journeys/journey.h"
#include "platform/services/device.h"
#include "rewards/spin_wheel/picker_wheel.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

class DailyJourney : public Journey {
 protected:
  void OpenOnDay(int day, const QString& button) {
    // The clock is set before the start, since a new day counts from the next start on. Noon
    // leaves room on both sides: 13 hours later it is 01:00 of the following day.
    clock.SetLocalNow(QDateTime({2025, 3, 2 + day}, {12, 0}));
    StartToMenu();
    TapWhenReady(button);
    Wait(1);
  }

  // What the wallet gains from a tap, as "coins+gems".
  QString GainOf(const QString& target) {
    const auto coins = Currency::GetCurrencyValue(ECurrency::coin);
    const auto gems = Currency::GetCurrencyValue(ECurrency::gem);
    TapWhenReady(target);
    // The wallet is read again after 4 seconds, so that a gain booked with some delay is still
    // counted.
    Wait(4);
    return QString("%1+%2")
        .arg(Currency::GetCurrencyValue(ECurrency::coin) - coins)
        .arg(Currency::GetCurrencyValue(ECurrency::gem) - gems);
  }

  QString ClaimDay(int day) {
    TapWhenReady(QString("Day_%1").arg(day));
    return GainOf("RewardCollect");
  }

  // A day is refused when tapping it offers nothing to collect, whatever message it shows instead.
  bool Refuses(const QString& day) {
    TapWhenReady(day);
    Wait(1);
    return !Sees("RewardCollect");
  }

  // Reads the prize off the wheel as the player does: the label nearest to the pointer.
  void CollectWhatTheWheelShows() {
    ASSERT_TRUE(WaitUntil([this] { return Sees("RewardCollect"); }));
    const auto pieces = PickerWheel::GetInstance()->_wheelPieceItemViews.Items();
    // The pointer is at the top of the wheel, so the label with the smallest y is the prize.
    const WheelPieceItemView& top = **std::ranges::min_element(pieces, {}, [](const auto* piece) {
      return piece->_rewardValueText.CanvasRect()->center().y();
    });
    // A shortened label is written out to match the wallet: "2K" becomes "2000" and, for coins,
    // "2000+0".
    const QString amount = QString(top._rewardValueText.Text()).replace("K", "000");
    const bool gems = top._rewardIcon.Source().contains("gem");
    EXPECT_EQ(GainOf("RewardCollect"), gems ? "0+" + amount : amount + "+0");
  }

  void ChooseRussian() {
    Device::Get().systemLanguage = "Russian";
    LocalizationManager::ChangeLanguageToSystemLanguage();
    Frame();
  }
};

TEST_F(DailyJourney, AWeekWithAMilestoneAMissedDayAndACatchUp) {
  OpenOnDay(1, "BtnDailyRewards");
  Picture("daily_first_day");
  Tap("Day_2");
  Wait(0.5);
  EXPECT_TRUE(Sees("Item can't be collected today"));
  EXPECT_TRUE(Sees("200"));
  EXPECT_EQ(ClaimDay(1), "200+0");
  Tap("Day_1");
  Wait(1);
  EXPECT_TRUE(Sees("Item already collected"));

  OpenOnDay(2, "BtnDailyRewards");
  // The milestone pays nothing after one claimed day; it pays 500 once after the third.
  EXPECT_EQ(GainOf("Milestone_1"), "0+0");
  EXPECT_EQ(ClaimDay(2), "300+0");
  OpenOnDay(3, "BtnDailyRewards");
  EXPECT_EQ(ClaimDay(3), "400+0");
  Picture("daily_milestone");
  EXPECT_EQ(GainOf("Milestone_1"), "500+0");
  EXPECT_EQ(GainOf("Milestone_1"), "0+0");

  // Day 4 is left out. Its 500 coins can still be had for an advertisement, but not for one closed
  // early.
  OpenOnDay(5, "BtnDailyRewards");
  Picture("daily_missed_day");
  EXPECT_EQ(ClaimDay(5), "600+0");
  EXPECT_TRUE(Sees("Catch up"));
  Tap("Day_4");
  SetAdsMode(AdsMode::closesEarly);
  Wait(1);
  Picture("daily_catch_up");
  Tap("RewardVideoButton");
  Wait(10);
  EXPECT_FALSE(Sees("RewardCollect"));
  SetAdsMode(AdsMode::fill);
  TapWhenReady("RewardVideoButton");
  Wait(6);
  TapWhenReady("AdClose");
  EXPECT_EQ(GainOf("RewardCollect"), "500+0");

  OpenOnDay(7, "BtnDailyRewards");
  ChooseRussian();
  Picture("daily_last_day_translated");
  EXPECT_EQ(ClaimDay(7), "1500+0");
  // The calendar has seven days, so the eighth begins a new cycle with the reward of day 1.
  OpenOnDay(8, "BtnDailyRewards");
  EXPECT_EQ(ClaimDay(1), "200+0");
}

TEST_F(DailyJourney, MidnightBringsADayToTheNextStartAndAClockSetBackPaysNoDayTwice) {
  OpenOnDay(1, "BtnDailyRewards");
  EXPECT_EQ(ClaimDay(1), "200+0");
  Away(13 * 3600);
  // Midnight has passed without a restart: day 1 stays claimed and day 2 is not yet open.
  for (const char* day : {"Day_1", "Day_2"}) EXPECT_TRUE(Refuses(day)) << day;
  OpenOnDay(2, "BtnDailyRewards");
  EXPECT_EQ(ClaimDay(2), "300+0");

  // The clock goes back to days that were already paid, and neither may pay again.
  for (const int today : {1, 2}) {
    OpenOnDay(today, "BtnDailyRewards");
    EXPECT_TRUE(Refuses(QString("Day_%1").arg(today))) << today;
  }
  OpenOnDay(0, "BtnDailyRewards");
  EXPECT_EQ(ClaimDay(1), "200+0") << "before its start, the cycle begins anew";
}

TEST_F(DailyJourney, AFreeSpinAndThreeMoreForAdvertisementsPayWhatTheWheelShows) {
  OpenOnDay(1, "BtnSpinWheel");
  Picture("wheel");
  Tap("FreeSpinButton");
  Wait(2);
  // Pressed in mid-spin, Back must not cost the player the prize.
  Back();
  Picture("wheel_spinning");
  CollectWhatTheWheelShows();
  EXPECT_FALSE(Sees("FreeSpinButton"));
  EXPECT_THAT(TextOf("FreeSpinTimerText").toStdString(), testing::StartsWith("Free Spin 59:"));
  Picture("wheel_waiting");

  SetAdsMode(AdsMode::closesEarly);
  Tap("SpinWithAdsButton");
  // An advertisement closed early uses up no spin, so the counter below still begins at 3.
  Wait(10);
  SetAdsMode(AdsMode::fill);
  ChooseRussian();
  Picture("wheel_translated");
  for (int left = 3; left > 0; --left) {
    EXPECT_EQ(TextOf("AdCounter"), QString::number(left));
    TapWhenReady("SpinWithAdsButton");
    Wait(6);
    TapWhenReady("AdClose");
    CollectWhatTheWheelShows();
  }
  EXPECT_FALSE(Sees("SpinWithAdsButton"));
  Away(3600);
  ASSERT_TRUE(WaitUntil([this] { return Sees("FreeSpinButton"); }, 2));
}

TEST_F(DailyJourney, TheMenuOpensTheCalendarAndThenTheWheelWhileTheyHaveARewardWaiting) {
  StartToMenu();
  StartToMenuPopUps();
  EXPECT_TRUE(CanTap("Day_1"));
  // Each start opens one of the two, so the wheel gets its turn on the second.
  StartToMenuPopUps();
  EXPECT_TRUE(CanTap("FreeSpinButton"));
}

}  // namespace
}  // namespace hearts
