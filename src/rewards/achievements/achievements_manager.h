// The achievement store. Its list comes from the packaged catalogue, the saved file and the server,
// in that order, and is written whole at every change. It marks claims; the caller pays them.
#pragma once

#include <functional>

#include "platform/core/event.h"
#include "platform/core/task.h"
#include "rewards/achievements/achievement_list.h"

namespace hearts {

class AchievementsManager {
 public:
  using ClaimSucceeded = std::function<void(const AchievementData&)>;
  using ClaimFailed = std::function<void(const QString&)>;

  static constexpr auto KEY_Achievement_Data_Store = "KEY_store_achievement_data";

  // Starts the load, once. With a saved file it takes a frame for each entry.
  void Init(bool triggerInformingEvents);
  void RemoveAllListeners();

  void AddNewAchievementData(AchievementData entry);
  // A list from the server; while the load runs, it waits for its end.
  void AddNewAchievementData(std::vector<AchievementData> entries);
  void RemoveAchievementData(const QString& achievementIdentifier);

  const AchievementEntries& GetAllAchievementsData();
  // The group's entries with that target, or else the whole group.
  AchievementEntries GetAchievementsDataOfACategory(const QString& unlockIdentifier,
                                                    int unlockValue);

  // Reports the new total of a statistic or a currency.
  void CheckIfAchievementMet(const QString& unlockIdentifier, std::int64_t value,
                             const QString& gameMode);
  void ClaimAchievement(const AchievementEntry& entry, const ClaimSucceeded& onSuccess,
                        const ClaimFailed& onFailed);
  void StoreAchievementData();

  Event<AchievementEntries> OnAchievementListUpdated;
  // What was counted, and the entries that it has just unlocked.
  Event<QString, AchievementEntries> OnAchievementCompleted;

 private:
  Task FetchAchievementDataAndRewardItems(bool triggerInformingEvents);
  void LoadAchievementsInList(bool triggerInformingEvents);
  void LoadServerDataToList();
  void AddAchievementDataOnce(AchievementData entry);
  void RebuildCategories();
  void InformAchievementListIsUpdated() const;

  bool _init = false;
  bool _canLoadDataOfServer = false;
  bool _storeAfterLoad = false;
  std::optional<std::vector<AchievementData>> _dataFromServer;
  AchievementList _achievementList;
  std::vector<AchievementsWithCategory> _achievementCategoryList;
  Owner _loading;
};

}  // namespace hearts
