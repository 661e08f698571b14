// The daily-login calendar: a cycle of days counted from a stored start date, the streak of claims
// and its milestones. It decides and remembers what may be claimed; paying is the screen's work.
#pragma once

#include <QDateTime>

#include "foundation/plugins/orvek_offline_plugins.h"
#include "foundation/remote_config/records/reward_records.h"
#include "platform/core/event.h"

namespace hearts {

class DailyRewardsManager {
 public:
  using ClaimSucceeded = std::function<void(const DailyRewardsData&)>;
  using ClaimFailed = std::function<void(const QString&)>;

  static constexpr auto KEY_DAILY_REWARD_FILE_NAME = "daily_reward_file";
  static constexpr auto KEY_DAILY_REWARD_COLLECT_STATUS = "daily_reward_collect_status";
  static constexpr auto KEY_DAILY_REWARD_CLAIM_DATE = "daily_reward_claim_date";
  static constexpr auto KEY_DAILY_REWARD_STREAK = "daily_reward_streak_day";
  static constexpr auto KEY_STARTING_DATE_DAILY_REWARDS = "starting_date_for_daily_rewards";
  static constexpr auto KEY_STREAK_REWARD_COLLECTED_STATUS =
      "key_daily_streak_reward_collected_value";

  explicit DailyRewardsManager(const DailyRewardConfig& config) : _config(config) {}

  void Init(bool triggerEvents);
  // Only the first set of a run is taken. One with a new `id` restarts the cycle.
  void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& received);
  const DailyRewardsWithStreakRewards& GetDailyRewardsWithStreakRewards();

  // A day is matched by its number, and `success` gets the day of the set in use.
  void ClaimTheDailyReward(const DailyRewardsData& day, const ClaimSucceeded& success,
                           const ClaimFailed& failure, bool missed = false);
  void ClaimTheMissedDailyReward(const DailyRewardsData& day, const ClaimSucceeded& success,
                                 const ClaimFailed& failure);
  void ClaimStreakRewards(int value, const Action& success, const Action& failure);
  bool IsDailyRewardAvailable(bool includeMissedItems) const;

  // From 1. It is worked out once, so a run that lasts past midnight keeps its day.
  int GetCurrentDayToCollect() const { return _dayToCollect; }
  QDateTime GetDailyRewardStartingDate() const { return _dailyRewardStartingDate; }
  // The earliest day of the next normal claim; `DateAndTimeHelper::MinValue()` for any.
  static QDateTime GetRewardClaimingDate();
  static int GetDailyRewardStreak();

  void ResetStreak() { SetStreak(0); }
  void IncreaseDailyRewardStreak();
  static void ResetRewardClaimingDate();
  void ResetTheStatus();
  void SetMissedRewardsCount(int count) { _totalAvailableMissedRewards = count; }

  // In the testing mode the test date stands in for the clock.
  QDateTime GetTestDate();
  void SetTestCurrentDate(const QDateTime& date, bool resetAllClaims);
  // -1, 0 or 1 as the test date's day is before, on or after that of `date`.
  int CompareToTestDate(const QDateTime& date);

  Event<std::vector<DailyRewardsData>> OnDailyRewardsUpdated;
  Event<DailyRewardsWithStreakRewards> OnDailyRewardsWithStreakUpdated;
  // Today's reward, and the number of days that can be caught up.
  Event<std::optional<DailyRewardsData>, int> OnDailyRewardAvailable;
  Event<int> OnDailyStreakUpdated;
  Event<DailyRewardsData> OnDailyRewardClaimSuccess;
  Event<QString> OnDailyRewardClaimFailure;

 private:
  QDateTime Now();
  bool ClaimDateHasCome();
  void RefreshDailyRewardsStartDate(bool resetAllClaims);
  void ResetTheDailyRewardsToStart();
  void SetStreak(int streak);

  void LoadDailyRewards(bool inform);
  void RefreshStatuses();
  CollectStatus GetCollectStatus(const DailyRewardsData& day);
  bool IsStoredAsCollected(int day) const;
  void SetCollectStatusOfTheDay(int day, CollectStatus status);
  bool IsStreakBroken() const;
  // Each says whether a milestone has changed.
  bool UnlockStreakReward();
  bool LockStreakRewards();
  void UpdateRewards();

  std::optional<DailyRewardsData> TodaysReward() const;
  void AnnounceAvailability() const;

  void LoadSavedData();
  void SaveDailyRewardsToFile() const;
  void SaveCollectStatusData() const;

  DailyRewardConfig _config;
  DailyRewardsWithStreakRewards _dailyRewardsWithStreak;
  bool _remoteDataLoaded = false;
  int _totalDaysForRewards = 7;
  QDateTime _dailyRewardStartingDate;
  int _dayToCollect = 0;
  bool _todayHasReward = false;
  // By day, from day 1.
  std::vector<CollectStatus> _dailyRewardCollectStatusList;
  int _totalAvailableMissedRewards = 0;
  std::optional<QDateTime> _testDate;
};

}  // namespace hearts
