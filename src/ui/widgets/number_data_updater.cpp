/*
 * Moves a number towards its target in powers of ten and writes every step to the label.
 * `SetValue` stops the running count before it starts another, so two counts never change the
 * value together.
 */
#include "ui/widgets/number_data_updater.h"

#include "foundation/text/number_formatter.h"

namespace hearts {
namespace {

constexpr std::int64_t kShortFormFrom = 9999;

// The largest power of ten that does not carry the count past its end.
std::int64_t StepBetween(std::int64_t low, std::int64_t high) {
  constexpr std::uint64_t kLargestStep = 1'000'000'000'000'000'000;
  // Subtracting as unsigned gives the true distance even where the signed difference would
  // overflow.
  const auto distance = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  std::uint64_t step = kLargestStep;
  while (step > distance) step /= 10;
  return static_cast<std::int64_t>(step);
}

}  // namespace

QString NumberDataUpdater::ShortFormat(std::int64_t value) {
  return value >= kShortFormFrom ? NumberFormatter::FormatNumberToMillion(value, kShortFormFrom)
                                 : NumberFormatter::AddComma(value);
}

void NumberDataUpdater::SetValue(std::int64_t numberValue) {
  CancelOnGoingToken();
  if (numberValue == _currentValue) {
    // The label may show something else by now, since `UpdateDisplayValue` can be called on its
    // own.
    UpdateDisplayValue(numberValue);
  } else {
    _count = StartTask(CountTo(numberValue));
  }
}

Task NumberDataUpdater::CountTo(std::int64_t finalValue) {
  while (_currentValue != finalValue) {
    co_await Seconds(0.001);
    // From 0 to 250 it takes two steps of 100, then five of 10. The step is recomputed each time
    // and cannot overshoot.
    _currentValue += _currentValue < finalValue ? StepBetween(_currentValue, finalValue)
                                                : -StepBetween(finalValue, _currentValue);
    UpdateDisplayValue(_currentValue);
  }
}

void NumberDataUpdater::UpdateDisplayValue(std::int64_t value) {
  // A negative value is shown as 0, but the count itself keeps it.
  value = std::max<std::int64_t>(value, 0);
  ValueText.SetText(ShowValueInShortFormat ? ShortFormat(value) : QString::number(value));
}

}  // namespace hearts
