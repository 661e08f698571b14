/*
 * Reads and writes the progress straight in the preferences and keeps no copy, so the panel and
 * the dot work from the same state. Waits are worked out on demand from the local clock.
 */
#include "rewards/free_rewards/free_rewards_progress.h"

#include <algorithm>

#include "foundation/timers/count_down_timer.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

int TodayAsNumber() {
  const QDate today = Time::LocalNow().date();
  // Month and day have digits of their own, adding at most 1231, so a later day gives a larger
  // number across months and years too.
  return today.year() * 10000 + today.month() * 100 + today.day();
}

double SecondsTo(const QDateTime& moment) {
  return static_cast<double>(Time::LocalNow().msecsTo(moment)) / 1000;
}

}  // namespace

bool FreeRewardsProgress::IsFreeRewardUnlocked() {
  return Preferences::GetFlag(KeyFreeRewardUnlocked, true);
}

void FreeRewardsProgress::TakeFreeReward() { Preferences::SetFlag(KeyFreeRewardUnlocked, false); }

int FreeRewardsProgress::AdRewardsTaken() {
  // A negative stored count is read as 0, which keeps it usable as an index.
  return std::max(Preferences::GetInt(KeyAdBtnsUsed), 0);
}

void FreeRewardsProgress::TakeAdReward() {
  Preferences::SetInt(KeyAdBtnsUsed, SaturatingAdd(AdRewardsTaken(), 1));
}

void FreeRewardsProgress::Renew() {
  const Preferences::Transaction together;
  Preferences::SetInt(KeyAdBtnsUsed, 0);
  Preferences::SetFlag(KeyFreeRewardUnlocked, true);
}

bool FreeRewardsProgress::IsNewDay() {
  return TodayAsNumber() > Preferences::GetInt(KeyDateOnDestroy);
}

void FreeRewardsProgress::SaveDate() { Preferences::SetInt(KeyDateOnDestroy, TodayAsNumber()); }

double FreeRewardsProgress::SecondsToMidnight() {
  // Taken from the next day's own start, since a day on which the clocks change may last 23 or 25
  // hours.
  return SecondsTo(Time::LocalNow().date().addDays(1).startOfDay());
}

double FreeRewardsProgress::SecondsToRenewal(const FreeRewardsData& data) {
  if (data.resetRewardsOnMidnight) return IsNewDay() ? 0 : SecondsToMidnight();
  const double left = SecondsTo(CountDownTimer(KEY_FREE_REWARD_TIMER).GetEndTimer());
  // Like the timer, which does not resume for less than a second.
  return left < 1 ? 0 : left;
}

}  // namespace hearts
