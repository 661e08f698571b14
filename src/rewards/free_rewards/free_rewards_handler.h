// Holds the chain of free rewards, and works out what each entry is worth to the player.
#pragma once

#include "foundation/remote_config/records/reward_records.h"
#include "platform/scene/singleton.h"

namespace hearts {

class FreeRewardsHandler : public Component, public Singleton<FreeRewardsHandler> {
  Q_OBJECT

 public:
  const FreeRewardsData& Data() const { return _freeRewardsData; }

  // Coins grow with the level, in round steps and within the record's bounds; gems do not.
  FreeReward GetRewardForLevel(FreeReward entry, std::int64_t level) const;
  // Nothing for an index that the record lacks.
  std::optional<FreeReward> GetRewardForIndex(int index, bool adjustWithLevel) const;
  // Without the entries that are worth nothing, so it may be empty.
  std::vector<FreeReward> GetFreeRewardsList(bool adjustWithLevel) const;

  Event<> OnDataChanged;

 protected:
  void OnCreated() override;

 private:
  void FetchRemoteData();

  FreeRewardsData _freeRewardsData;
};

}  // namespace hearts
