// A scene's vibrations for button presses and game events, behind the player's setting.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/singleton.h"
#include "platform/services/haptics.h"

namespace hearts {

class HapticFeedbackController : public Component, public Singleton<HapticFeedbackController> {
  Q_OBJECT

 public:
  static constexpr auto KEY_HAPTIC_EFFECT = "key_haptic_effect_enable";

  bool IsHapticEffectEnabled() const;
  void EnableHapticEffect(bool enable);
  // Switches the motor on or off to match the stored setting.
  void RefreshLastHapticEffectRef();

  void PlayHapticFeedback(HapticPreset preset);
  void PlayHapticForInvalidCard() { PlayHapticFeedback(HapticPreset::MediumImpact); }
  void PlayHapticForPlayerTurn() { PlayHapticFeedback(HapticPreset::SoftImpact); }
  void PlayRoundOverHapticEffect() { PlayHapticFeedback(HapticPreset::SoftImpact); }
  void PlayGameOverHapticEffect() { PlayHapticFeedback(HapticPreset::MediumImpact); }
  void PlayCardThrowHaptic() { PlayHapticFeedback(HapticPreset::LightImpact); }
  void PlayHapticEffectOnButtonClick();

  bool enableButtonHaptic = true;

 protected:
  void OnStarted() override { RefreshLastHapticEffectRef(); }

 private:
  // Null while the setting is off, or on a device without one.
  Haptics* Motor() const;
};

}  // namespace hearts
