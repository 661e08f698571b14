/*
 * Keeps one single-shot timer in step with the loop's answer about its next frame, so that a new
 * plan replaces the pending one.
 */
#include "platform/core/frame_pump.h"

#include <algorithm>
#include <cmath>

#include "platform/core/spare_memory.h"

namespace hearts {
namespace {

constexpr double kLongestSleepSeconds = 3600;
// About a second of movement, such as a scene change or a trick.
constexpr int kBusySpellFrames = 60;

}  // namespace

FramePump::FramePump(FrameLoop& loop) : _loop(loop) {
  _timer.setSingleShot(true);
  _timer.setTimerType(Qt::PreciseTimer);
  _timer.callOnTimeout([this] { RunFrame(); });
  _loop.OnScheduleChanged.Listen(_listening, [this] { Plan(); });
  // Started before the first plan, which reads the elapsed time.
  _sinceFrame.start();
  Plan();
}

void FramePump::RunFrame() {
  _sinceFrame.restart();
  _loop.Step();
  const auto seconds = _loop.SecondsUntilNextFrame();
  if (seconds == 0.0) {
    ++_movingFramesSinceHandBack;
  } else if (_movingFramesSinceHandBack >= kBusySpellFrames) {
    _movingFramesSinceHandBack = 0;
    SpareMemory::HandBack();
  }
  Plan();
}

void FramePump::Plan() {
  const auto seconds = _loop.SecondsUntilNextFrame();
  if (!seconds) {
    _timer.stop();
    return;
  }
  // Rounded up, so that the timer does not fire before the call is due. The cap keeps the
  // milliseconds within an int; a wait cut short just plans again.
  const auto dueMs =
      static_cast<qint64>(std::ceil(std::min(*seconds, kLongestSleepSeconds) * 1000));
  // At 60 frames a second a frame lasts 16 ms, so 5 ms after the last one began, a wait of 0
  // becomes 11 ms.
  const qint64 restOfFrameMs = 1000 / _loop.targetFrameRate - _sinceFrame.elapsed();
  _timer.start(static_cast<int>(std::max(dueMs, restOfFrameMs)));
}

}  // namespace hearts
