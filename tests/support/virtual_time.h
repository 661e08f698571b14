// Time that moves only when a test says so, in frames of 1/60 s.
#pragma once

#include <functional>

#include "platform/core/clock.h"

namespace hearts {

class VirtualTime {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit VirtualTime(const QDateTime& now = QDateTime({2025, 3, 3}, {12, 0})) : clock(now) {}
  virtual ~VirtualTime() = default;

  // Runs one frame of the current run, after letting pending loopback replies arrive.
  virtual void Frame();
  void Wait(double realSeconds);
  // False if `done` is still false after that many real seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double realSeconds = 60);
  // In the background for that long, then back.
  void Away(double realSeconds);

  ManualClock clock;
};

}  // namespace hearts
