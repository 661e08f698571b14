// The settings switch of one topic. A change takes effect when its panel closes.
#pragma once

#include "ads/push/fcm_manager.h"
#include "ui/widgets/slide_toggle_button.h"

namespace hearts {

class ToggleNotification : public SlideToggleButton {
  Q_OBJECT

 public:
  explicit ToggleNotification(NotificationType_Enum topic) : _topic(topic) {}

 protected:
  void OnCreated() override {
    OnClick.Listen(*this, [this] { MoveTheSliderToOn(!ToggleOn()); });
  }

  void OnEnabled() override {
    MoveTheSliderToOn(FCMManager::GetInstance() && FCMManager::IsNotificationOnByPlayer(_topic));
  }

  void OnDisabled() override {
    if (auto* push = FCMManager::GetInstance()) push->EnableNotification(ToggleOn(), _topic);
  }

 private:
  NotificationType_Enum _topic;
};

}  // namespace hearts
