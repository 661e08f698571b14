// One flying particle. Its offset is its centre on the canvas.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class CollectableItem : public Picture {
  Q_OBJECT

 public:
  // From the particle back to where it was a moment ago; null unless it is on its way.
  HEARTS_PROPERTY(QPointF, trail, Trail)

  void SetImage(const Sprite& sprite) {
    SetSource(sprite.isEmpty() ? "Images/icons/sparkle" : sprite);
  }

  void AnimateFade(double alpha, double seconds) {
    _fade.Stop();
    if (seconds > 0) {
      _fade = FadeTo(alpha, seconds).Start(WhileEnabled());
    } else {
      SetOpacity(alpha);
    }
  }

  void CleanUpDotWeenAnimation() { WhileEnabled().StopAll(); }

 private:
  Handle _fade;
};

}  // namespace hearts
