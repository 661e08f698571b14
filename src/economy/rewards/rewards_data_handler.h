// Keeps the level rewards in step with the remote configuration for the whole run, and tells reward
// scaling the player's level.
#pragma once

#include "economy/rewards/rewards_data_as_per_level.h"
#include "foundation/state/player_progress.h"
#include "platform/scene/singleton.h"

namespace hearts {

class RewardsDataHandler : public Component,
                           public Singleton<RewardsDataHandler>,
                           private PlayerProgress {
  Q_OBJECT

 public:
  const RewardsDataAsPerLevel& GetRewardsData() const { return _rewardsDataAsPerLevel; }
  void SetRewardsData(const RewardsDataAsPerLevel& data) { _rewardsDataAsPerLevel = data; }
  const std::vector<int>& GetLevelUpGemsArray() const {
    return _rewardsDataAsPerLevel.LevelUpRewards.LevelUpGems;
  }
  static FreeRewardsData GetFreeRewardsData() { return {}; }

  void RemoteDataFetched();
  // The daily rewards take only the first set of a run, so none is handed over before this call.
  void StartHandingOverDailyRewards();
  // The remote daily set, which has at least one day.
  static Event<DailyRewardsWithStreakRewards>& OnDailyRewardsReceived();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  std::int64_t Level() const override;
  float LevelRewardsMultiplier() const override;

  RewardsDataAsPerLevel _rewardsDataAsPerLevel;
  bool _handsOverDailyRewards = false;
};

// Stands in the main menu: by then the run's fetch has had its chance to replace the cached set.
class DailyRewardsHandOver : public Component {
  Q_OBJECT

 protected:
  void OnCreated() override;
};

}  // namespace hearts
