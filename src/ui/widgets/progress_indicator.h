// A progress bar with its percentage, its two values and their captions, and a title. A view shows
// whichever of them it wants.
#pragma once

#include "ui/localization/loc_text.h"

namespace hearts {

class ProgressIndicator : public Element {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(double, fillAmount, FillAmount, 0)
  HEARTS_PART(Label, TotalValueText)
  HEARTS_PART(Label, CurrentValueText)
  HEARTS_PART(Label, ProgressInPercentText)
  HEARTS_PART(LocText, TotalValueLabelText)
  HEARTS_PART(LocText, CurrentValueLabelText)
  HEARTS_PART(Slider, ProgressSlider)
  HEARTS_PART(LocText, ProgressTitleText)

  // A total below the current value is raised to it. The three texts are translated.
  void SetProgressValues(double totalValue, double currentValue,
                         const QString& labelForTotalValue = TextKey("Total"),
                         const QString& labelForCurrentValue = TextKey("Current"),
                         const QString& title = {});
  void RefreshProgressValue() { SetProgressValues(_totalValue, _currentValueToDetermineProgress); }

 private:
  double _totalValue = 0;
  double _currentValueToDetermineProgress = 0;
};

}  // namespace hearts
