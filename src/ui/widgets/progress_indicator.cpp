/*
 * Turns a total and a current value into a percentage, a fill, a slider position and two short
 * amounts. All of them are derived from the same raised total, so they agree with each other.
 */
#include "ui/widgets/progress_indicator.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "ui/widgets/number_data_updater.h"

namespace hearts {
namespace {

// At most one decimal, and no zero before the point: "12.5%", ".5%".
QString PercentText(double ratio) {
  // A ratio of 0.1254 gives 125 tenths, shown as "12.5%"; 0.005 gives 5, shown as ".5%".
  const int tenths = Saturate<int>(std::round(ratio * 1000));
  if (tenths <= 0) return "0%";
  QString text = tenths >= 10 ? QString::number(tenths / 10) : QString();
  if (tenths % 10 != 0) text += '.' + QString::number(tenths % 10);
  return text + '%';
}

QString AmountText(double value) {
  return NumberDataUpdater::ShortFormat(Saturate<std::int64_t>(value));
}

}  // namespace

void ProgressIndicator::SetProgressValues(double totalValue, double currentValue,
                                          const QString& labelForTotalValue,
                                          const QString& labelForCurrentValue,
                                          const QString& title) {
  // The values are kept as they were passed, before the total is raised, for
  // `RefreshProgressValue` to start from.
  _totalValue = totalValue;
  _currentValueToDetermineProgress = currentValue;

  // With 30 out of 20 the total becomes 30 and the ratio 1. A total of zero or less gives a ratio
  // of 0 instead of a division.
  const double total = std::max(totalValue, currentValue);
  const double ratio = total > 0 ? currentValue / total : 0;
  ProgressInPercentText.SetText(PercentText(ratio));
  SetFillAmount(std::max(ratio, 0.0));
  TotalValueText.SetText(AmountText(total));
  CurrentValueText.SetText(AmountText(currentValue));
  ProgressSlider.SetMaximum(total);
  ProgressSlider.SetValue(currentValue);
  LocalizationManager::SetLocTextToTextView(TotalValueLabelText, labelForTotalValue);
  LocalizationManager::SetLocTextToTextView(CurrentValueLabelText, labelForCurrentValue);
  LocalizationManager::SetLocTextToTextView(ProgressTitleText, title);
}

}  // namespace hearts
