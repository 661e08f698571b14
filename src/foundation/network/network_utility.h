// Whether the internet, or one host, is within reach. The probes answer in a later frame, so that
// none holds up the game.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/task.h"
#include "platform/services/device.h"

namespace hearts {

struct NetworkUtility {
  using Answer = std::function<void(bool)>;

  static bool IsNetworkAvailable() { return Device::Get().IsInternetReachable(); }
  static void IsConnected(const Answer& internetChecked) {
    if (internetChecked) internetChecked(IsNetworkAvailable());
  }

  // Reads a web address.
  static void CheckInternet(Owner& owner, const QString& pingServer, Answer callback);
  // Gives the host 3 s to answer.
  static void PingHost(Owner& owner, const QString& nameOrAddress, Answer response);
  // The round trip to "host" or "host:port" in milliseconds, or nothing. It is that of a TCP
  // handshake, since an echo request takes privileges that an app does not have.
  static TaskOf<std::optional<int>> Ping(QString address, double timeoutSeconds);
};

}  // namespace hearts
