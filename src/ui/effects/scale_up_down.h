// A breathing pulse, with an optional bob, for something that asks to be tapped. It keeps frames
// running for as long as its item is visible.
#pragma once

#include "ui/effects/item_effect.h"

namespace hearts {

class ScaleUpDown : public hearts::ItemEffect {
  Q_OBJECT
  QML_ELEMENT

 public:
  HEARTS_OPTION(bool, scale, Scales, true)
  HEARTS_OPTION(double, maxScalePercentage, MaxScalePercentage, 20)
  HEARTS_OPTION(double, scaleTime, ScaleTime, 0.25)
  HEARTS_OPTION(bool, animateUpDown, AnimateUpDown, false)
  HEARTS_OPTION(double, heightToMove, HeightToMove, 1)
  HEARTS_OPTION(double, waitTimeForUpDown, WaitTimeForUpDown, 0.5)
  // One of QML's `Easing` values.
  HEARTS_OPTION(int, ease, BobEase, Ease::OutQuad)

 private:
  void OnEnabled() override;
  Task Pulse();
  Task Bob();
};

}  // namespace hearts
