// What reward scaling needs to know of the player. The economy implements it.
#pragma once

#include <cstdint>

#include "platform/core/link.h"

namespace hearts {

class PlayerProgress {
 public:
  virtual ~PlayerProgress() = default;

  virtual std::int64_t Level() const = 0;
  // The power to which the level is raised when a reward is scaled.
  virtual float LevelRewardsMultiplier() const = 0;

  // Both are 1 while nothing is connected.
  static std::int64_t CurrentLevel() {
    const auto* progress = Link<PlayerProgress>::Get();
    return progress ? progress->Level() : 1;
  }
  static float CurrentMultiplier() {
    const auto* progress = Link<PlayerProgress>::Get();
    return progress ? progress->LevelRewardsMultiplier() : 1;
  }
};

}  // namespace hearts
