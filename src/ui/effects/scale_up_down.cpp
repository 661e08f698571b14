/*
 * Runs two endless tasks while the item is enabled, one for its scale and one for its offset, each
 * behind its own option and sharing one step time.
 */
#include "ui/effects/scale_up_down.h"

namespace hearts {
namespace {

constexpr double kRestSeconds = 0.5;

}  // namespace

void ScaleUpDown::OnEnabled() {
  if (Scales()) WhileEnabled().StartTask(Pulse());
  if (AnimateUpDown()) WhileEnabled().StartTask(Bob());
}

Task ScaleUpDown::Pulse() {
  const double swing = MaxScalePercentage() / 100;
  std::vector<ScaleStage> stages;
  // At 20 percent the scale goes to 1.2, 0.8 and 1; beside a bob this stage is left out, so both
  // tasks take two steps.
  if (!AnimateUpDown()) stages.push_back({kFullSize * (1 + swing), ScaleTime()});
  stages.push_back({kFullSize * (1 - swing), ScaleTime()});
  stages.push_back({kFullSize, ScaleTime()});
  for (;;) {
    co_await ScaleThrough(stages);
    co_await RealSeconds(AnimateUpDown() ? WaitTimeForUpDown() : kRestSeconds);
  }
}

Task ScaleUpDown::Bob() {
  const auto ease = static_cast<Ease>(BobEase());
  for (;;) {
    co_await MoveTo(QPointF(0, HeightToMove()), ScaleTime()).Eased(ease);
    co_await MoveTo(QPointF(), ScaleTime()).Eased(ease);
    co_await Seconds(WaitTimeForUpDown());
  }
}

}  // namespace hearts
