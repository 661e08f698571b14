// The pop-ups that announce unlocked achievements, one after the other.
#pragma once

#include <queue>

#include "ui/localization/loc_text.h"

namespace hearts {

struct MyNotification {
  std::int64_t CoinValue = 0;
  std::int64_t GemValue = 0;
  bool IsAchievement = false;
  // A text key.
  QString NotificationTxt;
  std::int64_t XpValue = 0;
};

// Each time it is shown it drops in, stays a moment and fades away.
class AchievementNotificationComponent : public Element {
  Q_OBJECT

 public:
  static constexpr double kShownSeconds = 2.25;

  HEARTS_PART(LocText, NotificationTxt)
  HEARTS_PART(Element, PanelRewardValues)
  HEARTS_PART(Element, CoinContainer)
  HEARTS_PART(Element, XpContainer)
  HEARTS_PART(Element, GemContainer)
  HEARTS_PART(Label, TxtCoinValue)
  HEARTS_PART(Label, TxtXpValue)
  HEARTS_PART(Label, TxtGemValue)

  void SetAchievementValues(std::int64_t coinValue, std::int64_t xpValue, std::int64_t gemValue);
  void SetAsNonAchievementNotification() { PanelRewardValues.SetActive(false); }

 protected:
  void OnEnabled() override;
};

class NotificationDisplayer : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(AchievementNotificationComponent, AchievementNotification)

  void EnqueueMyNotifications(const QString& notificationMsg, bool achievement,
                              std::int64_t coinValue, std::int64_t xpValue);

  // True before the first pop-up of a series, false after its last.
  static Event<bool>& OnNotificationIsShowing();

 protected:
  void OnStarted() override;

 private:
  Task DisplayNotifications();

  std::queue<MyNotification> _mNotificationList;
  bool _notificationShowing = false;
};

}  // namespace hearts
