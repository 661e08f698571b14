/*
 * Checks a start button that can be used once and then waits, either for a fixed time or until
 * midnight. LaunchAt begins a run at a given time in March 2025, and Shown reduces what the
 * tracker displays to a word or its timer text.
 */
#include "rewards/free_rewards/time_tracker.h"

#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

class TimeTrackerTest : public RunTest {
 protected:
  TimeTracker& LaunchAt(int day, QTime time) {
    Restart();
    clock.SetLocalNow(QDateTime({2025, 3, day}, time));
    auto& tracker = Run::Current().Scenes().Persistent().AddInactive<TimeTracker>();
    // The tracker is still inactive here, so the setting is in place when it wakes.
    tracker.ResetFreeRewardsAtMidnight = atMidnight;
    tracker.SetActive(true);
    return tracker;
  }

  static QString Shown(const TimeTracker& tracker) {
    // Each reading also checks that exactly one of the two buttons is showing.
    EXPECT_NE(tracker.BtnStartFree.IsActive(), tracker.BtnStartWithAd.IsActive());
    if (tracker.TxtTimerLong.IsActive()) return tracker.TxtTimerLong.Text();
    return tracker.BtnStartFree.IsActive() ? "free" : "used";
  }

  bool atMidnight = false;
};

TEST_F(TimeTrackerTest, TheWaitSurvivesRestartsAndAClockSetBackDoesNotEndIt) {
  auto& first = LaunchAt(3, {10, 0});
  first.BtnStartFree.Click();
  EXPECT_EQ(Shown(first), "used");
  Wait(1.5);
  EXPECT_EQ(Shown(first), "01h:59m:59s");

  // The wait runs from 10:00 to 12:00, so a clock set back to 9:00 shows three hours, and 11:30
  // shows thirty minutes.
  EXPECT_EQ(Shown(LaunchAt(3, {9, 0})), "03h:00m:00s");
  auto& later = LaunchAt(3, {11, 30});
  EXPECT_EQ(Shown(later), "30m:00s");
  Away(1798);
  EXPECT_FALSE(later.BtnStartFree.IsActive());
  Wait(2.1);
  EXPECT_EQ(Shown(later), "free");
  EXPECT_TRUE(Preferences::GetFlag(later.KeyFreeRewardUnlocked));
}

TEST_F(TimeTrackerTest, AnUnreadableMomentFreesTheStart) {
  auto& tracker = LaunchAt(3, {10, 0});
  tracker.BtnStartFree.Click();
  Preferences::SetString(tracker.KeyDateTimeOnReset, "teatime");
  EXPECT_EQ(Shown(LaunchAt(3, {10, 1})), "free");
}

TEST_F(TimeTrackerTest, WithTheMidnightSettingOnlyAUsedStartWaitsAndOnlyForThatNight) {
  atMidnight = true;
  auto& tracker = LaunchAt(3, {10, 0});
  EXPECT_EQ(Shown(tracker), "free");
  tracker.BtnStartFree.Click();
  // Here the wait lasts until midnight, an hour away, although two hours from 10:00 are long over.
  EXPECT_EQ(Shown(LaunchAt(3, {23, 0})), "01h:00m:00s");
  EXPECT_EQ(Shown(LaunchAt(4, {0, 1})), "free");
}

}  // namespace
}  // namespace hearts
