/*
 * Shows the dot while a free reward or an advertisement reward can be had. The answer is worked
 * out afresh at the start, when the panel reports a change, when a new record arrives and when a
 * renewal falls due.
 */
#include "rewards/free_rewards/reward_notification_dot_controller.h"

#include "foundation/reports/reports_log.h"
#include "rewards/free_rewards/free_reward_ui_manager.h"
#include "rewards/free_rewards/free_rewards_handler.h"
#include "rewards/free_rewards/free_rewards_progress.h"

namespace hearts {

void RewardNotificationDotController::OnStarted() {
  const auto update = [this] { UpdateNotificationDot(); };
  FreeRewardUIManager::ActionFreeRewardChanged().Listen(*this, update);
  if (auto* handler = FreeRewardsHandler::GetInstance())
    handler->OnDataChanged.Listen(*this, update);
  UpdateNotificationDot();
}

bool RewardNotificationDotController::HasFreeReward() {
  const auto* handler = FreeRewardsHandler::GetInstance();
  if (!handler) return FreeRewardsProgress::IsFreeRewardUnlocked();
  if (handler->GetFreeRewardsList(/*adjustWithLevel=*/true).empty()) return false;
  // A chain that is due counts as claimable although the flag still says taken, because the stored
  // progress is renewed only by the panel.
  return FreeRewardsProgress::IsFreeRewardUnlocked() ||
         FreeRewardsProgress::SecondsToRenewal(handler->Data()) == 0;
}

void RewardNotificationDotController::UpdateNotificationDot() {
  const auto* handler = FreeRewardsHandler::GetInstance();
  if (!handler) return ReportsLog::CrashExceptionLog("Caught exception : no free rewards handler");

  // Less the reward for a tap. An empty list gives -1, which no count of taken rewards is below.
  const auto adRewards = std::ssize(handler->GetFreeRewardsList(/*adjustWithLevel=*/true)) - 1;
  NotificationDot.SetActive(HasFreeReward() || FreeRewardsProgress::AdRewardsTaken() < adRewards);

  // The earlier call is dropped first, so at most one is pending and it follows the latest record.
  _updateAtRenewal.Stop();
  if (const double wait = FreeRewardsProgress::SecondsToRenewal(handler->Data()); wait > 0) {
    _updateAtRenewal = CallAfter(
        wait, [this] { UpdateNotificationDot(); }, Timebase::real);
  }
}

}  // namespace hearts
