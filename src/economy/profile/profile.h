// The player's profile: name, avatar, experience and statistics. It starts on first use, and every
// change is stored at once.
#pragma once

#include <span>

#include "economy/profile/profile_data.h"
#include "platform/core/event.h"
#include "platform/storage/assets.h"

namespace hearts {

struct Profile {
  static void Init();

  static const ProfileFullData& GetProfileData();
  static void SetPlayerData(const ProfileFullData& newData);
  static QString GetPlayerName();
  static void SetPlayerName(const QString& playerName);
  // The picture of the chosen avatar; none until `SetAvatar` has been called in this run.
  static Sprite MySprite();
  static void SetAvatar(const QString& avatarName, const Sprite& sprite);

  static std::int64_t GetPlayerStats(EPlayerStats stat, EGameMode gameMode = EGameMode::classic);
  // Over all modes; the usual way to ask for `level` and `xp`.
  static std::int64_t GetPlayerTotalStats(EPlayerStats stat);
  static Career GetPlayerStatsOfAGameMode(EGameMode gameMode);
  // The three "best" statistics keep the better of the old and the new value; 0 clears them.
  static void SetPlayerStats(EPlayerStats stat, std::int64_t value,
                             EGameMode gameMode = EGameMode::classic);
  static void IncreasePlayerStats(EPlayerStats stat, std::int64_t amount,
                                  EGameMode gameMode = EGameMode::classic);
  static std::span<const std::int64_t> GetXPForLevel();

  static void RemoveAllListeners();

  // After any change but that of the avatar.
  static Event<ProfileFullData>& OnPlayerInfoUpdated();
  static Event<Sprite>& OnProfileImageUpdated();
};

}  // namespace hearts
