// The achievements of the whole run. Every operation starts the store if nothing has yet.
#pragma once

#include "rewards/achievements/achievements_manager.h"

namespace hearts {

struct Achievements {
  static void Init();
  static void RemoveAllListeners();

  static void AddNewAchievement(AchievementData entry);
  static void AddNewAchievement(std::vector<AchievementData> serverList);
  static void RemoveAchievement(const QString& achievementIdentifier);

  // The live list, which may still be loading.
  static const AchievementEntries& GetAllAchievementsData();
  static AchievementEntries GetAchievementsDataOfACategory(const QString& unlockIdentifier,
                                                           int unlockValue);
  // Whether some achievement waits in the panel to be claimed.
  static bool HasClaimable();

  // Reports the new total of a statistic or a currency, by its name.
  static void CheckIfAchievementMet(const QString& unlockIdentifier, std::int64_t value,
                                    const QString& gameMode = {});
  static void Claim(const AchievementEntry& entry,
                    const AchievementsManager::ClaimSucceeded& onSuccess,
                    const AchievementsManager::ClaimFailed& onFailed);

  static Event<AchievementEntries>& OnAchievementListUpdated();
  static Event<QString, AchievementEntries>& OnAchievementCompleted();
};

}  // namespace hearts
