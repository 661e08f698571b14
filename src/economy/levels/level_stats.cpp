/*
 * Computes the level and the progress within it from the total experience, by searching the table
 * and, past its end, dividing by the last step.
 */
#include "economy/levels/level_stats.h"

#include <algorithm>

namespace hearts {
namespace {

constexpr std::int64_t kLevelsInTable = xp_for_level.size();

constexpr std::int64_t EndOf(std::int64_t level) {
  return level == 0 ? 0 : xp_for_level.at(static_cast<std::size_t>(level - 1));
}

}  // namespace

LevelStats LevelStats::GetLevelStats(std::int64_t xp) {
  LevelStats stats{.totalXp = xp};
  // A total equal to a level's end counts as finished: 400 gives 2 finished levels, so level 3
  // with 0 experience.
  const std::int64_t finished = std::ranges::upper_bound(xp_for_level, xp) - xp_for_level.begin();
  stats.currentLevel = finished + 1;
  stats.xpInCurrentLevel = xp - EndOf(finished);
  if (finished < kLevelsInTable) {
    stats.initialLevelXp = EndOf(finished);
    stats.endLevelXp = EndOf(finished + 1);
    stats.xpToLevelUp = stats.endLevelXp - stats.initialLevelXp;
  } else {
    stats.xpToLevelUp = EndOf(finished) - EndOf(finished - 1);
    // Out here an exact multiple of the step stays in the lower level, with a full bar.
    const std::int64_t further = (stats.xpInCurrentLevel - 1) / stats.xpToLevelUp;
    // At a total of 13,398,000 the table leaves 2,398,000 over; `further` is 2,397,999 / 1,199,000
    // = 1, so the level is 102 with 1,199,000 of 1,199,000.
    stats.currentLevel += further;
    stats.xpInCurrentLevel -= further * stats.xpToLevelUp;
  }
  stats.levelProgress =
      static_cast<float>(stats.xpInCurrentLevel) / static_cast<float>(stats.xpToLevelUp);
  return stats;
}

std::int64_t LevelStats::GetRequiredXpForLevel(std::int64_t level) {
  return EndOf(std::clamp<std::int64_t>(level, 1, kLevelsInTable - 1));
}

}  // namespace hearts
