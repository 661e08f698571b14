// The three clocks of the running app, and the speed of the game clock.
#pragma once

#include <QDateTime>

#include "platform/core/run.h"

namespace hearts {

struct Time {
  static double GameSeconds() { return Loop().Now(Timebase::game); }
  // Since the app started; runs at time scale 0 and in the background.
  static double RealSeconds() { return Loop().Now(Timebase::real); }
  static QDateTime LocalNow() { return Run::Current().Calendar().LocalNow(); }

  static double Scale() { return Loop().TimeScale(); }
  static void SetScale(double scale) { Loop().SetTimeScale(scale); }
  static void SetTargetFrameRate(int framesPerSecond) { Loop().targetFrameRate = framesPerSecond; }

 private:
  static FrameLoop& Loop() { return Run::Current().Loop(); }
};

}  // namespace hearts
