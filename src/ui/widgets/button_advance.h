// A button that can switch itself off for a while after each click, so that a double tap does
// nothing, and that can stay invisible for a while each time it is shown. It counts real time.
#pragma once

#include "ui/localization/loc_text.h"

namespace hearts {

class ButtonAdvance : public Button {
  Q_OBJECT

 public:
  HEARTS_PART(LocText, ButtonText)

  void SetButtonText(const QString& text) { ButtonText.SetText(text); }
  LocText& GetButtonText() { return ButtonText; }

  void AddDisableOnClick();
  void RemoveDisableOnClick() { _clickListener.Stop(); }
  // Hides the button for `DelayVisibleTime`, then fades it in over a second.
  void DelayTheVisibility();
  // A value outside 0 to 1 counts as 1.
  void SetButtonVisibility(double alphaValue);

  // Drops a running switch-off or delay when the button is hidden.
  bool ResetOnEnabled = false;
  bool DisableOnClick = false;
  double DisableTimeOut = 0;
  bool DelayVisibility = false;
  // Delays only when `DelayTheVisibility` is called, not each time the button is shown.
  bool DelayVisibilityOnStartOnly = false;
  double DelayVisibleTime = 0;
  bool DelayInteractableWithVisibility = false;

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  void SwitchOffForAWhile();
  Task HideThenFadeIn();

  Handle _clickListener;
  Handle _switchOff;
  Handle _delay;
};

}  // namespace hearts
