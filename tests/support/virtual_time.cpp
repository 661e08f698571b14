/*
 * Steps the current run by hand: a frame lets replies in, moves the clock by 1/60 s and only then
 * runs the loop, and both waits are made of such frames.
 */
#include "support/virtual_time.h"

#include <cmath>

#include "platform/core/run.h"
#include "platform/services/device.h"
#include "platform/services/http.h"

namespace hearts {

void VirtualTime::Frame() {
  Http::LetRepliesArrive();
  clock.Advance(kFrameSeconds);
  Run::Current().Loop().Step();
}

void VirtualTime::Wait(double realSeconds) {
  for (auto frames = std::llround(realSeconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool VirtualTime::WaitUntil(const std::function<bool()>& done, double realSeconds) {
  const double deadline = clock.RealSeconds() + realSeconds;
  while (!done()) {
    if (clock.RealSeconds() >= deadline) return false;
    Frame();
  }
  return true;
}

void VirtualTime::Away(double realSeconds) {
  Device::Get().SetFocused(false);
  // A single jump with no frames, so the loop meets the whole absence at once.
  clock.Advance(realSeconds);
  Device::Get().SetFocused(true);
  Frame();
}

}  // namespace hearts
