/*
 * Looks up the parent's click signal by name once QML has completed the object, so the parent's
 * type does not matter.
 */
#include "ui/haptics/button_haptic.h"

#include <QQmlProperty>

#include "ui/haptics/haptic_feedback_controller.h"

namespace hearts {

void ButtonHaptic::Vibrate() {
  if (auto* haptics = HapticFeedbackController::GetInstance()) {
    haptics->PlayHapticEffectOnButtonClick();
  }
}

void ButtonHaptic::componentComplete() {
  const QQmlProperty clicked(parent(), "onClicked");
  // A parent without that signal is left unconnected.
  if (!clicked.isSignalProperty()) return;
  connect(parent(), clicked.method(), this,
          staticMetaObject.method(staticMetaObject.indexOfSlot("Vibrate()")));
}

}  // namespace hearts
