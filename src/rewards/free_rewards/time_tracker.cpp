/*
 * Keeps a wait between free starts and shows either the free button or the advertisement button. A
 * tap on the free button saves the current time, and the remaining wait is worked out from that
 * saved time, so it goes on while the component is disabled. UpdateTimer redraws the label until
 * the wait ends, then gives the free button back.
 */
#include "rewards/free_rewards/time_tracker.h"

#include <algorithm>

#include "foundation/text/date_and_time_helper.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr double kLabelDelaySeconds = 1.1;
constexpr int kSecondsPerHour = 3600;

}  // namespace

void TimeTracker::OnCreated() {
  BtnStartFree.OnClick.Listen(*this, [this] {
    if (UseTimer) BtnFreeRewardClicked();
  });
}

void TimeTracker::OnEnabled() {
  UpdateButtons(/*available=*/!UseTimer);
  TxtTimerLong.SetActive(false);
  if (UseTimer) WhileEnabled().StartTask(UpdateTimer());
}

int TimeTracker::GetRemainingTimeInSeconds() const {
  const QDateTime usedAt =
      DateAndTimeHelper::FromInvariantText(Preferences::GetString(KeyDateTimeOnReset));
  if (usedAt == DateAndTimeHelper::MinValue()) return 0;
  // A start at 21:00 with the interval of 7200 ends at 23:00, but at 00:00 when the wait runs to
  // midnight.
  const QDateTime end = ResetFreeRewardsAtMidnight
                            ? usedAt.date().addDays(1).startOfDay()
                            : usedAt.addSecs(TotalTimerIntervalForFreeRewards);
  return std::max(Saturate<int>(end.toSecsSinceEpoch() - Time::LocalNow().toSecsSinceEpoch()), 0);
}

QString TimeTracker::GetSecondsToTImeString(int seconds) {
  return QTime(0, 0).addSecs(seconds).toString(seconds < kSecondsPerHour ? "mm'm':ss's'"
                                                                         : "HH'h':mm'm':ss's'");
}

void TimeTracker::BtnFreeRewardClicked() {
  UpdateButtons(/*available=*/false);
  SaveTimer();
  // The time is already saved, so this delay only holds back the label and does not lengthen the
  // wait.
  WhileEnabled().CallAfter(kLabelDelaySeconds, [this] { WhileEnabled().StartTask(UpdateTimer()); });
}

Task TimeTracker::UpdateTimer() {
  const double endsAt = Time::RealSeconds() + GetRemainingTimeInSeconds();
  while (Time::RealSeconds() < endsAt) {
    const int shown = Saturate<int>(std::ceil(endsAt - Time::RealSeconds()));
    TxtTimerLong.SetText(GetSecondsToTImeString(shown));
    TxtTimerLong.SetActive(true);
    // With 9.4 seconds left the label shows 10 and the sleep lasts 0.4, until 9 are left. Aiming
    // at endsAt keeps late wake-ups from adding up.
    co_await RealSeconds(endsAt - (shown - 1) - Time::RealSeconds());
  }
  ResetFreeRewardAllowClaim();
}

void TimeTracker::ResetFreeRewardAllowClaim() {
  Preferences::SetFlag(KeyFreeRewardUnlocked, true);
  TxtTimerLong.SetActive(false);
  UpdateButtons(/*available=*/true);
}

void TimeTracker::SaveTimer() const {
  const Preferences::Transaction together;
  Preferences::SetFlag(KeyFreeRewardUnlocked, false);
  Preferences::SetString(KeyDateTimeOnReset, DateAndTimeHelper::ToInvariantText(Time::LocalNow()));
}

void TimeTracker::UpdateButtons(bool available) {
  BtnStartFree.SetActive(available);
  BtnStartFree.SetInteractable(available);
  BtnStartWithAd.SetActive(!available);
}

}  // namespace hearts
