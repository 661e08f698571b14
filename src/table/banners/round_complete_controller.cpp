/*
 * Swells the message from nothing to double size, settles it at normal size, pauses and then
 * announces the end. The whole takes 1.7 real seconds, whatever the game's time scale.
 */
#include "table/banners/round_complete_controller.h"

#include "ui/haptics/haptic_feedback_controller.h"

namespace hearts {
namespace {

constexpr double kScaleRealSeconds = 0.6;
constexpr double kPauseRealSeconds = 0.5;

struct RoundCompleteEvents {
  Event<> animationComplete;
};

}  // namespace

Event<>& RoundCompleteController::OnAnimationConplete() {
  return PerRun<RoundCompleteEvents>().animationComplete;
}

void RoundCompleteController::OnEnabled() {
  if (auto* haptics = HapticFeedbackController::GetInstance()) haptics->PlayRoundOverHapticEffect();
  WhileEnabled().StartTask(Play());
}

Task RoundCompleteController::Play() {
  MsgObject.SetScale(0);
  co_await MsgObject.ScaleTo(2, kScaleRealSeconds).Eased(ease).Unscaled();
  co_await MsgObject.ScaleTo(1, kScaleRealSeconds).Eased(ease).Unscaled();
  co_await RealSeconds(kPauseRealSeconds);
  // Raised before the banner switches itself off, so listeners still find it active.
  OnAnimationConplete().Raise();
  SetActive(false);
}

}  // namespace hearts
