// What one measured run reports to the conductor, as one line of JSON.
#pragma once

#include <QString>
#include <vector>

#include "platform/storage/json.h"

namespace hearts {

struct MomentFigure {
  QString moment;
  int frames = 0;
  double p99Ms = 0;
  double worstMs = 0;

  HEARTS_RECORD(moment, frames, p99Ms, worstMs)
};

struct BenchFigures {
  // The most that the process has held: at the table, from the moment that it sits down, or, for
  // the empty window, once it shows.
  double peakMb = 0;
  // And over the whole run, from the start through the menu to the table.
  double runPeakMb = 0;
  double waitCpuPercent = 0;
  double waitSeconds = 0;
  int waitFrames = 0;
  // What the process holds after each trip from the table to the menu and back.
  std::vector<double> residentMbAfterTrips;
  std::vector<MomentFigure> moments;
  QString failure;

  HEARTS_RECORD(peakMb, runPeakMb, waitCpuPercent, waitSeconds, waitFrames, residentMbAfterTrips,
                moments, failure)
};

}  // namespace hearts
