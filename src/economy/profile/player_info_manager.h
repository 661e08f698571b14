// The record behind `Profile`: loads it or makes a guest's, applies every change and writes it back
// whole. The record always holds at least one `Career`.
#pragma once

#include <functional>

#include "economy/profile/profile_data.h"
#include "platform/core/event.h"

namespace hearts {

class PlayerInfoManager {
 public:
  PlayerInfoManager();

  const ProfileFullData& GetProfileData() const { return _profileFullData; }
  void SetPlayerData(const ProfileFullData& newData);
  void SetPlayerName(const QString& playerName);
  void SetPlayerAvatar(const QString& name);

  std::int64_t GetStatValue(EPlayerStats stat, EGameMode gameMode) const;
  std::int64_t GetPlayerTotalStats(EPlayerStats stat) const;
  Career GetPlayerStatsOfAGameMode(EGameMode gameMode) const;
  void IncreasePlayerStats(EPlayerStats stat, std::int64_t amount, EGameMode gameMode);
  void SetPlayerStats(EPlayerStats stat, std::int64_t value, EGameMode gameMode);

  Event<ProfileFullData> OnPlayerInfoUpdated;

 private:
  using NewValue = std::function<std::int64_t(std::int64_t old)>;

  void Adopt(ProfileFullData data);
  void ChangeStat(EPlayerStats stat, EGameMode gameMode, const NewValue& newValue);
  void SavePlayerData();

  ProfileFullData _profileFullData;
  // The record came from the preference store, where it stays until the file holds it.
  bool _legacyCopyInUse = false;
};

}  // namespace hearts
