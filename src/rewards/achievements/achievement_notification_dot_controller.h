// The dot on the achievements button, which shows while something can be claimed.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class AchievementNotificationDotController : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, NotificationDot)

  void UpdateNotificationDot();

 protected:
  void OnStarted() override;
};

}  // namespace hearts
