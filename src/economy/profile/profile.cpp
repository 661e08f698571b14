/*
 * Gives the rest of the program static access to one `PlayerInfoManager`, which `PerRun` supplies.
 * Calls about the record pass straight through to it. The avatar's picture takes a separate path:
 * the manager gets only its name, while the sprite and its event live here in `ProfileImage`.
 */
#include "economy/profile/profile.h"

#include "economy/levels/level_stats.h"
#include "economy/profile/player_info_manager.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

// Kept apart from the record, which has room for the avatar's name but not for its sprite.
struct ProfileImage {
  Sprite sprite;
  Event<Sprite> OnUpdated;
};

PlayerInfoManager& Manager() { return PerRun<PlayerInfoManager>(); }

}  // namespace

// Called for its side effect: asking for the manager is what brings it into being.
void Profile::Init() { Manager(); }

const ProfileFullData& Profile::GetProfileData() { return Manager().GetProfileData(); }

void Profile::SetPlayerData(const ProfileFullData& newData) { Manager().SetPlayerData(newData); }

QString Profile::GetPlayerName() { return GetProfileData().name; }

void Profile::SetPlayerName(const QString& playerName) { Manager().SetPlayerName(playerName); }

Sprite Profile::MySprite() { return PerRun<ProfileImage>().sprite; }

// The sprite is stored before the event is raised, so a listener that calls `MySprite` already
// gets the new picture.
void Profile::SetAvatar(const QString& avatarName, const Sprite& sprite) {
  Manager().SetPlayerAvatar(avatarName);
  PerRun<ProfileImage>().sprite = sprite;
  OnProfileImageUpdated().Raise(sprite);
}

std::int64_t Profile::GetPlayerStats(EPlayerStats stat, EGameMode gameMode) {
  return Manager().GetStatValue(stat, gameMode);
}

std::int64_t Profile::GetPlayerTotalStats(EPlayerStats stat) {
  return Manager().GetPlayerTotalStats(stat);
}

Career Profile::GetPlayerStatsOfAGameMode(EGameMode gameMode) {
  return Manager().GetPlayerStatsOfAGameMode(gameMode);
}

void Profile::SetPlayerStats(EPlayerStats stat, std::int64_t value, EGameMode gameMode) {
  Manager().SetPlayerStats(stat, value, gameMode);
}

void Profile::IncreasePlayerStats(EPlayerStats stat, std::int64_t amount, EGameMode gameMode) {
  Manager().IncreasePlayerStats(stat, amount, gameMode);
}

std::span<const std::int64_t> Profile::GetXPForLevel() { return xp_for_level; }

// Clears both events for everyone, so views that are still on screen stop following the profile
// too.
void Profile::RemoveAllListeners() {
  OnPlayerInfoUpdated().Clear();
  OnProfileImageUpdated().Clear();
}

Event<ProfileFullData>& Profile::OnPlayerInfoUpdated() { return Manager().OnPlayerInfoUpdated; }

Event<Sprite>& Profile::OnProfileImageUpdated() { return PerRun<ProfileImage>().OnUpdated; }

}  // namespace hearts
