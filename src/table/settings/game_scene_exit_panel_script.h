// The panel around the two ways out of a game. Where there is a stake, it grows to say so.
#pragma once

#include "ui/layout/change_height_of_the_panel.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class GameSceneExitPanelScript : public ChangeHeightOfThePanel {
  Q_OBJECT

 public:
  GameSceneExitPanelScript();

  HEARTS_PART(LocText, _coinTextMessage)

  void RefreshPanel(bool minimize);

 protected:
  void OnEnabled() override;
};

}  // namespace hearts
