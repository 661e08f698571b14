#include "frames/frame_meter.h"

namespace hearts {

FrameMeter::FrameMeter(QQuickWindow& window) {
  _clock.start();
  // Both come from the render thread when Qt draws on one.
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window, [this] { Synchronizes(); },
      Qt::DirectConnection);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [this] { Swapped(); }, Qt::DirectConnection);
}

void FrameMeter::Begin(const QString& moment) {
  const std::scoped_lock lock(_mutex);
  _moment = moment;
}

int FrameMeter::Swaps() const {
  const std::scoped_lock lock(_mutex);
  return _swaps;
}

QHash<QString, Samples> FrameMeter::Moments() const {
  const std::scoped_lock lock(_mutex);
  return _moments;
}

void FrameMeter::StepBegins() {
  const std::scoped_lock lock(_mutex);
  _stepBeganMs = NowMs();
}

void FrameMeter::StepEnds() {
  const std::scoped_lock lock(_mutex);
  _stepMs = NowMs() - _stepBeganMs;
}

// The main thread waits meanwhile, so what it prepared is now the frame being drawn.
void FrameMeter::Synchronizes() {
  const std::scoped_lock lock(_mutex);
  _drawingSinceMs = NowMs();
  _drawingStepMs = std::exchange(_stepMs, 0);
  _drawingMoment = _moment;
}

void FrameMeter::Swapped() {
  const std::scoped_lock lock(_mutex);
  ++_swaps;
  if (_drawingSinceMs && !_drawingMoment.isEmpty()) {
    _moments[_drawingMoment].Add(_drawingStepMs + NowMs() - *_drawingSinceMs);
  }
  _drawingSinceMs.reset();
}

}  // namespace hearts
