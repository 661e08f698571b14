/*
 * Starts a dot counter and, if the icon is active, an endless tween, both bound to the time the
 * element is enabled.
 */
#include "ui/widgets/loading_animation.h"

namespace hearts {

void LoadingAnimation::OnEnabled() {
  WhileEnabled().StartTask(CountDots());
  if (!LoadingImage.IsActive()) return;

  ShowProgress(0);
  Tween circle = Tween(fullCircleTime, [this](double progress) { ShowProgress(progress); })
                     .Eased(Ease::Linear)
                     .Looped(Tween::kForever, Tween::Repeat::restart);
  // A spinner that stood still while the game is paused would look like a hang.
  (FillOnly() ? std::move(circle) : std::move(circle).Unscaled()).Start(WhileEnabled());
}

Task LoadingAnimation::CountDots() {
  // With `TotalDots` at 3 the row goes through 0, 1, 2 and 3 dots, so a cycle at 0.2 seconds each
  // takes 0.8.
  for (int dots = 0;; dots = dots < TotalDots ? dots + 1 : 0) {
    _loadingDotText.SetText(QString(dots, '.'));
    co_await RealSeconds(delayBetweenDots);
  }
}

void LoadingAnimation::ShowProgress(double progress) {
  // Anticlockwise, a quarter of the way gives 0.75, thus 270 degrees.
  const double share = isClockwiseRotation ? progress : 1 - progress;
  if (FillOnly()) {
    SetCurrentFillAmount(share);
  } else {
    LoadingImage.SetRotation(share * 360);
  }
}

}  // namespace hearts
