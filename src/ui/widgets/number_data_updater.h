// A number that counts to each new value, a step a frame, the step shrinking digit by digit.
#pragma once

#include <cstdint>

#include "platform/scene/elements.h"

namespace hearts {

class NumberDataUpdater : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Label, ValueText, "0")
  HEARTS_PART(Label, LabelText)

  // Grouped digits up to 9,998, then the short form.
  static QString ShortFormat(std::int64_t value);

  // Counts on from the value that is shown.
  void SetValue(std::int64_t numberValue);
  // Shows the value without counting.
  void JumpToValue(std::int64_t numberValue) { SetValue(_currentValue = numberValue); }
  void CancelOnGoingToken() { _count.Stop(); }
  // Writes the label only; the next count still starts from `CurrentValue`.
  void UpdateDisplayValue(std::int64_t value);
  void SetLabel(const QString& labelName) { LabelText.SetText(labelName); }
  std::int64_t CurrentValue() const { return _currentValue; }

  bool ShowValueInShortFormat = false;

 private:
  Task CountTo(std::int64_t finalValue);

  std::int64_t _currentValue = 0;
  Handle _count;
};

}  // namespace hearts
