// Achievements for tests, and the store as it stands once it has loaded.
#pragma once

#include <algorithm>

#include "rewards/achievements/achievements.h"
#include "support/virtual_time.h"

namespace hearts {

// Starts locked, with a reward of 100 coins. The name also serves as title and identifier, and
// gives the detail "Earn fifth" for "fifth"; counted names the counter that unlocks it.
inline AchievementData SampleAchievement(const QString& name, const QString& counted,
                                         std::int64_t target) {
  return {.achievementName = name,
          .item = InfoData{.title = name, .identifier = name, .detail = "Earn " + name},
          .rewards = {{RewardData{.amount = 100, .itemIdentifier = "coin", .item = {}}}},
          .locked = true,
          .unlockCondition =
              UnlockCondition{.identifier = counted, .valueToUnlock = target, .gameMode = {}}};
}

// Null when there is none.
inline AchievementEntry AchievementNamed(const QString& name) {
  // Searches by achievementName, not by the item's identifier, and returns the first match.
  const AchievementEntries& entries = Achievements::GetAllAchievementsData();
  const auto found = std::ranges::find(entries, name, &AchievementData::achievementName);
  return found == entries.end() ? nullptr : *found;
}

// Loading goes on after Init returns, so time must pass before the stored progress can be relied
// on.
inline void LoadAchievements(VirtualTime& time) {
  Achievements::Init();
  time.Wait(2);
}

}  // namespace hearts
