/*
 * Wires the test buttons to DailyRewards and shows the resulting dates and streak. Date changes go
 * through SetTestCurrentDate, and the labels are then read back from the module.
 */
#include "rewards/daily/daily_reward_test_tools.h"

#include "foundation/text/date_and_time_helper.h"
#include "platform/core/time.h"
#include "rewards/daily/daily_rewards.h"

namespace hearts {

void DailyRewardTestTools::OnCreated() {
  OpenTestDatePanelButton.OnClick.Listen(*this, [this] { OpenTestPanel(); });
  CloseTestDatePanelButton.OnClick.Listen(*this, [this] { CloseTestPanel(); });
  IncreaseTestDateButton.OnClick.Listen(*this, [this] { IncreaseTheTestDate(); });
  ResetToCurrentDateButton.OnClick.Listen(*this, [this] { SetTestDateToCurrent(); });
}

// Keeps the claims, so stepping a day at a time plays through a cycle; stepping past its last day
// still restarts it.
void DailyRewardTestTools::IncreaseTheTestDate() {
  DailyRewards::SetTestCurrentDate(DailyRewards::GetTestDate().addDays(1),
                                   /*resetAllClaims=*/false);
  // The event raised by a date change redraws the calendar but not these labels.
  DisplayCurrentTestDate();
}

void DailyRewardTestTools::SetTestDateToCurrent() {
  DailyRewards::SetTestCurrentDate(Time::LocalNow(), /*resetAllClaims=*/true);
  DisplayCurrentTestDate();
}

void DailyRewardTestTools::DisplayCurrentTestDate() {
  const auto text = [](const QDateTime& date) {
    // MinValue stands for the absence of a date, so it is shown as a word.
    return date == DateAndTimeHelper::MinValue() ? "Today"
                                                 : DateAndTimeHelper::ToFormat(date, "d MMM yyyy");
  };
  CurrentTestDateText.SetText("Today: " + text(DailyRewards::GetTestDate()));
  RewardClaimingDateText.SetText("Claim Day: " + text(DailyRewards::GetClaimingDate()));
  ConsecutiveClaimStreak.SetText(QString("Streak: %1").arg(DailyRewards::GetDailyRewardStreak()));
}

}  // namespace hearts
