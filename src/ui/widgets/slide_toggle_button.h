// A switch whose knob slides. A tap only raises `OnClick`; whoever knows the setting moves the
// knob.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class SlideToggleButton : public Button {
  Q_OBJECT
  // As on a `Toggle`, so that one view serves both.
  Q_PROPERTY(bool on READ ToggleOn NOTIFY toggleOnChanged)

 public:
  HEARTS_PROPERTY(bool, toggleOn, ToggleOn, false)
  // For a switch that gives its own feedback once the setting has changed.
  HEARTS_PROPERTY(bool, dontPlayClickSound, DontPlayClickSound, false)
  HEARTS_PROPERTY(bool, giveHapticVibration, GiveHapticVibration, true)

  void MoveTheSliderToOn(bool turnOn) { SetToggleOn(turnOn); }
};

}  // namespace hearts
