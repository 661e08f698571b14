// A short slide with which an item comes to its place each time it is shown.
#pragma once

#include "ui/effects/item_effect.h"

namespace hearts {

class SlideEffect : public hearts::ItemEffect {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SlideDirection slideFrom MEMBER _slideFrom)

 public:
  enum SlideDirection { FromLeft, FromRight, FromTop, FromBottom };
  Q_ENUM(SlideDirection)

  HEARTS_OPTION(double, delay, Delay, 0)
  HEARTS_OPTION(double, duration, Duration, 0.02)
  // In canvas units.
  HEARTS_OPTION(double, slideDistance, SlideDistance, 5)
  // The scale from which every showing but the first grows.
  HEARTS_OPTION(double, startScaleFactor, StartScaleFactor, 0.75)

  void SetValues(SlideDirection slideFrom, double duration, double distance, double startScale);
  QPointF CalculateOffset() const;
  // Puts the item where the next slide starts.
  void Reset();

 private:
  void OnEnabled() override;
  void OnDisabled() override { Reset(); }
  void Slide();

  SlideDirection _slideFrom = FromLeft;
  bool _shownBefore = false;
};

}  // namespace hearts
