// A spinning or filling icon and a row of dots, which run for as long as they are shown.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class LoadingAnimation : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Element, LoadingImage)
  HEARTS_PART(Label, _loadingDotText)
  HEARTS_PROPERTY(bool, fillOnly, FillOnly, false)
  HEARTS_PROPERTY(double, currentFillAmount, CurrentFillAmount, 0)

  void ShowDotText(bool showDots) { _loadingDotText.SetActive(showDots); }

  bool isClockwiseRotation = true;
  double fullCircleTime = 2;
  int TotalDots = 3;
  double delayBetweenDots = 0.2;

 protected:
  void OnEnabled() override;

 private:
  Task CountDots();
  void ShowProgress(double progress);
};

}  // namespace hearts
