/*
 * Asks the store whether anything can be claimed, once at the start and again whenever an
 * achievement is announced or claimed or the list changes.
 */
#include "rewards/achievements/achievement_notification_dot_controller.h"

#include "rewards/achievements/achievement_data_handler.h"
#include "rewards/achievements/achievements.h"

namespace hearts {

void AchievementNotificationDotController::OnStarted() {
  UpdateNotificationDot();
  auto* feed = AchievementDataHandler::GetInstance();
  if (!feed) return;

  // It accepts any arguments, so one handler fits events that carry different ones.
  const auto update = [this](const auto&...) { UpdateNotificationDot(); };
  feed->OnAchievementEnqueued.Listen(*this, update);
  feed->ActionAchievementClaimed.Listen(*this, update);
  // The menu may be up before the saved progress has loaded.
  Achievements::OnAchievementListUpdated().Listen(*this, update);
}

void AchievementNotificationDotController::UpdateNotificationDot() {
  NotificationDot.SetActive(Achievements::HasClaimable());
}

}  // namespace hearts
