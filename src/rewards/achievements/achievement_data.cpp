/*
 * Turns reported totals into progress on one achievement and can wipe that progress again.
 */
#include "rewards/achievements/achievement_data.h"

namespace hearts {

AchievementProgress AchievementData::CheckIfCanClaim(std::int64_t value, const QString& gameMode) {
  if (!unlockCondition) return AchievementProgress::unchanged;
  UnlockCondition& condition = *unlockCondition;

  const bool modeFits = condition.gameMode.isEmpty() || condition.gameMode == gameMode;
  if (modeFits && value >= condition.valueToUnlock) {
    condition.valueObtained = condition.valueToUnlock;
    UnlockItem();
    return AchievementProgress::unlocked;
  }
  // Only growth counts: with 4 recorded towards 10, a report of 4 changes nothing, 7 is recorded,
  // and 12 unlocks and stores 10.
  if (condition.valueObtained != 0 && value <= condition.valueObtained) {
    return AchievementProgress::unchanged;
  }
  condition.valueObtained = value;
  return AchievementProgress::recorded;
}

void AchievementData::Reset() {
  if (unlockCondition) unlockCondition->valueObtained = 0;
  locked = true;
  claimed = false;
}

}  // namespace hearts
