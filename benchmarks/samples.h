// Times each pass of a benchmark by itself, for targets that are set as percentiles.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace hearts {

class Samples {
 public:
  void Time(const auto& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }

  void Add(double milliseconds) { _milliseconds.push_back(milliseconds); }
  std::size_t Count() const { return _milliseconds.size(); }

  double PercentileMs(double percent) {
    if (_milliseconds.empty()) return 0;
    std::ranges::sort(_milliseconds);
    const auto last = static_cast<double>(_milliseconds.size() - 1);
    return _milliseconds[static_cast<std::size_t>(last * percent / 100)];
  }

 private:
  std::vector<double> _milliseconds;
};

}  // namespace hearts
