// Pings one address again and again, and announces each result.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

namespace hearts {

class PingToServer : public Component, public Singleton<PingToServer> {
  Q_OBJECT

 public:
  static Event<bool>& OnPing();

  // Until `StopPing`, or until the component is disabled.
  void Ping();
  void StopPing() { _pinging.Stop(); }

  QString ipAddress;
  // In seconds: the wait for an answer, and the pause before the next ping.
  double PingInterval = 5;

 private:
  Task PingLoop();

  Handle _pinging;
};

}  // namespace hearts
