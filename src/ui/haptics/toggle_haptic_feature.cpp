/*
 * A click flips the slider and stores its new state; enabling sets the slider from the stored
 * setting.
 */
#include "ui/haptics/toggle_haptic_feature.h"

#include "ui/haptics/haptic_feedback_controller.h"

namespace hearts {

ToggleHapticFeature::ToggleHapticFeature() {
  SetGiveHapticVibration(false);
  OnClick.Listen(*this, [this] { ToggleHaptic(); });
}

void ToggleHapticFeature::OnEnabled() {
  const auto* haptics = HapticFeedbackController::GetInstance();
  MoveTheSliderToOn(haptics && haptics->IsHapticEffectEnabled());
}

void ToggleHapticFeature::ToggleHaptic() {
  MoveTheSliderToOn(!ToggleOn());
  if (auto* haptics = HapticFeedbackController::GetInstance()) {
    haptics->EnableHapticEffect(ToggleOn());
    // Comes after storing, so that switching on is felt and switching off stays silent.
    haptics->PlayHapticFeedback(HapticPreset::LightImpact);
  }
}

}  // namespace hearts
