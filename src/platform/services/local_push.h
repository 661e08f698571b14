// The built-in push service: a random token and a list of topics, both kept on the device.
#pragma once

#include <QStringList>

#include "platform/services/push_service.h"

namespace hearts {

class LocalPush : public PushService {
 public:
  static QStringList Topics();

  void Start(Owner& owner, TokenCallback received) override;
  void SetSubscribed(Owner& owner, const QString& topic, bool subscribed,
                     Callback finished) override;
};

}  // namespace hearts
