// Whether the internet is within reach.
#pragma once

#include "platform/services/device.h"

namespace hearts {

struct NetworkUtility {
  static bool IsNetworkAvailable() { return Device::Get().IsInternetReachable(); }
};

}  // namespace hearts
