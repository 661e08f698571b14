// Times the frames of a real window. A frame costs the game's last frame step before it, plus Qt's
// work from taking over the changed scene to handing the picture to the display. Waiting for the
// frame before, and the short polish of layouts between the two, are not counted. Frames are
// gathered under the name of the moment in which they were drawn.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QQuickWindow>
#include <mutex>
#include <optional>

#include "samples.h"

namespace hearts {

class FrameMeter {
 public:
  explicit FrameMeter(QQuickWindow& window);

  // The game's frame step, which counts as work for the next frame.
  void StepBegins();
  void StepEnds();

  // Frames that are drawn from now on count for `moment`, until `End`.
  void Begin(const QString& moment);
  void End() { Begin({}); }

  // Since the window was opened.
  int Swaps() const;
  // Every moment that drew at least one frame.
  QHash<QString, Samples> Moments() const;

 private:
  double NowMs() const { return static_cast<double>(_clock.nsecsElapsed()) / 1e6; }
  void Synchronizes();
  void Swapped();

  QElapsedTimer _clock;
  mutable std::mutex _mutex;
  double _stepBeganMs = 0;
  // The game's last step since the last frame was taken over, and the same for the frame that is
  // being drawn.
  double _stepMs = 0;
  double _drawingStepMs = 0;
  std::optional<double> _drawingSinceMs;
  QString _moment;
  QString _drawingMoment;
  int _swaps = 0;
  QHash<QString, Samples> _moments;
};

}  // namespace hearts
