/*
 * Flies a set of reusable particles from an origin to a destination and pays out a value as they
 * land. `Play` resets the particles, which either burst and hover first or launch directly.
 * `MoveParticlesToDest` then sends them off one after another along a curved path. Each landing
 * but the last may report a portion, and the last calls `Finish`, which reports the remainder.
 * `_flight` is set only while a flight runs, and the waits and tweens belong to enabled elements,
 * so hiding this one stops them.
 */
#include "economy/collection/particles_mover.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/view/viewport.h"

namespace hearts {
namespace {

// The reference canvas is ten world units high.
constexpr double kCanvasUnitsPerWorldUnit = Viewport::kReferenceSize.height() / 10;
constexpr double kScreenMargin = 48;
constexpr double kSmallestScale = 0.1;

// Shares of a flight's duration.
constexpr double kBurstShare = 0.3;
constexpr double kPauseShare = 0.1;
// For a duration of 2 seconds at normal speed, the burst takes 0.6, the pause 0.2 and the travel
// 0.8 seconds. The intervals between particles come on top.
constexpr double kTravelShare = 0.4;

constexpr double kTrailShareOfPath = 0.25;
constexpr double kFlashScaleAtStart = 0.3;

QPointF ToCanvas(QPointF world) {
  // World y points up and canvas y points down, hence the sign.
  return QPointF(world.x(), -world.y()) * kCanvasUnitsPerWorldUnit;
}

QPointF KeptOnScreen(QPointF point) {
  const QSizeF canvas = Viewport::Get().CanvasSize();
  return {std::clamp(point.x(), kScreenMargin, canvas.width() - kScreenMargin),
          std::clamp(point.y(), kScreenMargin, canvas.height() - kScreenMargin)};
}

double Towards(double direction, double distance) {
  // `copysign` would treat zero as positive and bend a path that is straight along this axis.
  return direction == 0 ? 0 : std::copysign(distance, direction);
}

// A paused game must not hold a flight up: its overlay would keep the player from resuming.
TimedWait Interval(double seconds) {
  return Time::Scale() > 0 ? Seconds(seconds) : RealSeconds(seconds);
}

}  // namespace

ParticlesMover::ParticlesMover(const ParticleStyle& style) : _style(style) {
  // At least one particle is made, because the portions divide by the count and only a landing
  // ends a flight normally.
  for (int made = 0; made < std::max(style.totalParticlesToShow, 1); ++made) {
    Particles.Append(AddInactive<CollectableItem>());
  }
}

void ParticlesMover::SetScale(double atStart, double atEnd) {
  _style.initialParticleScale = std::max(atStart, kSmallestScale);
  _style.endParticleScale = std::max(atEnd, kSmallestScale);
}

void ParticlesMover::Play(ParticleFlight flight) {
  // A flight still under way is settled first, with its remainder and its final callback, so no
  // value is lost to the new one.
  Finish();
  _flight = std::move(flight);
  _flight->totalValue = Magnitude(_flight->totalValue);
  _valueUpdated = _burstsEnded = _totalParticlesMoved = 0;
  SetActive(true);
  // An element can be active and still not enabled, and then no tween of its own would run.
  // Finishing at once pays the whole value instead.
  if (!IsEnabled()) return Finish();

  for (CollectableItem* particle : Particles.Items()) {
    particle->SetScale(_style.initialParticleScale);
    particle->SetOffset(_flight->origin);
    particle->SetTrail({});
    particle->SetImage(_flight->sprite);
    particle->AnimateFade(0, 0);
    particle->SetActive(true);
  }
  if (_flight->animation == ParticleCollectAnimation::directCollect) return Launch();
  ShowFlash();
  WhileEnabled().StartTask(SpreadTheParticle());
}

void ParticlesMover::Finish() {
  if (!_flight) return;
  // Taking the flight out first makes a nested `Finish` return at once, and the local copy
  // survives a callback that calls `Play`.
  const ParticleFlight flight = *std::exchange(_flight, std::nullopt);
  const std::int64_t remainder = flight.totalValue - _valueUpdated;
  // Hiding ends every wait and tween of this flight, so the callbacks may start the next.
  SetActive(false);
  if (remainder > 0 && flight.onPortion) flight.onPortion(remainder);
  if (flight.onAllParticlesMoved) flight.onAllParticlesMoved();
}

void ParticlesMover::ShowFlash() {
  const auto spread = [this](double progress) {
    Flash.SetScale(Lerp(kFlashScaleAtStart, 1.0, progress));
    Flash.SetOpacity(1 - progress * progress);
  };
  spread(0);
  Flash.SetOffset(_flight->origin);
  Flash.SetActive(true);
  Tween((kBurstShare + kPauseShare) * _flight->duration, spread)
      .Unscaled()
      .Then([this] { Flash.SetActive(false); })
      .Start(WhileEnabled());
}

Task ParticlesMover::SpreadTheParticle() {
  for (int index = 0; index < Particles.Count(); ++index) {
    if (index > 0 && !_style.SpreadAtOnce) co_await Interval(_style.SpreadInterval);
    Burst(Particles[index]);
  }
  // When all burst together, the last burst to end launches them instead; see `Burst`.
  if (!_style.SpreadAtOnce) Launch();
}

void ParticlesMover::Burst(CollectableItem& particle) {
  const double angle = Random::Decoration().Real(0, 2 * std::numbers::pi);
  const double radius = Random::Decoration().Real(0, _style.spreadRadius);
  // A radius of 2 world units puts the target between 0 and 4 units below the origin once the
  // circle is lowered, before it is clamped to the screen.
  const QPointF outwards = ToCanvas(QPointF(std::cos(angle), -std::sin(angle)) * radius);
  // The circle hangs below the origin, so the burst spills downwards.
  const QPointF target = KeptOnScreen(_flight->origin + outwards + ToCanvas({0, -radius}));

  particle.AnimateFade(1, 0);
  if (!_style.InstantiateParticlesFromCenter) particle.SetOffset(_flight->origin + outwards / 2);
  particle.MoveTo(target, kBurstShare * _flight->duration)
      .Unscaled()
      .Then([this, &particle, target] {
        particle.MoveTo(target + ToCanvas({0, _style.hoverHeight}), _style.hoverDuration)
            .Unscaled()
            .Looped(Tween::kForever, Tween::Repeat::yoyo)
            .Start(particle.WhileEnabled());
        // Counts ended bursts so that the launch happens once, when the whole set is hovering.
        if (_style.SpreadAtOnce && ++_burstsEnded == Particles.Count()) Launch();
      })
      .Start(particle.WhileEnabled());
}

void ParticlesMover::Launch() { WhileEnabled().StartTask(MoveParticlesToDest()); }

Task ParticlesMover::MoveParticlesToDest() {
  co_await Interval(kPauseShare * _flight->duration);
  for (CollectableItem* particle : Particles.Items()) {
    MoveToDestination(*particle);
    co_await Interval(_style.intervalOfParticlesToMove);
  }
}

void ParticlesMover::MoveToDestination(CollectableItem& particle) {
  const double seconds = kTravelShare * _flight->duration;
  const std::array path{particle.Offset(), MiddleOfPath(), _flight->destination};
  const auto follow = [&particle, path](double progress) {
    particle.SetOffset(CatmullRom(path, progress));
    // At progress 0.6 the trail reaches back to where the particle was at 0.35; during the first
    // quarter it reaches to the start of the path.
    const QPointF earlier = CatmullRom(path, std::max(progress - kTrailShareOfPath, 0.0));
    particle.SetTrail(earlier - particle.Offset());
  };

  // Ends the endless hover, or a burst still running, which would go on setting the offset against
  // the path.
  particle.CleanUpDotWeenAnimation();
  particle.AnimateFade(1, 0);
  Owner& flying = particle.WhileEnabled();
  particle.ScaleTo(_style.endParticleScale, seconds).Unscaled().Start(flying);
  if (_style.FadeParticleNearTheEnd) {
    // The fade starts halfway and takes the other half, so the particle is invisible just as it
    // lands.
    flying.CallAfter(seconds / 2, [&particle, seconds] { particle.AnimateFade(0, seconds / 2); });
  }
  Tween(seconds, follow)
      .Eased(_style.EndEase)
      .Unscaled()
      .Then([this, &particle] {
        particle.SetActive(false);
        ParticleMovedToDestination();
      })
      .Start(flying);
}

QPointF ParticlesMover::MiddleOfPath() const {
  const QPointF reach = ToCanvas(_style.midOffSetPoint);
  const QPointF travel = _flight->destination - _flight->origin;
  // The single bend leans the way the flight travels, the same for all particles. The other kind
  // scatters them sideways at random, with a fixed vertical reach.
  const QPointF bend = _style.UseSingleMidOffSetPoint
                           ? QPointF(Towards(travel.x(), reach.x()), Towards(travel.y(), reach.y()))
                           : QPointF(Random::Decoration().Real(-1, 1) * reach.x(), reach.y());
  // With a divider of 2 this is the midpoint between the two ends, plus the bend.
  return (_flight->origin + _flight->destination) / _style.midPointDivider + bend;
}

void ParticlesMover::ParticleMovedToDestination() {
  if (++_totalParticlesMoved == Particles.Count()) return Finish();
  // A value of 10 over 4 particles gives portions of 2, 2 and 2, and `Finish` pays the last 4. A
  // value of 3 over 5 gives 1 for each of the first three landings.
  const std::int64_t portion = std::max<std::int64_t>(_flight->totalValue / Particles.Count(), 1);
  if (portion > _flight->totalValue - _valueUpdated) return;
  // Counted before the report, so that if the callback ends the flight, `Finish` does not pay this
  // portion again.
  _valueUpdated += portion;
  // A copy, as the callback may end the flight.
  if (const PortionCallback report = _flight->onPortion) report(portion);
}

}  // namespace hearts
