// One achievement: its goal, the player's progress towards it, and what a claim pays.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/remote_config/records/reward_records.h"
#include "platform/storage/json.h"

namespace hearts {

enum class AchievementProgress { unchanged = 0, unlocked = 1, recorded = 2 };

struct AchievementData {
  QString achievementName;
  std::optional<InfoData> item;
  std::optional<std::vector<RewardData>> rewards;
  bool locked = false;
  bool claimed = false;
  std::optional<UnlockCondition> unlockCondition;

  HEARTS_RECORD(achievementName, item, rewards, locked, claimed, unlockCondition)

  // Takes in a reported total. A report of another game mode is recorded but never unlocks.
  AchievementProgress CheckIfCanClaim(std::int64_t value, const QString& gameMode);
  void UnlockItem() { locked = false; }
  void Reset();

  // Empty for an entry that takes no part in progress or merging.
  QString Identifier() const { return item ? item->identifier : QString(); }
  // The name of the statistic or currency that the goal is about.
  QString Counted() const { return unlockCondition ? unlockCondition->identifier : QString(); }
  std::int64_t Target() const { return unlockCondition ? unlockCondition->valueToUnlock : 0; }
  // Whether it has all that a row of the panel needs, which is the only way to claim it.
  bool IsComplete() const { return item && unlockCondition && rewards && !rewards->empty(); }
  bool IsClaimable() const { return IsComplete() && !locked && !claimed; }
};

// The list, its groups and the rows on screen all share one object for each achievement.
using AchievementEntry = std::shared_ptr<AchievementData>;
using AchievementEntries = std::vector<AchievementEntry>;

}  // namespace hearts
