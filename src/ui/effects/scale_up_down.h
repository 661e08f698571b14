// A breathing pulse, with an optional bob, for something that asks to be tapped. It keeps frames
// running for as long as its item is visible.
#pragma once

#include "ui/effects/item_effect.h"

namespace hearts {

class ScaleUpDown : public ItemEffect {
  Q_OBJECT
  QML_ELEMENT

 public:
  HEARTS_PROPERTY(bool, scale, Scales, true)
  HEARTS_PROPERTY(double, maxScalePercentage, MaxScalePercentage, 20)
  HEARTS_PROPERTY(double, scaleTime, ScaleTime, 0.25)
  HEARTS_PROPERTY(bool, animateUpDown, AnimateUpDown, false)
  HEARTS_PROPERTY(double, heightToMove, HeightToMove, 1)
  HEARTS_PROPERTY(double, waitTimeForUpDown, WaitTimeForUpDown, 0.5)
  // One of QML's `Easing` values.
  HEARTS_PROPERTY(int, ease, BobEase, Ease::OutQuad)

 private:
  void OnEnabled() override;
  Task Pulse();
  Task Bob();
};

}  // namespace hearts
