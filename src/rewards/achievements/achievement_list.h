// The list of achievements with its rules for merging, and the groups that progress is checked in.
//
// A replaced entry is overwritten where it stands, so whoever holds it sees the new one and can
// never claim a copy that has left the list.
#pragma once

#include "rewards/achievements/achievement_data.h"

namespace hearts {

struct AchievementList {
  AchievementEntries AchievementDataList;

  // For a new definition: it takes the place and the progress of the entry with the same goal, or
  // else is appended unless its name is taken.
  void AddOnce(AchievementData entry);
  // For a saved entry, which keeps its own progress even where it was renamed.
  void ReplaceOrAddAsNew(AchievementData entry);
  // By name; nothing when there is none.
  void Replace(const AchievementEntry& entry);
  void Remove(const AchievementEntry& entry) { std::erase(AchievementDataList, entry); }
};

// The entries that count the same thing.
struct AchievementsWithCategory : AchievementList {
  QString category;
};

}  // namespace hearts
