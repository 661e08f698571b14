// The one entry point that starts the meta-game modules, and the switches that say which. A module
// also starts itself on first use; this only fixes the order of their start-up events.
#pragma once

#include "platform/storage/json.h"

namespace hearts {

struct DailyRewardConfig {
  bool Enable = false;
  bool Testing = false;
  bool ResetOnStreakBreak = false;
  bool CanClaimMissedRewards = false;
  bool ShowActualDate = false;

  HEARTS_RECORD(Enable, Testing, ResetOnStreakBreak, CanClaimMissedRewards, ShowActualDate)
};

struct OrvekPluginOfflineConfig {
  bool Currency = false;
  bool Achivement = false;
  bool Avatars = false;
  bool Inventory = false;
  bool Addressable = false;
  DailyRewardConfig DailyReward;

  HEARTS_RECORD(Currency, Achivement, Avatars, Inventory, Addressable, DailyReward)
};

// Knows the modules, which lie in higher folders.
class ModuleStarter {
 public:
  virtual ~ModuleStarter() = default;

  virtual void StartModules(const OrvekPluginOfflineConfig& config) = 0;
};

struct OrvekOfflinePlugins {
  // Only the first call of a run does anything, even while that one is still under way.
  static void Init();
  // Runs `Init` first. Without the asset every switch is off.
  static OrvekPluginOfflineConfig& GetPluginConfigData();
};

}  // namespace hearts
