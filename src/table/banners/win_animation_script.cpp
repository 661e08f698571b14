#include "table/banners/win_animation_script.h"

#include "platform/core/random.h"

namespace hearts {
namespace {

constexpr double kShowerRealSeconds = 3;
constexpr double kBurstSeconds = 1.5;
// Canvas units to a step of the bursts' field, whose top is then still on screen.
constexpr QPointF kFieldStep(90, -48);

}  // namespace

void WinAnimationScript::OnEnabled() {
  WhileEnabled().StartTask(Shower());
  WhileEnabled().StartTask(Burst());
}

Task WinAnimationScript::Shower() {
  CompletedParticles.SetActive(true);
  co_await RealSeconds(kShowerRealSeconds);
  CompletedParticles.SetActive(false);
}

Task WinAnimationScript::Burst() {
  Random& random = Random::Decoration();
  for (int burst = 0; burst < _bursts; ++burst) {
    PartyBlast.SetOffset({random.Real(-5, 5) * kFieldStep.x(), random.Real(2, 6) * kFieldStep.y()});
    PartyBlast.SetActive(true);
    co_await Seconds(kBurstSeconds);
    PartyBlast.SetActive(false);
  }
}

}  // namespace hearts
