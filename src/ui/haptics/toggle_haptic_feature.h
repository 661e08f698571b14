// The vibration switch of the settings panels.
#pragma once

#include "ui/widgets/slide_toggle_button.h"

namespace hearts {

class ToggleHapticFeature : public SlideToggleButton {
  Q_OBJECT

 public:
  ToggleHapticFeature();

  void ToggleHaptic();

 protected:
  void OnEnabled() override;
};

}  // namespace hearts
