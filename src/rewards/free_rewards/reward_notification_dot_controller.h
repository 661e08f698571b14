// The dot on the free-rewards button, which shows while something can be taken.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class RewardNotificationDotController : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, NotificationDot)

  // Whether the panel, opened now, would offer its first reward.
  static bool HasFreeReward();
  void UpdateNotificationDot();

 protected:
  void OnStarted() override;

 private:
  Handle _updateAtRenewal;
};

}  // namespace hearts
