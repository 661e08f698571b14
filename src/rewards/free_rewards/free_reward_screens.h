// The free rewards in the main menu: their record, their panel, and the dot for its button.
#pragma once

#include "rewards/free_rewards/free_reward_ui_manager.h"
#include "rewards/free_rewards/free_rewards_handler.h"
#include "rewards/free_rewards/reward_notification_dot_controller.h"

namespace hearts {

class FreeRewardScreens : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(FreeRewardsHandler, handler)
  HEARTS_HIDDEN_PART(FreeRewardUIManager, PanelFreeRewards)
  HEARTS_PART(RewardNotificationDotController, dot)
};

}  // namespace hearts
