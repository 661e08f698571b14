/*
 * Adds a burst at each pointer press while the component is enabled; each burst then animates,
 * hides and destroys itself.
 */
#include "ui/effects/on_touch_particle.h"

#include "platform/core/random.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

constexpr double kSparkleSeconds = 0.4;
constexpr double kLifeSeconds = 2;

}  // namespace

void TouchBurst::OnCreated() {
  // A random turn keeps bursts from looking alike.
  SetRotation(Random::Decoration().Real(0, 360));
  Tween(kSparkleSeconds, [this](double progress) { SetProgress(progress); })
      .Unscaled()
      .Then([this] { SetActive(false); })
      .Start(*this);
  // Removal is timed apart from the sparkle: the burst hides after 0.4 seconds and is destroyed at
  // 2, both in real time.
  CallAfter(
      kLifeSeconds, [this] { Destroy(); }, Timebase::real);
}

void onTouchParticle::OnEnabled() {
  Device::Get().OnPointerDown.Listen(
      WhileEnabled(), [this](QPointF point) { Bursts.Append(Add<TouchBurst>()).SetOffset(point); });
}

}  // namespace hearts
