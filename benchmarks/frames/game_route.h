// Plays the real app in its window on real time, from the first start to a few tricks at the
// table, as a player would, and times the moments on the way. Input comes from the event loop
// between frames, as a player's would.
#pragma once

#include <QQuickItem>
#include <functional>

#include "frames/bench_figures.h"
#include "frames/frame_meter.h"
#include "platform/core/task.h"

namespace hearts {

class GameRoute {
 public:
  GameRoute(QQuickWindow& window, FrameMeter& meter) : _window(window), _meter(meter) {}

  // Fills `figures`; on the way out `figures.failure` says where the route stopped, if it did.
  Task Play();

  BenchFigures figures;

 private:
  // The frontmost shown item of that name, or else showing that text.
  QQuickItem* Find(const QString& target) const;
  bool Sees(const QString& target) const { return Find(target) != nullptr; }
  // Both act after the current frame.
  void Tap(const QString& target);
  void Drag(const QString& target, QPointF distance, double seconds);
  void Press(QEvent::Type type, QPointF point);

  // False, with the failure noted, if `done` is still false after that long.
  TaskOf<bool> Until(const QString& what, std::function<bool()> done, double seconds = 30);
  TaskOf<bool> TapWhenShown(const QString& target, double seconds = 30);
  Task Time(const QString& moment, double seconds);

  Task Start();
  Task ClearPopUps();
  Task ScrollTheTables();
  Task SpinTheWheel();
  Task SitDown();
  Task WaitForThePlayer();
  Task PlayTricks(int tricks);
  Task ChangeScenes(int times);

  QQuickWindow& _window;
  FrameMeter& _meter;
};

}  // namespace hearts
