/*
 * Plays the daily reward calendar through simulated days and restarts, and checks what each day,
 * the streak and the milestones then yield. A test shapes `config` and `remote`, and StartOn turns
 * them into a fresh run on a chosen day. The claim helpers act on the static DailyRewards and
 * report whether its success callback ran, while Days folds the statuses into one string to
 * compare. A change to either member counts only from the next StartOn.
 */
#include "rewards/daily/daily_rewards.h"

#include "foundation/files/file_crud.h"
#include "foundation/state/player_progress.h"
#include "platform/storage/preferences.h"
#include "rewards/daily/daily_reward_list_view_controller.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using enum CollectStatus;

// Day n pays 100 * n coins, so day 3 pays 300, and the milestones at 2 and 3 pay 500 each. The
// default id is the same for any length, so Cycle(5) after Cycle(7) is still the same set to the
// calendar.
DailyRewardsWithStreakRewards Cycle(int days, const QString& id = "week") {
  DailyRewardsWithStreakRewards set{.id = id};
  for (int day = 1; day <= days; ++day) {
    set.dailyRewards.push_back({.day = day, .rewards = {{100LL * day, "coin"}}});
  }
  for (const int value : {2, 3}) {
    set.streakRewards.push_back({.value = value, .rewards = {{500, "coin"}}});
  }
  return set;
}

class DailyCalendar : public RunTest {
 protected:
  // Day 1 is the day of the first start.
  void StartOn(int day, QTime time = {12, 0}) {
    // Day 1 is 3 March 2025 and day 0 lies before it. The clock moves first, so the new run
    // already starts on that day.
    clock.SetLocalNow(QDateTime(QDate(2025, 3, 2).addDays(day), time));
    Restart();
    // Both are handed over before the run's first question to DailyRewards, because a set that
    // arrives after that changes nothing until the next run.
    OrvekOfflinePlugins::GetPluginConfigData().DailyReward = config;
    DailyRewards::SetDailyRewardsWithStreak(remote);
  }

  static bool Claim(int day, bool missed = false) {
    bool claimed = false;
    // The flag is read as soon as the call returns, so a claim counts only if its callback runs
    // within the call.
    const auto claim = missed ? DailyRewards::ClaimMissedReward : DailyRewards::ClaimTheDailyReward;
    claim({.day = day}, [&](const auto&) { claimed = true; }, {});
    return claimed;
  }
  static bool CatchUp(int day) { return Claim(day, /*missed=*/true); }
  static bool ClaimMilestone(int value) {
    bool claimed = false;
    DailyRewards::ClaimStreakRewards(value, [&] { claimed = true; }, {});
    return claimed;
  }

  // Goes through one run for each day and leaves the last one open, with `lastDay` already
  // claimed. A failed assertion ends this helper, not the test that called it.
  void ClaimUpTo(int lastDay) {
    for (int day = 1; day <= lastDay; ++day) {
      StartOn(day);
      ASSERT_TRUE(Claim(day)) << day;
    }
  }

  // A letter a day: locked (.), collected, today's, missed, lost.
  static QString Days() {
    QString letters;
    for (const auto& day : DailyRewards::GetDailyRewards()) {
      // The status number is the index into the letters, so their order must follow the enum: 1
      // gives c for collected. Reordering the enum would change the letters without any compile
      // error.
      letters += ".cTml"[static_cast<int>(day.collectStatus())];
    }
    return letters;
  }
  static int Streak() { return DailyRewards::GetDailyRewardStreak(); }

  DailyRewardConfig config{.Enable = true, .CanClaimMissedRewards = true};
  DailyRewardsWithStreakRewards remote = Cycle(7);
};

TEST_F(DailyCalendar, AMissedDayBreaksTheStreakOnceAndCanBeCaughtUpOnce) {
  ClaimUpTo(1);
  StartOn(3);
  EXPECT_EQ(Days(), "cmT....");
  EXPECT_EQ(Streak(), 0);
  // Day 2 is past, day 4 has not come and day 1 is already collected, so each way of claiming
  // refuses the days that are not its own.
  EXPECT_FALSE(Claim(2));
  EXPECT_FALSE(Claim(4));
  EXPECT_FALSE(CatchUp(1));
  EXPECT_TRUE(Claim(3));
  EXPECT_FALSE(Claim(3));

  StartOn(3, {18, 0});
  EXPECT_EQ(Streak(), 1);
  // The argument says whether missed days count. Day 3 is claimed by now, so only the missed day 2
  // is left to offer.
  EXPECT_FALSE(DailyRewards::IsDailyRewardAvailable(false));
  EXPECT_TRUE(DailyRewards::IsDailyRewardAvailable(true));
  EXPECT_TRUE(CatchUp(2));
  EXPECT_FALSE(CatchUp(2));
  EXPECT_FALSE(DailyRewards::IsDailyRewardAvailable(true));

  StartOn(4);
  EXPECT_EQ(Days(), "cccT...");
  // Catching up fills the gap in the calendar but does not mend the streak: three days are
  // collected, yet only the claim on day 3 counts.
  EXPECT_EQ(Streak(), 1);
}

TEST_F(DailyCalendar, WithoutCatchUpAMissedDayIsLostOrRestartsTheCycle) {
  config.CanClaimMissedRewards = false;
  ClaimUpTo(1);
  StartOn(3);
  EXPECT_EQ(Days(), "clT....");
  EXPECT_FALSE(CatchUp(2));

  // The same gap now starts a new cycle, so the third calendar day becomes day 1 and is claimed by
  // that number.
  config.ResetOnStreakBreak = true;
  StartOn(3);
  EXPECT_EQ(Days(), "T......");
  EXPECT_TRUE(Claim(1));
}

TEST_F(DailyCalendar, AMilestonePaysOnceInEachCycle) {
  remote = Cycle(4);
  ClaimUpTo(2);
  // Two claimed days do not reach milestone 3, and the set has no milestone 9.
  EXPECT_FALSE(ClaimMilestone(3));
  EXPECT_FALSE(ClaimMilestone(9));
  EXPECT_TRUE(ClaimMilestone(2));
  StartOn(3);
  EXPECT_FALSE(ClaimMilestone(2));
  EXPECT_TRUE(Claim(3));

  StartOn(4);
  EXPECT_EQ(Days(), "cccT");
  // Day 4 was left unclaimed, yet the cycle of four still ends: its length in days decides, not
  // the number of claims.
  StartOn(5);
  EXPECT_EQ(Days(), "T...");
  EXPECT_EQ(Streak(), 0);
  // Three days were claimed in the last cycle, but a milestone not collected by its end is gone.
  // Milestone 2 pays again below because the new cycle has two claims of its own.
  EXPECT_FALSE(ClaimMilestone(3));
  EXPECT_TRUE(Claim(1));
  StartOn(6);
  EXPECT_TRUE(Claim(2));
  EXPECT_TRUE(ClaimMilestone(2));
}

TEST_F(DailyCalendar, MidnightBringsTheNextDayOnlyToANewRun) {
  StartOn(1, {23, 59});
  EXPECT_TRUE(Claim(1));
  // The claim is made on 3 March. Read month first, the stored text is the same time one day
  // later.
  EXPECT_EQ(Preferences::GetString("daily_reward_claim_date"), "03/04/2025 23:59:00");
  EXPECT_EQ(Preferences::GetString("daily_reward_collect_status"), "[1,0,0,0,0,0,0]");
  // Two minutes carry the clock to 00:01 of day 2, but the run keeps the day on which it started
  // until the restart below.
  Away(120);
  EXPECT_FALSE(Claim(1));
  EXPECT_FALSE(Claim(2));
  StartOn(2, {0, 2});
  EXPECT_TRUE(Claim(2));
  EXPECT_EQ(Streak(), 2);
}

TEST_F(DailyCalendar, AClockSetBackKeepsTheClaimsUntilItPassesTheStart) {
  ClaimUpTo(3);
  StartOn(2);
  // The claim of day 3 is out of sight, not deleted: it is back once the clock reaches day 4.
  EXPECT_EQ(Days(), "cc.....");
  StartOn(4);
  EXPECT_EQ(Days(), "cccT...");
  EXPECT_EQ(Streak(), 3);
  StartOn(0);
  EXPECT_EQ(Days(), "T......");
  EXPECT_EQ(Streak(), 0);
}

TEST_F(DailyCalendar, OnlyASetWithANewIdentifierRestartsTheCycle) {
  ClaimUpTo(5);
  // The shorter set still has the id "week", so the five claims stand and day 6 has nothing to
  // offer, not even a missed day.
  remote = Cycle(5);
  StartOn(6);
  EXPECT_EQ(Days(), "ccccc");
  EXPECT_FALSE(DailyRewards::IsDailyRewardAvailable(true));
  DailyRewards::SetDailyRewardsWithStreak(Cycle(3, "too late for this run"));
  EXPECT_EQ(Days(), "ccccc");

  remote = Cycle(3, "new");
  StartOn(5);
  EXPECT_EQ(Days(), "T..");
  EXPECT_FALSE(ClaimMilestone(2));
}

TEST_F(DailyCalendar, CoinsOfDaysGrowWithTheLevelOnceARun) {
  struct LevelThree : PlayerProgress {
    std::int64_t Level() const override { return 3; }
    float LevelRewardsMultiplier() const override { return 1; }
  };
  remote.dailyRewards[0].rewards = {{250, "coin"}, {55, "coin"}, {5, "gem"}, {INT64_MAX, "coin"}};
  // Both runs get the same `remote`. Were the growth written back into it, the second run would
  // start from 700 and not from 250.
  for (int run = 0; run < 2; ++run) {
    Restart();
    Link<PlayerProgress>::Install<LevelThree>();
    DailyRewards::SetDailyRewardsWithStreak(remote);
    const auto& set = DailyRewards::GetDailyRewardsWithStreakRewards();
    std::vector<std::int64_t> amounts;
    for (const RewardData& line : set.dailyRewards[0].rewards) amounts.push_back(line.amount);
    // Coins are multiplied by the level and rounded down: 250 * 3 = 750 gives 700, and 55 * 3 =
    // 165 gives 160. Gems stay as they are, and the largest amount is held in range instead of
    // overflowing.
    EXPECT_THAT(amounts, testing::ElementsAre(700, 160, 5, INT64_MAX / 100 * 100));
    EXPECT_EQ(set.streakRewards[0].rewards[0].amount, 500);
  }
}

TEST_F(DailyCalendar, AKilledClaimIsStoredWholeOrNotAtAll) {
  for (int writes = 0; writes < 3; ++writes) {
    Reinstall();
    ClaimUpTo(1);
    StartOn(2);
    KillAfterWrites(writes);
    Claim(2);
    StartOn(2);
    // How many writes a claim takes is left open. What must hold is that the calendar, the streak
    // and the milestone agree on whether it happened. Claim(2) comes last, since it would itself
    // open the milestone.
    const bool claimed = Days() == "cc.....";
    EXPECT_EQ(Streak(), claimed ? 2 : 1) << writes;
    EXPECT_EQ(ClaimMilestone(2), claimed) << writes;
    EXPECT_EQ(Claim(2), !claimed) << writes;
  }
}

TEST_F(DailyCalendar, RubbishIsSkippedAndThePanelStillOpens) {
  FileCRUD::SaveToFile("{\"dailyRewards\": [", "daily_reward_file");
  for (const char* key : {"daily_reward_collect_status", "daily_reward_claim_date",
                          "starting_date_for_daily_rewards"}) {
    Preferences::SetString(key, "rubbish");
  }
  // Two days get impossible numbers and one has nothing to give. The milestones below are one
  // without rewards, one negative and one beyond the week.
  remote.dailyRewards[1].day = INT_MAX;
  remote.dailyRewards[2].day = INT_MIN;
  remote.dailyRewards[3].rewards.clear();
  remote.streakRewards = {{.value = 1}, {.value = -4}, {.value = 99, .rewards = {{1, "coin"}}}};
  ClaimUpTo(1);
  EXPECT_FALSE(ClaimMilestone(1));
  StartOn(5);
  // The list keeps its seven places, and the three spoilt ones read as locked, not missed. The
  // panel below counts five, the number of entries whose day lies from 1 to 7.
  EXPECT_EQ(Days(), "c...T..");

  auto& calendar = Add<DailyRewardsPanel>().Calendar;
  Wait(1);
  EXPECT_EQ(calendar.DayCount(), 5);
  EXPECT_TRUE(calendar._streakProgressHandler._rewardViewsList.IsEmpty());
}

TEST_F(DailyCalendar, ADayIsKnownByItsNumberWhereverItStandsInTheList) {
  std::ranges::reverse(remote.dailyRewards);
  for (int day = 1; day <= 2; ++day) {
    StartOn(day);
    EXPECT_TRUE(DailyRewards::IsDailyRewardAvailable(false)) << day;
    std::optional<int> announced;
    DailyRewards::OnDailyRewardAvailable().Listen(owner, [&](const auto& today, int) {
      if (today) announced = today->day;
    });
    EXPECT_TRUE(Claim(day)) << day;
    EXPECT_EQ(announced, day);
  }
  // The letters follow the list, which now runs from day 7 to day 1, so the two claims stand at
  // its end.
  EXPECT_EQ(Days(), ".....cc");
}

TEST_F(DailyCalendar, TheTestingModeWalksItsOwnSetThroughTheTestDate) {
  OrvekOfflinePlugins::GetPluginConfigData().DailyReward = {.Testing = true};
  auto& calendar = Add<DailyRewardsPanel>().Calendar;
  auto& bar = calendar._streakProgressHandler;
  calendar.ViewItemList[0].Click();
  calendar.TestTools.IncreaseTestDateButton.Click();
  Wait(1);
  calendar.ViewItemList[1].Click();
  // Five letters, not seven: the set of the testing mode has replaced `remote`.
  EXPECT_EQ(Days(), "cc...");
  EXPECT_EQ(calendar.TestTools.RewardClaimingDateText.Text(), "Claim Day: 5 Mar 2025");

  // The milestone opens when the bar gets there.
  EXPECT_FALSE(bar._rewardViewsList[0].Collectable());
  Wait(1);
  EXPECT_TRUE(bar._rewardViewsList[0].Collectable());

  calendar.TestTools.ResetToCurrentDateButton.Click();
  Wait(2);
  EXPECT_EQ(Days(), "T....");
  EXPECT_EQ(bar.CurrentValue(), 0);
  EXPECT_FALSE(bar._rewardViewsList[0].Collectable());
}

}  // namespace
}  // namespace hearts
