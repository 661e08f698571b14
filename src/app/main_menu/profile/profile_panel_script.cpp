/*
 * Fills the profile panel from Profile and hands an edited name back to it. While enabled, it
 * listens for player-info updates and copies the name into the input field. The edit button
 * refills that field and opens the edit panel; the done button stores the field's text and then
 * closes the edit panel.
 */
#include "app/main_menu/profile/profile_panel_script.h"

#include "app/main_menu/main_scene_ui_manager.h"
#include "economy/profile/profile.h"

namespace hearts {

void ProfilePanelScript::OnEnabled() {
  Profile::OnPlayerInfoUpdated().Listen(
      WhileEnabled(), [this](const ProfileFullData& data) { SetPlayerName(data.name); });
  NameEditPanel.SetActive(false);
  UpdatePlayerStats();
}

void ProfilePanelScript::OnStarted() {
  NameEditButton.OnClick.Listen(*this, [this] { ShowNameEditPanel(); });
  NameEditDoneButton.OnClick.Listen(*this, [this] { NameEditDone(); });
  ProfileAvatarEditButton.OnClick.Listen(*this, [] {
    if (auto* menu = MainSceneUiManager::GetInstance()) menu->ShowAvatarPanel();
  });
}

void ProfilePanelScript::ShowNameEditPanel() {
  SetPlayerName(Profile::GetPlayerName());
  NameEditPanel.Open();
}

void ProfilePanelScript::NameEdited(const QString& value) {
  // An empty name is refused too, as its zero spaces equal its zero length. The edit panel then
  // stays open.
  if (value.count(' ') == value.size()) return;
  Profile::SetPlayerName(value);
  NameEditPanel.ClosedWithButtonClick();
}

void ProfilePanelScript::UpdatePlayerStats() {
  // Only classic games feed the bars, and completed games count in both: 10 started, 8 completed
  // and 2 won give 10 and 8, then 8 and 2.
  const Career career = Profile::GetPlayerStatsOfAGameMode(EGameMode::classic);
  const auto started = static_cast<double>(career.games_started);
  const auto completed = static_cast<double>(career.games_completed);
  const auto won = static_cast<double>(career.games_won);
  GamesCompletedBar.SetProgressValues(started, completed, TextKey("Started"), TextKey("Completed"),
                                      TextKey("Games Completed"));
  GameWinsBar.SetProgressValues(completed, won, TextKey("Completed"), TextKey("Wins"),
                                TextKey("Game Wins"));
}

}  // namespace hearts
