// The dot on the menu's button while a spin is available.
#pragma once

#include "rewards/spin_wheel/spin_manager.h"

namespace hearts {

class SpinWheelIndicator : public Component {
  Q_OBJECT

 public:
  explicit SpinWheelIndicator(SpinManager& manager) : _manager(manager) {}

  HEARTS_HIDDEN_PART(Element, Indicator)

  void SetAvailability(bool available) {
    Indicator.SetActive(available);
    // So that the end of the wait is heard while the panel is closed.
    if (!available) _manager.GetSpinWheelerCountDownTimerForFree().StartTimer(true);
  }

 protected:
  void OnStarted() override {
    _manager.OnSpinAvailable.Listen(*this, [this](bool available) { SetAvailability(available); });
    SetAvailability(_manager.IsSpinAvailable());
  }

 private:
  SpinManager& _manager;
};

}  // namespace hearts
