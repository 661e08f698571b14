// Two small behaviours that a panel can have as parts.
#pragma once

#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// Closes a panel some real seconds after it has been enabled.
class PanelCloser : public Component {
  Q_OBJECT

 public:
  explicit PanelCloser(PanelWithDotWeen& panelToClose, double closeTimer = 1)
      : _panelToClose(panelToClose), _closeTimer(closeTimer) {}

 protected:
  void OnEnabled() override;

 private:
  PanelWithDotWeen& _panelToClose;
  double _closeTimer;
};

// Moves a panel out of the way of the on-screen keyboard, which takes the focus from the app.
class PanelSlideOnTextFieldFocus : public Component {
  Q_OBJECT

 public:
  PanelSlideOnTextFieldFocus(Element& panel, QPointF finalPosition)
      : _panel(panel), _finalPosition(finalPosition) {}

  void FollowFocus(bool focused, bool keyboardVisible);

  double animationTime = 0.25;
  Ease ease = Ease::OutQuad;

 protected:
  void OnCreated() override;

 private:
  Element& _panel;
  QPointF _finalPosition;
  Handle _move;
};

}  // namespace hearts
