/*
 * Repeats a ping for as long as there is an address, and raises the results on an event kept per
 * run rather than per component.
 */
#include "foundation/network/ping_to_server.h"

#include "foundation/network/network_utility.h"

namespace hearts {
namespace {

struct PingResults {
  Event<bool> onPing;
};

}  // namespace

Event<bool>& PingToServer::OnPing() { return PerRun<PingResults>().onPing; }

void PingToServer::Ping() {
  // Ends the loop of an earlier call, so that two never overlap.
  StopPing();
  _pinging = WhileEnabled().StartTask(PingLoop());
}

Task PingToServer::PingLoop() {
  while (!ipAddress.isEmpty()) {
    const auto roundTripMs = co_await NetworkUtility::Ping(ipAddress, PingInterval);
    OnPing().Raise(roundTripMs.has_value());
    co_await Seconds(PingInterval);
  }
  // Reached once `ipAddress` is empty, which counts as unreachable.
  OnPing().Raise(false);
}

}  // namespace hearts
