// Holds `pressed` for a moment after each click of a button, for a view to animate.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class PressedAnimationScript : public Component {
  Q_OBJECT

 public:
  explicit PressedAnimationScript(Button& button) {
    button.OnClick.Listen(*this, [this] { PlayPressedAnimation(); });
  }

  HEARTS_PROPERTY(bool, pressed, Pressed, false)

  void PlayPressedAnimation() {
    SetPressed(true);
    CallAfter(
        kPressedSeconds, [this] { PlayIdleAnimation(); }, Timebase::real);
  }
  void PlayIdleAnimation() { SetPressed(false); }

 private:
  static constexpr double kPressedSeconds = 0.25;
};

}  // namespace hearts
