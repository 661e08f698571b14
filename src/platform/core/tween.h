// Tweens: a value that moves over time and ends exactly on its end value.
//
//   Tween::Between(0.0, 1.0, 0.25, [this](double alpha) { SetOpacity(alpha); })
//       .Eased(Ease::OutBack).Unscaled().Then([this] { Done(); }).Start(*this);
//
// A sequence is a task that awaits its tweens in turn: `co_await tween;`.
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/core/task.h"

namespace hearts {

using Ease = QEasingCurve::Type;

template <class T>
T Lerp(const T& from, const T& to, double progress) {
  return static_cast<T>(from + (to - from) * progress);
}
std::int64_t Lerp(std::int64_t from, std::int64_t to, double progress);
QColor Lerp(const QColor& from, const QColor& to, double progress);

// The point at `progress` (0 to 1) of the Catmull-Rom curve through `points`, of which there is at
// least one. Each stretch takes a share of the progress in proportion to its chord.
QPointF CatmullRom(std::span<const QPointF> points, double progress);
// A swing that starts and ends at 0, peaks near 1 and dies away over `swings` half waves.
double Punch(double progress, int swings);
// The height, 0 to 1, of `hops` parabolic hops.
double Hop(double progress, int hops = 1);

class TweenHandle : public Handle {
 public:
  using Handle::Handle;

  void Pause();
  void Resume();
};

class [[nodiscard]] Tween {
 public:
  enum class Repeat { restart, yoyo };
  static constexpr int kForever = -1;

  // `apply` receives the eased progress. The default is a quadratic ease-out in game time.
  Tween(double seconds, std::function<void(double)> apply)
      : _seconds(seconds), _apply(std::move(apply)) {}

  template <class T, class Setter>
  static Tween Between(T from, T to, double seconds, Setter set) {
    return {seconds, [from, to, set](double progress) {
              set(progress == 1 ? to : Lerp(from, to, progress));
            }};
  }

  Tween Eased(Ease ease) &&;
  Tween Unscaled() &&;
  Tween Delayed(double seconds) &&;
  // `count` passes in all; with `yoyo` every second one runs backwards.
  Tween Looped(int count, Repeat repeat) &&;
  // Runs after the last value was applied, and not when the tween is stopped.
  Tween Then(Action completed) &&;

  TweenHandle Start(Owner& owner) &&;

  // Stops every tween of the app where it is.
  static void StopAll();

 private:
  friend class RunningTween;
  friend class TweenWait;

  double _seconds;
  std::function<void(double)> _apply;
  Ease _ease = Ease::OutQuad;
  Timebase _timebase = Timebase::game;
  double _delaySeconds = 0;
  int _passes = 1;
  Repeat _repeat = Repeat::restart;
  Action _completed;
};

class TweenWait final : public Wait {
 public:
  explicit TweenWait(Tween tween) : _tween(std::move(tween)) {}

 private:
  void Arrange(Owner& owner, Action resume) override;

  Tween _tween;
};

inline TweenWait operator co_await(Tween tween) { return TweenWait(std::move(tween)); }

}  // namespace hearts
