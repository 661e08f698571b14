// The turn banner, which tells the player what to do. It stays open until a throw closes it, and
// draws nothing for an empty text.
#pragma once

#include "platform/scene/singleton.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class PirketNotification : public Component, public Singleton<PirketNotification> {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, _notificationPanel)
  HEARTS_PART(LocText, _notificationMessage)

  // `message` is a key. With `autoHide` the banner closes after `time` real seconds.
  void SetNotificationMessage(const QString& message, bool autoHide = false, double time = 0);
  void SetNotificationPanel(bool show) { _notificationPanel.SetActive(show); }
  void CloseNotification();

 private:
  void Animate(bool open);

  bool _isAnimationPlaying = false;
  Handle _animation;
  Handle _autoHide;
};

}  // namespace hearts
