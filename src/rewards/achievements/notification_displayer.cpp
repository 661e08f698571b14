/*
 * Queues messages from the achievement feed and shows them through a single pop-up. The first
 * message starts a task that runs until the queue is empty; messages that arrive meanwhile only
 * join the queue. Activating the pop-up starts its animation, and the task hides it once its fixed
 * time has passed.
 */
#include "rewards/achievements/notification_displayer.h"

#include "rewards/achievements/achievement_data_handler.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr QPointF kAboveScreen{0, -160};
constexpr double kDropSeconds = 0.3;
constexpr double kFadeSeconds = 0.2;

struct NotificationEvents {
  Event<bool> isShowing;
};

}  // namespace

void AchievementNotificationComponent::SetAchievementValues(std::int64_t coinValue,
                                                            std::int64_t xpValue,
                                                            std::int64_t gemValue) {
  // Coins show for any value but 0, experience and gems only above 0. With -50 coins and nothing
  // else, the panel opens with the coin part alone.
  PanelRewardValues.SetActive(coinValue != 0 || xpValue > 0 || gemValue > 0);
  CoinContainer.SetActive(coinValue != 0);
  XpContainer.SetActive(xpValue > 0);
  GemContainer.SetActive(gemValue > 0);
  TxtCoinValue.SetText(QString::number(coinValue));
  TxtXpValue.SetText(QString::number(xpValue));
  TxtGemValue.SetText(QString::number(gemValue));
}

void AchievementNotificationComponent::OnEnabled() {
  // The previous showing ended faded out, so opacity and position are put back first.
  SetOpacity(1);
  SetOffset(kAboveScreen);
  MoveTo({}, kDropSeconds).Eased(Ease::OutBack).Unscaled().Start(WhileEnabled());
  // Starts at 2.25 - 0.2 = 2.05 seconds and ends just as the displayer hides the pop-up.
  FadeTo(0, kFadeSeconds).Delayed(kShownSeconds - kFadeSeconds).Unscaled().Start(WhileEnabled());
}

Event<bool>& NotificationDisplayer::OnNotificationIsShowing() {
  return PerRun<NotificationEvents>().isShowing;
}

void NotificationDisplayer::OnStarted() {
  if (auto* feed = AchievementDataHandler::GetInstance()) {
    feed->OnAchievementEnqueued.Listen(
        *this, std::bind_front(&NotificationDisplayer::EnqueueMyNotifications, this));
  }
}

void NotificationDisplayer::EnqueueMyNotifications(const QString& notificationMsg, bool achievement,
                                                   std::int64_t coinValue, std::int64_t xpValue) {
  _mNotificationList.push({.CoinValue = coinValue,
                           .IsAchievement = achievement,
                           .NotificationTxt = notificationMsg,
                           .XpValue = xpValue});
  // The flag keeps two tasks from sharing the one pop-up and the queue.
  if (!std::exchange(_notificationShowing, true)) StartTask(DisplayNotifications());
}

Task NotificationDisplayer::DisplayNotifications() {
  OnNotificationIsShowing().Raise(true);
  // The message is popped only after its showing, so `next` stays valid across the wait. Pushing
  // to the queue meanwhile does not move it.
  for (; !_mNotificationList.empty(); _mNotificationList.pop()) {
    const MyNotification& next = _mNotificationList.front();
    AchievementNotification.NotificationTxt.SetLocalizedText(next.NotificationTxt);
    AchievementNotification.SetAchievementValues(next.CoinValue, next.XpValue, next.GemValue);
    MainAudioManager::Play(SoundToPlayEnum::Notification);
    AchievementNotification.SetActive(true);
    co_await RealSeconds(AchievementNotificationComponent::kShownSeconds);
    AchievementNotification.SetActive(false);
  }
  // Cleared before the event, so a listener that enqueues a message in response starts a new
  // series.
  _notificationShowing = false;
  OnNotificationIsShowing().Raise(false);
}

}  // namespace hearts
