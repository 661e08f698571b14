/*
 * Two parts act on a panel that they hold by reference: one closes it after a delay, the other
 * slides it as the on-screen keyboard comes and goes.
 */
#include "ui/panels/panel_companions.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/services/device.h"

namespace hearts {

void PanelCloser::OnEnabled() {
  WhileEnabled().CallAfter(
      _closeTimer, [this] { _panelToClose.ClosedWithButtonClick(); }, Timebase::real);
}

void PanelSlideOnTextFieldFocus::OnCreated() {
  const QInputMethod* keyboard = QGuiApplication::inputMethod();
  Device::Get().OnFocusChanged.Listen(
      *this, [this, keyboard](bool focused) { FollowFocus(focused, keyboard->isVisible()); });
  // Qt's window keeps running under the keyboard, so its coming and going stands for the focus.
  connect(keyboard, &QInputMethod::visibleChanged, this,
          [this, keyboard] { FollowFocus(!keyboard->isVisible(), keyboard->isVisible()); });
}

void PanelSlideOnTextFieldFocus::FollowFocus(bool focused, bool keyboardVisible) {
  // Focus lost with the keyboard up moves the panel away, and focus back with it gone returns it.
  // Equal values leave the current move alone.
  if (!IsEnabled() || focused == keyboardVisible) return;
  _move.Stop();
  const QPointF target = keyboardVisible ? _finalPosition : QPointF();
  _move = _panel.MoveTo(target, animationTime).Eased(ease).Start(WhileEnabled());
}

}  // namespace hearts
