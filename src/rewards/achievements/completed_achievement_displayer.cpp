/*
 * Rebuilds the shelf from the current achievements whenever it is enabled and takes the tiles back
 * into a queue when it is disabled, so the next opening reuses them.
 */
#include "rewards/achievements/completed_achievement_displayer.h"

#include <algorithm>

#include "rewards/achievements/achievements.h"
#include "ui/lists/object_pooling.h"

namespace hearts {

void CompletedAchievementDisplayer::DisplayAchievements() {
  // A copy, so the filtering and sorting below leave the live list alone.
  AchievementEntries completed = Achievements::GetAllAchievementsData();
  std::erase_if(completed, [](const auto& entry) {
    return entry->locked || !entry->item || !entry->unlockCondition;
  });
  std::ranges::stable_sort(completed, {}, &AchievementData::Target);

  MoveObjectsToPool();
  NoDataInfoObject.SetActive(completed.empty());
  for (const AchievementEntry& entry : completed) {
    auto& tile = ObjectPooling::GetItemFromObjectPool(_achievementTileListUnused, {}, *this);
    tile.Describe(*entry);
    tiles.Append(tile);
  }
}

void CompletedAchievementDisplayer::MoveObjectsToPool() {
  for (auto* tile : tiles.Items())
    ObjectPooling::ReturnItemItQueue(_achievementTileListUnused, tile);
  // Keeps a returned tile from being both on the shelf and in the queue.
  tiles.Clear();
}

}  // namespace hearts
