/*
 * Sizes the exit panel anew each time it is enabled, showing the coin message only where there is
 * a stake.
 */
#include "table/settings/game_scene_exit_panel_script.h"

#include "foundation/state/orvek_constants.h"

namespace hearts {

GameSceneExitPanelScript::GameSceneExitPanelScript()
    : ChangeHeightOfThePanel(/*minimumHeight=*/232, /*maxHeight=*/288) {
  PanelToHideOnMinimize = &_coinTextMessage;
}

void GameSceneExitPanelScript::OnEnabled() {
  const int stake = OrvekConstants::CoinsPerPoint();
  // Starting from the minimum gives the panel the same starting height at every opening.
  SetHeight(MinimumPanelHeight);
  _coinTextMessage.SetLocalizedText("You will lose xx", stake);
  RefreshPanel(/*minimize=*/stake <= 0);
}

void GameSceneExitPanelScript::RefreshPanel(bool minimize) {
  time = delay = 0.25;
  MinimizeTheButtonPanel(minimize);
}

}  // namespace hearts
