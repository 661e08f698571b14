// The profile panel: the player's name and avatar, both of which can be changed, and their record.
#pragma once

#include "economy/avatars/avatar_list_view_controller.h"
#include "economy/profile/players_statistics_scripts.h"
#include "economy/profile/profile_views.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class AvatarPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  AvatarPanel() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {
    AvatarDoneButton.OnClick.Listen(*this, [this] { ClosedWithButtonClick(); });
  }

  HEARTS_PART(AvatarListViewController, AvatarGrid)
  HEARTS_PART(Button, AvatarDoneButton)
};

class ProfilePanelScript : public PanelWithDotWeen {
  Q_OBJECT

 public:
  ProfilePanelScript() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(PlayerCard, Player)
  HEARTS_PART(Button, ProfileAvatarEditButton)
  HEARTS_PART(Button, NameEditButton)

  HEARTS_HIDDEN_PART(PanelWithDotWeen, NameEditPanel)
  HEARTS_PART(InputField, UserNameInputField)
  HEARTS_PART(Button, NameEditDoneButton)

  HEARTS_PART(ProgressIndicator, GamesCompletedBar)
  HEARTS_PART(ProgressIndicator, GameWinsBar)
  HEARTS_PART(PlayersStatisticsScripts, Rates)
  HEARTS_PART(PlayerStatsUpdater, TotalXp, EPlayerStats::xp)
  HEARTS_PART(PlayerStatsUpdater, CoinsWon, EPlayerStats::coins_won)

  void ShowNameEditPanel();
  // A name of nothing but spaces is refused; any other is stored as it was typed.
  void NameEdited(const QString& value);
  void NameEditDone() { NameEdited(UserNameInputField.Text()); }
  void SetPlayerName(const QString& name) { UserNameInputField.SetText(name); }
  void UpdatePlayerStats();

 protected:
  void OnEnabled() override;
  void OnStarted() override;
};

}  // namespace hearts
