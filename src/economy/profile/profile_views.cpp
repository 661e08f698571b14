/*
 * Keeps labels, bars and pictures in step with the profile. Views of the record go through
 * `FollowProfile`, which draws them once and then again on each change, while the avatar has its
 * own event. Numbers come from the first `Career`, which is that of the classic mode.
 */
#include "economy/profile/profile_views.h"

#include "economy/levels/level_stats.h"
#include "economy/profile/profile.h"

namespace hearts {
namespace {

// In UTF-16 units.
constexpr qsizetype kLongestName = 16;

// Calls `show` with the profile now, and after each change.
Handle FollowProfile(Owner& owner, const Event<ProfileFullData>::Callback& show) {
  // Listening alone would leave the view blank until the next change.
  show(Profile::GetProfileData());
  return Profile::OnPlayerInfoUpdated().Listen(owner, show);
}

}  // namespace

void PlayerStatsProgressUpdater::OnStarted() {
  // The handle is kept so that `UnSubscribeFromTheEvent` can end the updates early.
  _following = FollowProfile(*this, [this](const auto& data) { PlayerDataUpdated(data); });
}

void PlayerStatsProgressUpdater::PlayerDataUpdated(const ProfileFullData& profileData) {
  if (StatsToUpdate != EPlayerStats::xp) return;
  const auto stats = LevelStats::GetLevelStats(profileData.stats.front().xp);
  SetProgressValues(static_cast<double>(stats.xpToLevelUp),
                    static_cast<double>(stats.xpInCurrentLevel));
}

void PlayerStatsUpdater::OnStarted() {
  FollowProfile(*this, [this](const auto& data) { PlayerDataUpdated(data); });
}

void PlayerStatsUpdater::UpdateValue(const QString& statusToUpdate, int statsValue) {
  if (statusToUpdate == NameOf(StatsToUpdate)) SetValue(statsValue);
}

void PlayerStatsUpdater::PlayerDataUpdated(const ProfileFullData& profileData) {
  using enum EPlayerStats;
  // Set before `SetValue`, so the number is already drawn in the right form. Experience and level
  // are written out in full.
  ShowValueInShortFormat = StatsToUpdate != xp && StatsToUpdate != level;
  switch (StatsToUpdate) {
    case xp:
    case level:
    case games_won:
    case coins_won:
    case coins_max_won:
    case private_games_played:
    case private_games_won:
    case games_started:
      SetValue(profileData.stats.front().Value(StatsToUpdate));
      break;
    default:
      break;
  }
}

void ProfileImageScript::OnCreated() {
  // Listens from creation, and `OnStarted` then reads the current sprite, so an avatar chosen
  // between the two is not missed.
  Profile::OnProfileImageUpdated().Listen(*this, [this](const auto& sprite) { SetSprite(sprite); });
}

void ProfileImageScript::OnStarted() { SetSprite(Profile::MySprite()); }

void ProfileNameScript::OnStarted() {
  FollowProfile(*this, [this](const auto& data) { PlayerInfoUpdated(data); });
}

void ProfileNameScript::PlayerInfoUpdated(const ProfileFullData& profileData) {
  // A player who has an id but no name is not taken for a guest and gets an empty label.
  const bool anonymous = profileData.id.isEmpty() && profileData.name.isEmpty();
  SetName(anonymous ? "Guest_123" : profileData.name);
}

void ProfileNameScript::SetName(QString name) {
  // "Grandmaster of Hearts" has 21 units, so it becomes "Grandmaster". A space at the very start
  // does not count, as cutting there would leave nothing.
  if (const qsizetype space = name.indexOf(' '); name.size() > kLongestName && space > 0) {
    name.truncate(space);
  }
  // Also catches a first word that is itself too long.
  if (name.size() > kLongestName) {
    name.truncate(kLongestName);
    // The cut may fall inside a surrogate pair; its first half alone is no character, so it is
    // dropped and 15 units remain.
    if (name.back().isHighSurrogate()) name.chop(1);
  }
  SetText(name);
}

}  // namespace hearts
