// The achievements in the main menu: the two panels, and the dot for the button that opens them.
#pragma once

#include "rewards/achievements/achievement_notification_dot_controller.h"
#include "rewards/achievements/achievement_panel_components.h"
#include "rewards/achievements/completed_achievement_displayer.h"

namespace hearts {

class AchievementScreens : public Component {
  Q_OBJECT

 public:
  AchievementScreens() {
    AchievementCompletedOpenButton.OnClick.Listen(*this,
                                                  [this] { PanelCompletedAchievements.Open(); });
  }

  HEARTS_HIDDEN_PART(AchievementPanelComponents, PanelAchievement)
  HEARTS_HIDDEN_PART(CompletedAchievementDisplayer, PanelCompletedAchievements)
  // On the corner of the achievements panel.
  HEARTS_PART(Button, AchievementCompletedOpenButton)
  HEARTS_PART(AchievementNotificationDotController, dot)
};

}  // namespace hearts
