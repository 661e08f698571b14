/*
 * Runs two timers, the switch-off after a click and the delayed fade-in, which both write whether
 * the button can be clicked. `SetButtonVisibility` therefore asks the switch-off handle before it
 * makes the button usable.
 */
#include "ui/widgets/button_advance.h"

namespace hearts {
namespace {

constexpr int kFadeSteps = 10;
constexpr double kFadeStepSeconds = 0.1;

}  // namespace

void ButtonAdvance::OnEnabled() {
  // The stop has to come before the visibility is set below: a stopped switch-off no longer turns
  // the button back on, so that call must do it.
  if (ResetOnEnabled || !DisableOnClick) _switchOff.Stop();
  if (DelayVisibility && !DelayVisibilityOnStartOnly) {
    DelayTheVisibility();
  } else {
    SetButtonVisibility(1);
  }
}

void ButtonAdvance::OnStarted() {
  if (DisableOnClick) AddDisableOnClick();
}

void ButtonAdvance::OnDisabled() {
  if (!ResetOnEnabled) return;
  _switchOff.Stop();
  _delay.Stop();
}

void ButtonAdvance::AddDisableOnClick() {
  if (_clickListener.IsRunning()) return;
  _clickListener = OnClick.Listen(*this, [this] { SwitchOffForAWhile(); });
}

void ButtonAdvance::SwitchOffForAWhile() {
  // A time-out of zero or less leaves the button usable and starts no timer.
  SetInteractable(DisableTimeOut <= 0);
  if (Interactable()) return;
  _switchOff = CallAfter(
      DisableTimeOut, [this] { SetInteractable(true); }, Timebase::real);
}

void ButtonAdvance::DelayTheVisibility() {
  _delay.Stop();
  _delay = StartTask(HideThenFadeIn());
}

Task ButtonAdvance::HideThenFadeIn() {
  SetButtonVisibility(0);
  if (DelayVisibleTime > 0) co_await RealSeconds(DelayVisibleTime);
  for (int step = 1; step <= kFadeSteps; ++step) {
    co_await RealSeconds(kFadeStepSeconds);
    SetButtonVisibility(static_cast<double>(step) / kFadeSteps);
  }
}

void ButtonAdvance::SetButtonVisibility(double alphaValue) {
  SetOpacity(alphaValue >= 0 && alphaValue <= 1 ? alphaValue : 1);
  // At step 5 of 10 the opacity is 0.5, so with `DelayInteractableWithVisibility` clicks wait for
  // step 10.
  const bool visibleEnough = Opacity() == 1 || !DelayInteractableWithVisibility;
  SetInteractable(visibleEnough && !_switchOff.IsRunning());
}

}  // namespace hearts
