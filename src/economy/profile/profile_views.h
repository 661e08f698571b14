// Components that keep a piece of the profile on screen and follow its changes.
#pragma once

#include "economy/profile/player_stats.h"
#include "ui/widgets/number_data_updater.h"
#include "ui/widgets/progress_indicator.h"

namespace hearts {

struct ProfileFullData;

// The progress inside the current level; a statistic other than `xp` leaves the bar as it is.
class PlayerStatsProgressUpdater : public ProgressIndicator {
  Q_OBJECT

 public:
  explicit PlayerStatsProgressUpdater(EPlayerStats stat = EPlayerStats::xp) : StatsToUpdate(stat) {}

  void UnSubscribeFromTheEvent() { _following.Stop(); }

  EPlayerStats StatsToUpdate;

 protected:
  void OnStarted() override;

 private:
  void PlayerDataUpdated(const ProfileFullData& profileData);

  Handle _following;
};

// One statistic as a number that counts to each new value.
class PlayerStatsUpdater : public NumberDataUpdater {
  Q_OBJECT

 public:
  explicit PlayerStatsUpdater(EPlayerStats stat) : StatsToUpdate(stat) {}

  // Shows the value if `statusToUpdate` names this label's statistic.
  void UpdateValue(const QString& statusToUpdate, int statsValue);

  EPlayerStats StatsToUpdate;

 protected:
  void OnStarted() override;

 private:
  void PlayerDataUpdated(const ProfileFullData& profileData);
};

class ProfileImageScript : public Picture {
  Q_OBJECT

 public:
  void SetSprite(const Sprite& sprite) { SetSource(sprite.isEmpty() ? DefaultSprite : sprite); }

  Sprite DefaultSprite = "Images/avatars/0";

 protected:
  void OnCreated() override;
  void OnStarted() override;
};

class ProfileNameScript : public Label {
  Q_OBJECT

 public:
  // A name that is too long is shown by its first word, or else by its beginning.
  void SetName(QString name);

 protected:
  void OnStarted() override;

 private:
  void PlayerInfoUpdated(const ProfileFullData& profileData);
};

// One of each, as `PlayerCardView` shows them.
class PlayerCard : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(ProfileImageScript, PlayerAvatar)
  HEARTS_PART(ProfileNameScript, PlayerName)
  HEARTS_PART(PlayerStatsUpdater, PlayerLevel, EPlayerStats::level)
  HEARTS_PART(PlayerStatsProgressUpdater, PlayerExperience)
};

}  // namespace hearts
