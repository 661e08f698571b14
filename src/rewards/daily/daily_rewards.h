// The daily rewards of this run. Every operation starts the module if need be; see
// `DailyRewardsManager` for the rules.
#pragma once

#include "rewards/daily/daily_rewards_manager.h"

namespace hearts {

struct DailyRewards {
  using ClaimSucceeded = DailyRewardsManager::ClaimSucceeded;
  using ClaimFailed = DailyRewardsManager::ClaimFailed;

  static void Init(bool triggerActions);
  static void RemoveAllListeners();

  static void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& received);
  static const DailyRewardsWithStreakRewards& GetDailyRewardsWithStreakRewards();
  static const std::vector<DailyRewardsData>& GetDailyRewards();
  static bool IsDailyRewardAvailable(bool includeMissedItems);

  static void ClaimTheDailyReward(const DailyRewardsData& day, const ClaimSucceeded& success,
                                  const ClaimFailed& failure);
  static void ClaimMissedReward(const DailyRewardsData& day, const ClaimSucceeded& success,
                                const ClaimFailed& failure);
  static void ClaimStreakRewards(int value, const Action& success, const Action& failure);

  static int GetDailyRewardStreak();
  static QDateTime GetClaimingDate();
  static QDateTime GetDailyRewardStartingDate();

  static void SetTestCurrentDate(const QDateTime& date, bool resetAllClaims);
  static QDateTime GetTestDate();

  static Event<std::vector<DailyRewardsData>>& OnDailyRewardsUpdated();
  static Event<DailyRewardsWithStreakRewards>& OnDailyRewardsWithStreakUpdated();
  // Today's reward, and the number of days that can be caught up.
  static Event<std::optional<DailyRewardsData>, int>& OnDailyRewardAvailable();
  static Event<int>& OnStreakUpdated();
};

}  // namespace hearts
