// The squash of a pressed button and its bounce when it is let go. Aim it at the button's face, not
// at the area that takes the touch, which must not shrink from under the finger.
#pragma once

#include "ui/effects/item_effect.h"

namespace hearts {

class BtnPuchuk : public ItemEffect {
  Q_OBJECT
  QML_ELEMENT

 public:
  BtnPuchuk();

  HEARTS_PROPERTY(bool, pressed, Pressed, false)

 private:
  void Play();
};

}  // namespace hearts
