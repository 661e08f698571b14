#include "ads/ad_services.h"

#include "ads/rating/game_rating_manager.h"
#include "foundation/remote_config/remote_config_helper.h"

namespace hearts {

void AdServices::OnCreated() {
  RemoteConfigHelper::OnRateConditionsParsed().Listen(
      *this, [](const GameRatingConditionData& conditions) {
        GameRatingManager::Instance().SetRateConditions(conditions);
      });
  RemoteConfigHelper::OnRateResetFlagParsed().Listen(
      *this, [](bool reset) { GameRatingManager::Instance().SetTheResetFlag(reset); });
}

}  // namespace hearts
