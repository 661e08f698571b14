/*
 * Connects parts through events: a new dialogue gets a rewarded ad button on its video button, and
 * rating conditions and the reset flag go to the rating manager as remote config parses them.
 */
#include "ads/ad_services.h"

#include "ads/buttons/rewarded_ad_button.h"
#include "ads/rating/game_rating_manager.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {

void AdServices::OnCreated() {
  MessagePanelsLoader::OnDialogMade().Listen(
      *this, [](DialogueBox* dialog) { RewardedAdButton::AttachTo(dialog->RewardVideoButton); });
  RemoteConfigHelper::OnRateConditionsParsed().Listen(
      *this, [](const GameRatingConditionData& conditions) {
        GameRatingManager::Instance().SetRateConditions(conditions);
      });
  RemoteConfigHelper::OnRateResetFlagParsed().Listen(
      *this, [](bool reset) { GameRatingManager::Instance().SetTheResetFlag(reset); });
}

}  // namespace hearts
