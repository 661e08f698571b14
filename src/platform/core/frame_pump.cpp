#include "platform/core/frame_pump.h"

#include <algorithm>
#include <cmath>

namespace hearts {
namespace {

constexpr double kLongestSleepSeconds = 3600;

}  // namespace

FramePump::FramePump(FrameLoop& loop) : _loop(loop) {
  _timer.setSingleShot(true);
  _timer.setTimerType(Qt::PreciseTimer);
  _timer.callOnTimeout([this] { RunFrame(); });
  _loop.OnScheduleChanged.Listen(_listening, [this] { Plan(); });
  _sinceFrame.start();
  Plan();
}

void FramePump::RunFrame() {
  _sinceFrame.restart();
  _loop.Step();
  Plan();
}

void FramePump::Plan() {
  const auto seconds = _loop.SecondsUntilNextFrame();
  if (!seconds) {
    _timer.stop();
    return;
  }
  const auto dueMs =
      static_cast<qint64>(std::ceil(std::min(*seconds, kLongestSleepSeconds) * 1000));
  const qint64 restOfFrameMs = 1000 / _loop.targetFrameRate - _sinceFrame.elapsed();
  _timer.start(static_cast<int>(std::max(dueMs, restOfFrameMs)));
}

}  // namespace hearts
