/*
 * One button shows or hides the panel and another plays the selected preset; choosing a different
 * preset also plays it at once.
 */
#include "ui/haptics/haptic_check_panel.h"

#include "foundation/reports/print_log.h"
#include "ui/haptics/haptic_feedback_controller.h"

namespace hearts {

HapticCheckPanel::HapticCheckPanel() {
  ToggleButton.OnClick.Listen(*this, [this] { Panel.SetActive(!Panel.IsActive()); });
  PlayButton.OnClick.Listen(*this, [this] { Play(); });
}

QStringList HapticCheckPanel::PresetNames() {
  return {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
          "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
}

void HapticCheckPanel::Select(int preset) {
  // Choosing the current preset again does nothing. The range check keeps `at()` and the cast in
  // `Play()` to 0 to 8, the nine names.
  if (preset < 0 || preset >= PresetNames().size() || preset == Selected()) return;
  SetSelected(preset);
  PrintLog::Log("hapticType is : " + PresetNames().at(preset));
  Play();
}

void HapticCheckPanel::Play() const {
  if (auto* haptics = HapticFeedbackController::GetInstance()) {
    haptics->PlayHapticFeedback(static_cast<HapticPreset>(Selected()));
  }
}

}  // namespace hearts
