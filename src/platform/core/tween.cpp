/*
 * Turns a `Tween` description into a motion that the frame loop advances, and supplies the curves
 * and blends that tweens use. The builder methods each change the description and move it on,
 * until `Start` gives it to a `RunningTween` that the owner can stop and the loop advances. Each
 * frame computes progress afresh from the clock, so late frames skip values but do not slow the
 * tween. A task that awaits a tween is resumed through the tween's completion.
 */
#include "platform/core/tween.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/core/frame_loop.h"
#include "platform/core/numbers.h"
#include "platform/core/run.h"

namespace hearts {

class RunningTween final : public Motion {
 public:
  RunningTween(Tween tween, FrameLoop& loop)
      : _tween(std::move(tween)),
        _curve(_tween._ease),
        _loop(loop),
        _startSeconds(Now() + _tween._delaySeconds) {}

  void Advance() override {
    // Negative during the delay, as the start time already includes it.
    const double elapsed = Now() - _startSeconds + kToleranceSeconds;
    if (_pausedAt || elapsed < 0) return;

    const bool timed = _tween._seconds > 0;
    const double passes = timed ? elapsed / _tween._seconds : 0;
    // A tween of no length skips this branch and ends in its first frame after the delay.
    if (timed && (_tween._passes == Tween::kForever || passes < _tween._passes)) {
      const double whole = std::floor(passes);
      const double part = passes - whole;
      // With yoyo, 1.25 passes are a quarter into the second pass, which runs backwards, so the
      // curve is read at 0.75.
      _tween._apply(_curve.valueForProgress(RunsBackwards(whole) ? 1 - part : part));
      return;
    }
    // The end value bypasses the curve to be exact: 1 after one pass, 0 after two with yoyo.
    _tween._apply(RunsBackwards(_tween._passes - 1) ? 0 : 1);
    // The setter may have stopped the tween, and then the completion must not run.
    if (IsStopped()) return;
    // Stopped before the completion runs, so that its handle already reads as finished there.
    Stop();
    if (_tween._completed) _tween._completed();
  }

  bool NeedsFrames() const override {
    return !_pausedAt && (_tween._timebase == Timebase::real || _loop.TimeScale() > 0);
  }

  void Pause() {
    if (!_pausedAt) _pausedAt = Now();
  }

  void Resume() {
    if (!_pausedAt) return;
    // Shifts the start by the length of the pause: started at 2, paused at 3 and resumed at 5, it
    // now starts at 4 and is still 1 second in.
    _startSeconds += Now() - *_pausedAt;
    _pausedAt.reset();
    // The loop may be asleep, because a paused tween needs no frames.
    _loop.RequestFrame();
  }

 private:
  // Absorbs rounding in the clock: a tween of 0.25 seconds seen at 0.24999999 ends in that frame
  // and not one later.
  static constexpr double kToleranceSeconds = 1e-7;

  double Now() const { return _loop.Now(_tween._timebase); }
  bool RunsBackwards(double pass) const {
    return _tween._repeat == Tween::Repeat::yoyo && std::fmod(pass, 2) == 1;
  }

  Tween _tween;
  QEasingCurve _curve;
  FrameLoop& _loop;
  double _startSeconds;
  std::optional<double> _pausedAt;
};

void TweenHandle::Pause() {
  // The cast relies on the handle having been made from a `RunningTween`, as `Start` does.
  if (IsRunning()) std::static_pointer_cast<RunningTween>(_work.lock())->Pause();
}

void TweenHandle::Resume() {
  if (IsRunning()) std::static_pointer_cast<RunningTween>(_work.lock())->Resume();
}

Tween Tween::Eased(Ease ease) && {
  _ease = ease;
  return std::move(*this);
}

Tween Tween::Unscaled() && {
  _timebase = Timebase::real;
  return std::move(*this);
}

Tween Tween::Delayed(double seconds) && {
  _delaySeconds = seconds;
  return std::move(*this);
}

Tween Tween::Looped(int count, Repeat repeat) && {
  _passes = count;
  _repeat = repeat;
  return std::move(*this);
}

Tween Tween::Then(Action completed) && {
  _completed = std::move(completed);
  return std::move(*this);
}

TweenHandle Tween::Start(Owner& owner) && {
  FrameLoop& loop = Run::Current().Loop();
  const auto running = std::make_shared<RunningTween>(std::move(*this), loop);
  owner.Adopt(running);
  loop.Animate(running);
  return TweenHandle(running);
}

void Tween::StopAll() { Run::Current().Loop().StopAllMotions(); }

void TweenWait::Arrange(Owner& owner, Action resume) {
  // The task goes on from a listener of its own, in case the completion stops it.
  const auto ended = std::make_shared<Event<>>();
  ended->Listen(owner, std::move(resume));
  // The tween's own completion is moved out first, because `Then` replaces it below.
  Action both = [completed = std::move(_tween._completed), ended] {
    if (completed) completed();
    ended->Raise();
  };
  std::move(_tween).Then(std::move(both)).Start(owner);
}

std::int64_t Lerp(std::int64_t from, std::int64_t to, double progress) {
  // Large values lose their last digits in a double. `Between` avoids this at the end by passing
  // its end value itself.
  return Saturate<std::int64_t>(
      std::lerp(static_cast<double>(from), static_cast<double>(to), progress));
}

QColor Lerp(const QColor& from, const QColor& to, double progress) {
  const auto mix = [progress](float a, float b) {
    // Eases such as OutBack go past 1, which could push a channel out of its range.
    return std::clamp(std::lerp(a, b, static_cast<float>(progress)), 0.0F, 1.0F);
  };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

QPointF CatmullRom(std::span<const QPointF> points, double progress) {
  // Indexes past either end repeat the end point, so the first and last stretches also have four
  // points.
  const auto at = [points](std::ptrdiff_t i) {
    return points[static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1))];
  };
  const auto chord = [&at](std::ptrdiff_t i) { return QLineF(at(i), at(i + 1)).length(); };

  double length = 0;
  for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) length += chord(i);
  if (progress >= 1) return points.back();

  double left = length * std::max(progress, 0.0);
  for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
    // Strictly less, so a stretch between two equal points is skipped and never divided by.
    if (left < chord(i)) {
      const double t = left / chord(i);
      const QPointF a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
      // At `t` 0 this gives `b`, and at 1 the terms add up to `c`, so neighbouring stretches meet
      // in the points.
      return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    left -= chord(i);
  }
  // Reached with a single point, with points that all coincide, or when rounding leaves a
  // remainder.
  return points.back();
}

double Punch(double progress, int swings) {
  if (progress >= 1) return 0;
  // The divisor is the fade at the middle of the first half wave. With 2 swings that is at 0.25,
  // where 0.75 / 0.75 gives 1.
  return std::sin(progress * swings * std::numbers::pi) * (1 - progress) / (1 - 0.5 / swings);
}

double Hop(double progress, int hops) {
  // With 2 hops, progress 0.25 is halfway through the first, at height 1; progress 1 wraps to 0
  // and lands.
  const double part = std::fmod(progress * hops, 1);
  return 4 * part * (1 - part);
}

}  // namespace hearts
