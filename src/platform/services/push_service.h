// The outside service that delivers push notifications by topic. Every answer comes in a later
// frame.
#pragma once

#include <QString>
#include <functional>

#include "platform/core/owner.h"

namespace hearts {

class PushService {
 public:
  using TokenCallback = std::function<void(const QString& token)>;
  using Callback = std::function<void(bool succeeded)>;

  virtual ~PushService() = default;

  // Reports the device's token, and again whenever that changes.
  virtual void Start(Owner& owner, TokenCallback received) = 0;
  virtual void SetSubscribed(Owner& owner, const QString& topic, bool subscribed,
                             Callback finished) = 0;
};

}  // namespace hearts
