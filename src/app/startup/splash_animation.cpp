#include "app/startup/splash_animation.h"

#include "platform/view/viewport.h"

namespace hearts {
namespace {

constexpr double kLogoSeconds = 0.6;
constexpr double kSuitSeconds = 0.4;
constexpr double kSuitGapSeconds = 0.12;
constexpr double kRestSeconds = 0.6;
constexpr double kWholeSeconds = kLogoSeconds + 4 * kSuitGapSeconds + kRestSeconds;
constexpr double kHopHeight = 36;

}  // namespace

Task SplashAnimation::Play() {
  const std::array suits = {&spade, &heart, &club, &diamond};
  for (Picture* suit : suits) suit->SetScale(0);
  rays.SetOpacity(0);
  logo.SetScale(0);
  // The spring is there to be seen, so its clock starts with the first frame on the screen rather
  // than with the run, which comes a good part of its length earlier.
  if (!Viewport::Get().FirstFrameShown()) co_await NextRaise(Viewport::Get().OnFirstFrameShown);

  rays.FadeTo(0.55, kLogoSeconds).Start(*this);
  rays.RotateTo(30, kWholeSeconds).Start(*this);
  co_await logo.ScaleTo(1, kLogoSeconds).Eased(Ease::OutBack);

  for (Picture* suit : suits) {
    const auto hop = [suit](double progress) { suit->SetOffset({0, -kHopHeight * Hop(progress)}); };
    Tween(kSuitSeconds, hop).Eased(Ease::Linear).Start(*this);
    suit->ScaleTo(1, kSuitSeconds).Eased(Ease::OutBack).Start(*this);
    co_await Seconds(kSuitGapSeconds);
  }
  co_await Seconds(kRestSeconds);
  TriggerAnimationEnd();
}

}  // namespace hearts
