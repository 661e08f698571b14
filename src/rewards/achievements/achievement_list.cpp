/*
 * Merges achievements into the list by comparing names, goals or both, where a goal is the thing
 * counted together with its target. The first match in list order is the one overwritten, and an
 * entry without a match is appended as a new shared object.
 */
#include "rewards/achievements/achievement_list.h"

#include <algorithm>

namespace hearts {
namespace {

bool HaveSameName(const AchievementData& a, const AchievementData& b) {
  return a.achievementName == b.achievementName;
}

bool HaveSameGoal(const AchievementData& a, const AchievementData& b) {
  // Entries without a condition never match, not even each other. AddOnce relies on this when it
  // reads both conditions.
  return a.unlockCondition && b.unlockCondition && a.Counted() == b.Counted() &&
         a.Target() == b.Target();
}

bool HaveSameNameAndGoal(const AchievementData& a, const AchievementData& b) {
  return HaveSameName(a, b) && HaveSameGoal(a, b);
}

AchievementData* FindMatch(const AchievementEntries& entries, const AchievementData& wanted,
                           bool (*match)(const AchievementData&, const AchievementData&)) {
  const auto found =
      std::ranges::find_if(entries, [&](const auto& entry) { return match(*entry, wanted); });
  return found == entries.end() ? nullptr : found->get();
}

}  // namespace

void AchievementList::AddOnce(AchievementData entry) {
  if (AchievementData* known = FindMatch(AchievementDataList, entry, HaveSameGoal)) {
    // The progress is copied first because the assignment below overwrites every field: 7 of 10
    // stays 7 when the rewards change.
    entry.locked = known->locked;
    entry.claimed = known->claimed;
    entry.unlockCondition->valueObtained = known->unlockCondition->valueObtained;
    *known = std::move(entry);
  } else if (!FindMatch(AchievementDataList, entry, HaveSameName)) {
    AchievementDataList.push_back(std::make_shared<AchievementData>(std::move(entry)));
  }
}

// If the list holds A with goal 10 and B with goal 20, a saved A with goal 20 overwrites B.
void AchievementList::ReplaceOrAddAsNew(AchievementData entry) {
  // The goal comes before the name alone, since the server may pass a name on to another tier.
  for (const auto match : {HaveSameNameAndGoal, HaveSameGoal, HaveSameName}) {
    if (AchievementData* known = FindMatch(AchievementDataList, entry, match)) {
      *known = std::move(entry);
      return;
    }
  }
  AchievementDataList.push_back(std::make_shared<AchievementData>(std::move(entry)));
}

void AchievementList::Replace(const AchievementEntry& entry) {
  // This compares pointers: an entry that the list already shares needs no copying.
  if (std::ranges::count(AchievementDataList, entry) > 0) return;
  if (AchievementData* known = FindMatch(AchievementDataList, *entry, HaveSameName))
    *known = *entry;
}

}  // namespace hearts
