// A plain notice over the table.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class HeartsNotification : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, NotificationPanel)
  HEARTS_PART(Label, notificationText)

  void SetNotificationMessage(bool setActive, const QString& message) {
    notificationText.SetText(message);
    NotificationPanel.SetActive(setActive);
  }
};

}  // namespace hearts
