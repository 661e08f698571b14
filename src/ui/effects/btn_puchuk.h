// The squash of a pressed button and its bounce when it is let go. Make it the button's
// `containmentMask` too, or the button shrinks from under a finger near its edge.
#pragma once

#include "ui/effects/item_effect.h"

namespace hearts {

class BtnPuchuk : public hearts::ItemEffect {
  Q_OBJECT
  QML_ELEMENT

 public:
  BtnPuchuk();

  HEARTS_OPTION(bool, pressed, Pressed, false)

  // Whether the point would be on the button if it were not squashed.
  Q_INVOKABLE bool contains(const QPointF& point) const;

 private:
  void Play();
};

}  // namespace hearts
