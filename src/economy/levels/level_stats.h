// The experience curve. A level is never stored: it is computed from the total experience.
#pragma once

#include <array>
#include <cstdint>

namespace hearts {

// Entry L - 1 is the total experience at which level L ends. Later levels repeat the last step.
inline constexpr auto xp_for_level = [] {
  std::array<std::int64_t, 100> table{};
  std::int64_t level = 0;
  for (std::int64_t& end : table) {
    ++level;
    end = 100 * (level / 10 + 1) * level * level;
  }
  return table;
}();

struct LevelStats {
  static LevelStats GetLevelStats(std::int64_t xp);
  // The total experience at which `level`, taken as 1 to 99, ends.
  static std::int64_t GetRequiredXpForLevel(std::int64_t level);

  std::int64_t totalXp = 0;
  std::int64_t xpInCurrentLevel = 0;
  // These two are 0 beyond the table.
  std::int64_t initialLevelXp = 0;
  std::int64_t endLevelXp = 0;
  std::int64_t xpToLevelUp = 0;
  std::int64_t currentLevel = 0;
  float levelProgress = 0;
};

}  // namespace hearts
