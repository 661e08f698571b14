#include "ui/audio/click_sound_script.h"

#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/button_haptic.h"

namespace hearts {

void ClickSoundScript::PlayClickSound() const {
  // A button with a `ButtonHaptic` of its own must not vibrate twice.
  const bool vibratesItself =
      parent() && parent()->findChild<ButtonHaptic*>(QString(), Qt::FindDirectChildrenOnly);
  if (GiveHapticVibration() && !vibratesItself) ButtonHaptic::Vibrate();
  if (!DontPlayClickSound()) MainAudioManager::Play(SoundToPlayEnum::ButtonClick);
}

}  // namespace hearts
