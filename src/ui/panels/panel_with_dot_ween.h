// A pop-up panel: it animates in when it becomes active, and out when a control closes it. A screen
// derives from it or has one as a hidden part, and may override any life-cycle hook without calling
// this class's. Its view is `Panel`, or `PanelView` without the frame.
#pragma once

#include <optional>

#include "platform/scene/elements.h"
#include "ui/panels/panels_handler_event.h"

namespace hearts {

enum class AnimationAction {
  popUp,
  popIn,
  slideToRight,
  slideToLeft,
  slideUp,
  slideDown,
  fadeInOut,
  noAction
};

struct PanelOptions {
  AnimationAction openAnimation = AnimationAction::popIn;
  AnimationAction closeAnimation = AnimationAction::popIn;
  Ease openingEase = Ease::OutBack;
  Ease closingEase = Ease::InQuad;
  // Real seconds.
  double animationTime = 0.25;
  // Where slides begin and end, in canvas units.
  double offSetDistanceFromCenter = 1500;
  // The overlay dims what is behind the panel and takes its touches.
  bool hasOverlay = true;
  bool CanCloseWithOverlayPanel = false;
  // Never counts as an open panel, and hears no request to close.
  bool IgnorePanelController = false;
  bool bringPanelToFrontOnEnable = true;
  bool needToBeDestroyed = false;
};

class PanelWithDotWeen : public Element {
  Q_OBJECT

 public:
  explicit PanelWithDotWeen(const PanelOptions& options = {});

  HEARTS_PART(Button, OverlayPanel)
  HEARTS_PART(Button, _closeButton)
  // Of two panels, the one with the higher order is in front.
  HEARTS_PROPERTY(int, order, Order, 0)
  // During the closing animation.
  HEARTS_PROPERTY(bool, closing, Closing, false)

  // Activates the panel; one that is still closing opens afresh.
  void Open();
  // Closes with the animation, as the close button does.
  void ClosedWithButtonClick();
  // Closes at once, as does switching the panel off.
  void CloseIt();
  bool IsOpen() const { return IsEnabled() && !Closing(); }
  void BringToFront();

  void CloseThisPanel(int index);
  void ForceCloseThePanel();
  void ForceCloseThisPanel(int index);
  void HideOrDestroy();
  void PlayAnimation(bool open);
  static void CancelTheDotWeenAnimations() { Tween::StopAll(); }

  // Whether a request by index may close it.
  bool CanCloseWithEscapeButton = true;
  Event<> OnOpened;
  // It has been switched off, in whatever way.
  Event<> OnClosed;

 private:
  class Life;

  void BeginOpening();
  void FinishClosing();
  void Close(bool animated);
  void LeaveOpenPanels();
  void AnimateIn(AnimationAction kind);
  void AnimateOut(AnimationAction kind);
  void Play(Tween tween);
  // The way a slide travels, from the centre to off screen; null for the other kinds.
  QPointF Travel(AnimationAction kind) const;

  PanelOptions _options;
  Owner _animation;
  std::optional<int> _index;
  bool _closed = false;
  bool _sceneIsChanging = false;
};

}  // namespace hearts
