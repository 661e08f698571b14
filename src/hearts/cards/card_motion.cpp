/*
 * Moves, turns, resizes and shakes a card. Most moves build a step function and hand it to Move,
 * which calls it once a frame with the elapsed time and finishes at `_destinationPos`. Steps read
 * that field afresh, so a shift during the move carries through to the end. Moves share one
 * handle, whereas size, fade and shaking have their own; StopMoving ends all but the fade and the
 * flip.
 */
#include <QLineF>

#include "foundation/reports/print_log.h"
#include "hearts/cards/card.h"
#include "hearts/flow/timings.h"

namespace hearts {
namespace {

constexpr double kArrivedDistance = 0.02;
// A move to this scale or less leaves the size alone.
constexpr double kKeepsItsSize = 0.001;
constexpr double kPileScale = 0.45;

double Distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

QPointF StepTowards(QPointF from, QPointF to, double step) {
  const double distance = Distance(from, to);
  // Landing exactly on `to` lets callers test for a distance of 0, and keeps a distance of 0 out
  // of the division.
  return distance <= step ? to : Lerp(from, to, step / distance);
}

// Both axes change alike, so each covers only its share of the step.
double ScaleTowards(double from, double to, double step) {
  // The step is measured along the diagonal, so a step of 0.1 changes the scale by about 0.071.
  return StepTowards({from, from}, {to, to}, step).x();
}

// Calls `step` with the elapsed time, but not in frames in which the game stands still.
Tween EachFrame(double seconds, std::function<void(double)> step) {
  const auto apply = [seconds, step = std::move(step), last = 0.0](double progress) mutable {
    const double elapsed = progress * seconds;
    // With a length of 0 seconds the elapsed time stays 0 and `step` is not called, so steps may
    // divide by their duration.
    if (elapsed > std::exchange(last, elapsed)) step(elapsed);
  };
  return Tween(seconds, apply).Eased(Ease::Linear);
}

}  // namespace

void Card::StopMoving() {
  // A shaken card is off its place, and the next move has to start from where it really belongs.
  if (_vibration.IsRunning()) SetPosition(_posBeforeVibrating);
  _vibration.Stop();
  _move.Stop();
  _resize.Stop();
}

void Card::Place(QPointF position, double scale) {
  StopMoving();
  SetPosition(position);
  SetScale(scale);
}

void Card::Move(QPointF dest, double seconds, Step step, Action arrived) {
  StopMoving();
  _destinationPos = dest;
  const auto arrive = [this, arrived = std::move(arrived)] {
    // When a step ends the move early, this keeps the tween from going on and arriving a second
    // time.
    _move.Stop();
    // Read from the field and not from `dest`, since Shift may have changed it on the way.
    SetPosition(_destinationPos);
    if (arrived) arrived();
  };
  const auto advance = [step = std::move(step), arrive](double elapsed) {
    if (!step(elapsed)) arrive();
  };
  _move = EachFrame(seconds, advance).Then(arrive).Start(*this);
}

void Card::EaseTo(QPointF dest, std::optional<double> scale, double seconds, Action arrived) {
  const auto step = [this, scale, seconds](double elapsed) {
    // Starts from the current position each frame, so the shares compound. In a move of 1 s,
    // frames at 0.1 and 0.2 leave 0.9 and then 0.9 * 0.8 = 0.72 of the way. At the full time the
    // share is 1.
    SetPosition(Lerp(Position(), _destinationPos, elapsed / seconds));
    if (scale) SetScale(Lerp(Scale(), *scale, elapsed / seconds));
    return Distance(Position(), _destinationPos) >= kArrivedDistance;
  };
  Move(dest, seconds, step, std::move(arrived));
}

void Card::MoveCard(QPointF dest, double scale, Action callback) {
  // An inactive card stays put, and its callback does not come.
  if (!IsActive()) return;
  PrintLog::Log("current card TO MOVE: " + objectName());
  MoveToDestination(dest, scale, timing::kCardMove, std::move(callback));
}

void Card::MoveToDestination(QPointF dest, double scale, double totalTime, Action callback) {
  PrintLog::Log(
      QString("touched card ==moved to desitination == (%1, %2)").arg(dest.x()).arg(dest.y()));
  const auto size = scale > kKeepsItsSize ? std::optional(scale) : std::nullopt;
  EaseTo(dest, size, totalTime, [this, size, callback = std::move(callback)] {
    // The move may end early, within kArrivedDistance, when the size has not got there yet.
    if (size) SetScale(*size);
    if (callback) callback();
    PrintLog::Log("current card moved: " + objectName());
  });
}

void Card::MoveToDestinationWithoutScaleAnim(QPointF dest, double totalTime, Action callback) {
  EaseTo(dest, std::nullopt, totalTime, std::move(callback));
}

void Card::RotateToDestination(double degrees, QPointF dest, std::optional<double> scale,
                               double totalTime, Action callback) {
  const auto step = [this, degrees, scale, totalTime](double elapsed) {
    const double progress = elapsed / timing::kCardRotation;
    SetRotation(Lerp(Rotation(), degrees, progress));
    SetPosition(Lerp(Position(), _destinationPos, progress));
    // The move lasts kCardRotation, which need not equal `totalTime`; without the cap a shorter
    // `totalTime` would overshoot the scale.
    SetScale(scale ? Lerp(Scale(), *scale, std::min(elapsed / totalTime, 1.0))
                   : ScaleTowards(Scale(), kPileScale, totalTime * elapsed / 5));
    return true;
  };
  Move(dest, timing::kCardRotation, step, std::move(callback));
}

void Card::RotateCard(double degrees, QPointF dest) {
  const auto step = [this, degrees](double elapsed) {
    const double progress = elapsed / timing::kCardRotation;
    SetRotation(Lerp(Rotation(), degrees, progress));
    // Here `progress` is a distance in world units per frame, not a share of the way. Whatever is
    // left at the end is closed by the jump to the destination in Move.
    SetPosition(StepTowards(Position(), _destinationPos, progress));
    return true;
  };
  Move(dest, timing::kCardRotation, step, {});
}

void Card::MoveToHand(QPointF destination, double scale, double time, Action callback) {
  constexpr double kFarScale = 0.9;
  constexpr double kNearDistance = 1.5;
  const auto step = [this, scale, time](double elapsed) {
    // The step grows with the elapsed time: with `time` 1 it is 0.05 units at 0.1 s and 0.25 at
    // 0.5 s.
    SetPosition(StepTowards(Position(), _destinationPos, elapsed * time / 2));
    const double left = Distance(Position(), _destinationPos);
    if (Scale() > scale) {
      // Shrinks toward 0.9 while more than 1.5 units away, and toward the final scale on the last
      // stretch.
      SetScale(ScaleTowards(Scale(), left > kNearDistance ? kFarScale : scale, elapsed * time / 5));
    }
    // StepTowards lands exactly, so comparing with 0 is enough to notice the arrival.
    return left > 0;
  };
  SetScale(1);
  Move(destination, time, step, [this, scale, callback = std::move(callback)] {
    SetScale(scale);
    if (callback) callback();
  });
}

void Card::JumpTo(QPointF dest, double height, double seconds, Action callback) {
  const auto step = [this, from = Position(), height, seconds](double elapsed) {
    const double progress = elapsed / seconds;
    // Halfway through the time the card has covered 0.5 * 1.5 = 0.75 of the way. The start is
    // fixed, so these shares do not compound.
    const double eased = progress * (2 - progress);
    SetPosition(Lerp(from, _destinationPos, eased) + QPointF(0, height * Hop(progress)));
    return true;
  };
  Move(dest, seconds, step, std::move(callback));
}

void Card::GlideTo(QPointF dest, double degrees, double seconds) {
  // Comes before the start is captured, so that a shaking card glides from its proper place.
  StopMoving();
  const auto apply = [this, from = Position(), angle = Rotation(), dest, degrees](double progress) {
    SetPosition(Lerp(from, dest, progress));
    SetRotation(Lerp(angle, degrees, progress));
  };
  _move = Tween(seconds, apply).Start(*this);
}

void Card::Resize(double scale, double seconds, Ease ease) {
  _resize.Stop();
  _resize = ScaleTo(scale, seconds).Eased(ease).Start(*this);
}

void Card::ChangeColorTo(double grey, double totalTime, Action callback) {
  const auto step = [this, grey, totalTime](double elapsed) {
    // Compounds like EaseTo, and reaches `grey` in the last frame, where the share is 1.
    SetGrey(Lerp(Grey(), grey, elapsed / totalTime));
  };
  _fade.Stop();
  _fade = EachFrame(totalTime, step).Then(std::move(callback)).Start(*this);
}

void Card::Vibrate() {
  // A second call during a shake is ignored; it would take a shaken position for the card's place.
  if (!_vibration.IsRunning()) _vibration = StartTask(VibrateCard());
}

Task Card::VibrateCard() {
  constexpr int kSwings = 6;
  constexpr double kReach = 0.4;
  constexpr double kUnitsPerSecond = 8;
  _posBeforeVibrating = Position();
  for (int swing = 0; swing < kSwings; ++swing) {
    const QPointF side = _posBeforeVibrating + QPointF(swing % 2 == 0 ? kReach : -kReach, 0);
    // The first swing covers 0.4 units in 0.05 s, and the later ones 0.8 in 0.1 s from side to
    // side, about 0.55 s in all.
    Tween move = Tween::Between(Position(), side, Distance(Position(), side) / kUnitsPerSecond,
                                [this](QPointF position) { SetPosition(position); });
    co_await std::move(move).Eased(Ease::Linear).Unscaled();
  }
  SetPosition(_posBeforeVibrating);
}

}  // namespace hearts
