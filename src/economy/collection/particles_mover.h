// A group of particles that carries one amount across the screen: they burst out around the origin,
// hover, and fly one after another to the destination. Each landing reports a portion of the
// amount, and however the flight ends, the portions add up to the whole. The group credits nothing
// itself.
#pragma once

#include "economy/collection/collectable_item.h"
#include "platform/scene/object_list.h"

namespace hearts {

enum class ParticleCollectAnimation : std::int32_t { spreadAndCollect, directCollect };

using PortionCallback = std::function<void(std::int64_t portion)>;

// The size of an amount, whatever its sign.
inline std::int64_t Magnitude(std::int64_t amount) {
  return amount < 0 ? SaturatingMultiply(amount, -1) : amount;
}

// How a group looks and moves. Distances are in world units, y up.
struct ParticleStyle {
  int totalParticlesToShow = 10;
  bool InstantiateParticlesFromCenter = true;
  double initialParticleScale = 1;
  double endParticleScale = 1;
  double spreadRadius = 3;
  double intervalOfParticlesToMove = 0.1;
  bool SpreadAtOnce = true;
  double SpreadInterval = 0.1;
  double hoverHeight = 1;
  double hoverDuration = 1;
  // Bends the paths: all alike towards the direction of travel, or each at random up to its x.
  QPointF midOffSetPoint;
  bool UseSingleMidOffSetPoint = false;
  Ease EndEase = Ease::OutQuad;
  int midPointDivider = 2;
  bool FadeParticleNearTheEnd = false;
};

struct ParticleFlight {
  std::int64_t totalValue = 0;
  // In canvas units.
  QPointF origin;
  QPointF destination;
  Sprite sprite;
  ParticleCollectAnimation animation = ParticleCollectAnimation::spreadAndCollect;
  double duration = 1;
  PortionCallback onPortion;
  Action onAllParticlesMoved;
};

class ParticlesMover : public Component {
  Q_OBJECT

 public:
  explicit ParticlesMover(const ParticleStyle& style = {});

  void SetScale(double atStart, double atEnd);
  void Play(ParticleFlight flight);
  // Ends the flight now: reports what remains of the amount, and then that all have landed.
  void Finish();
  bool IsFlying() const { return _flight.has_value(); }

  // The light at the origin from which the particles burst.
  HEARTS_HIDDEN_PART(Element, Flash)
  HEARTS_EXPOSE(Particles)
  ObjectList<CollectableItem> Particles;

 protected:
  void OnDisabled() override { Finish(); }

 private:
  void ShowFlash();
  Task SpreadTheParticle();
  void Burst(CollectableItem& particle);
  void Launch();
  Task MoveParticlesToDest();
  void MoveToDestination(CollectableItem& particle);
  QPointF MiddleOfPath() const;
  void ParticleMovedToDestination();

  ParticleStyle _style;
  std::optional<ParticleFlight> _flight;
  std::int64_t _valueUpdated = 0;
  int _burstsEnded = 0;
  int _totalParticlesMoved = 0;
};

}  // namespace hearts
