/*
 * Builds a panel's life cycle on its being switched on and off. Enabling gives it an index and
 * starts the opening tween; a close gives the index up and plays a tween whose end hides or
 * destroys the panel. Disabling closes whatever is not closed yet, so a panel switched off from
 * outside still reports its index. `_closed` and the emptied `_index` keep a close from being
 * handled twice.
 */
#include "ui/panels/panel_with_dot_ween.h"

#include "ui/panels/scene_panels_manager.h"

namespace hearts {
namespace {

struct PanelStacking {
  int frontOrder = 0;
};

bool IsPop(AnimationAction kind) {
  return kind == AnimationAction::popUp || kind == AnimationAction::popIn;
}

}  // namespace

// Follows the panel's life cycle, which leaves the panel's own hooks free for a derived screen.
class PanelWithDotWeen::Life : public Component {
 public:
  explicit Life(PanelWithDotWeen& panel) : _panel(panel) {}

 private:
  void OnEnabled() override { _panel.BeginOpening(); }
  void OnDisabled() override { _panel.FinishClosing(); }

  PanelWithDotWeen& _panel;
};

PanelWithDotWeen::PanelWithDotWeen(const PanelOptions& options) : _options(options) {
  Add<Life>(*this);
  OverlayPanel.SetActive(options.hasOverlay);
  _closeButton.OnClick.Listen(*this, [this] { ClosedWithButtonClick(); });
  if (options.CanCloseWithOverlayPanel) {
    OverlayPanel.OnClick.Listen(*this, [this] { ClosedWithButtonClick(); });
  }
}

void PanelWithDotWeen::Open() {
  // A closing panel is still active, so it has to go off before it can be enabled afresh. Setting
  // `_closed` keeps the disabling from reaching `HideOrDestroy`, which could destroy the panel
  // that is being reopened; the index must therefore be given up here.
  if (Closing()) {
    _closed = true;
    LeaveOpenPanels();
    SetActive(false);
  }
  SetActive(true);
}

// Panels share one counter that only grows, so the latest to call this gets the highest order.
void PanelWithDotWeen::BringToFront() { SetOrder(++PerRun<PanelStacking>().frontOrder); }

void PanelWithDotWeen::BeginOpening() {
  _closed = _sceneIsChanging = false;
  if (!_options.IgnorePanelController) {
    using Events = PanelsHandlerEvent;
    Events::RequestPanelClose().Listen(WhileEnabled(),
                                       [this](int index) { CloseThisPanel(index); });
    Events::OnForceCLoseAllPanels().Listen(WhileEnabled(), [this] { ForceCloseThePanel(); });
    Events::SceneIsBeingChangedEvent().Listen(WhileEnabled(), [this] { _sceneIsChanging = true; });
    if (auto* manager = ScenePanelsManager::GetInstance()) _index = manager->GetMyIndex();
  }
  if (_options.bringPanelToFrontOnEnable) BringToFront();
  PlayAnimation(true);
  // Raised when the animation has been started, not when it ends.
  OnOpened.Raise();
}

void PanelWithDotWeen::FinishClosing() {
  _animation.StopAll();
  CloseIt();
  SetClosing(false);
  OnClosed.Raise();
}

void PanelWithDotWeen::ClosedWithButtonClick() {
  if (IsEnabled()) Close(/*animated=*/!_sceneIsChanging);
}

void PanelWithDotWeen::CloseIt() { Close(/*animated=*/false); }

void PanelWithDotWeen::Close(bool animated) {
  // The first close wins: a second click, or the disabling that ends the animation, stops here.
  if (std::exchange(_closed, true)) return;
  LeaveOpenPanels();
  if (animated) {
    PlayAnimation(false);
  } else {
    HideOrDestroy();
  }
}

void PanelWithDotWeen::LeaveOpenPanels() {
  if (const auto index = std::exchange(_index, std::nullopt)) {
    PanelsHandlerEvent::InformPanelClose().Raise(*index);
  }
}

void PanelWithDotWeen::CloseThisPanel(int index) {
  // An empty `_index` equals no number, so a panel without one ignores requests. `_closed` stays
  // false here, so the index is given up only when the panel is switched off.
  if (index == _index && CanCloseWithEscapeButton) PlayAnimation(false);
}

void PanelWithDotWeen::ForceCloseThePanel() {
  // With `_closed` set and the index dropped, disabling neither reports the index nor destroys the
  // panel, even if `needToBeDestroyed` is set.
  _closed = CanCloseWithEscapeButton = true;
  _index.reset();
  SetActive(false);
}

// Leaves `_closed` and `_index` as they are, so an open panel still goes through `Close` when it
// is disabled and reports its index.
void PanelWithDotWeen::ForceCloseThisPanel(int /*index*/) {
  CanCloseWithEscapeButton = true;
  SetActive(false);
}

void PanelWithDotWeen::HideOrDestroy() {
  if (_options.needToBeDestroyed) {
    Destroy();
  } else {
    SetActive(false);
  }
}

void PanelWithDotWeen::PlayAnimation(bool open) {
  _animation.StopAll();
  SetClosing(!open);
  // An earlier pop may have left the scale at 0, 2 or between, and slides and fades don't set it.
  SetScale(1);
  if (open) {
    AnimateIn(_options.openAnimation);
  } else {
    AnimateOut(_options.closeAnimation);
  }
}

void PanelWithDotWeen::AnimateIn(AnimationAction kind) {
  const double seconds = _options.animationTime;
  const bool atOnce = kind == AnimationAction::noAction;
  // Slides start on the opposite side and end at the centre. With `slideDown` and a distance of
  // 180, the panel starts at -180 and moves down to 0.
  SetOffset(-Travel(kind));
  SetOpacity(atOnce ? 1 : 0);
  OverlayPanel.SetOpacity(Opacity());
  if (atOnce) return;

  Play(FadeTo(1, seconds));
  if (kind == AnimationAction::fadeInOut) {
    Play(OverlayPanel.FadeTo(1, seconds));
  } else if (IsPop(kind)) {
    SetScale(0);
    Play(ScaleTo(1, seconds).Eased(_options.openingEase));
    // The overlay waits for the pop to end: with 0.25 seconds it fades in from 0.25 to 0.5.
    Play(OverlayPanel.FadeTo(1, seconds).Delayed(seconds));
  } else {
    Play(MoveTo({}, seconds).Eased(_options.openingEase).Then([this, seconds] {
      OverlayPanel.FadeTo(1, seconds).Start(_animation);
    }));
  }
}

void PanelWithDotWeen::AnimateOut(AnimationAction kind) {
  const double seconds = _options.animationTime;
  const Action hide = [this] { HideOrDestroy(); };
  if (kind == AnimationAction::noAction) {
    hide();
  } else if (kind == AnimationAction::fadeInOut) {
    SetOffset({});
    Play(OverlayPanel.FadeTo(0, seconds));
    Play(FadeTo(0, seconds).Then(hide));
  } else if (IsPop(kind)) {
    // With an overlay, a pop of 0.25 seconds closes in 0.125 and the panel's fade takes 0.1, so it
    // is transparent before the scaling ends and hides it.
    const double popSeconds = OverlayPanel.IsActive() ? seconds / 2 : seconds;
    const double finalScale = kind == AnimationAction::popUp ? 2 : 0;
    Play(OverlayPanel.FadeTo(0, popSeconds));
    Play(MoveTo({}, popSeconds));
    Play(FadeTo(0, OverlayPanel.IsActive() ? seconds / 2.5 : seconds));
    Play(ScaleTo(finalScale, popSeconds).Eased(_options.closingEase).Then(hide));
  } else {
    Play(OverlayPanel.FadeTo(0, seconds));
    Play(MoveTo(Travel(kind), seconds).Eased(_options.closingEase).Then(hide));
  }
}

// Unscaled, since `animationTime` is in real seconds. Started under `_animation`, so that
// `StopAll` ends it.
void PanelWithDotWeen::Play(Tween tween) { std::move(tween).Unscaled().Start(_animation); }

QPointF PanelWithDotWeen::Travel(AnimationAction kind) const {
  const double distance = _options.offSetDistanceFromCenter;
  switch (kind) {
    case AnimationAction::slideToRight:
      return {distance, 0};
    case AnimationAction::slideToLeft:
      return {-distance, 0};
    case AnimationAction::slideUp:
      return {0, -distance};
    case AnimationAction::slideDown:
      return {0, distance};
    default:
      return {};
  }
}

}  // namespace hearts
