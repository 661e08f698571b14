/*
 * Reads the vibration setting from the preferences for every request, so that there is no second
 * copy to keep in step.
 */
#include "ui/haptics/haptic_feedback_controller.h"

#include "platform/core/link.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr double kClickAmplitude = 0.01;
constexpr double kClickFrequency = 0.01;
constexpr double kClickSeconds = 0.01;

}  // namespace

bool HapticFeedbackController::IsHapticEffectEnabled() const {
  // Vibration is on until a choice has been stored.
  return Preferences::GetFlag(KEY_HAPTIC_EFFECT, true);
}

void HapticFeedbackController::EnableHapticEffect(bool enable) {
  // Stored first, because the refresh reads the setting back.
  Preferences::SetFlag(KEY_HAPTIC_EFFECT, enable);
  RefreshLastHapticEffectRef();
}

void HapticFeedbackController::RefreshLastHapticEffectRef() {
  // Goes to the link directly: `Motor()` is null once the setting is off, so the motor could not
  // be switched off through it.
  if (auto* motor = Link<Haptics>::Get()) motor->SetEnabled(IsHapticEffectEnabled());
}

void HapticFeedbackController::PlayHapticFeedback(HapticPreset preset) {
  if (Motor()) Motor()->Play(preset);
}

void HapticFeedbackController::PlayHapticEffectOnButtonClick() {
  if (enableButtonHaptic && Motor()) {
    Motor()->PlayConstant(kClickAmplitude, kClickFrequency, kClickSeconds);
  }
}

Haptics* HapticFeedbackController::Motor() const {
  return IsHapticEffectEnabled() ? Link<Haptics>::Get() : nullptr;
}

}  // namespace hearts
