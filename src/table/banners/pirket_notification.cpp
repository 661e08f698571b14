/*
 * Opens the banner with a pop and closes it by shrinking, at once or after a delay. Both
 * directions share one animation handle, so a new one replaces the one before.
 */
#include "table/banners/pirket_notification.h"

#include "foundation/state/constant.h"

namespace hearts {
namespace {

constexpr double kAnimationRealSeconds = 0.2;

}  // namespace

void PirketNotification::SetNotificationMessage(const QString& message, bool autoHide,
                                                double time) {
  if (Constant::IsTutorial()) return;
  // The timer of an earlier message would close this one too soon.
  _autoHide.Stop();
  _notificationMessage.SetLocalizedText(message);
  SetNotificationPanel(true);
  // The flag stays set until closing begins, so an open banner changes its text without popping
  // again.
  if (!_isAnimationPlaying) {
    _notificationPanel.SetScale(0);
    Animate(/*open=*/true);
  }
  if (autoHide)
    _autoHide = CallAfter(
        time, [this] { CloseNotification(); }, Timebase::real);
}

void PirketNotification::CloseNotification() { Animate(/*open=*/false); }

void PirketNotification::Animate(bool open) {
  _isAnimationPlaying = open;
  _animation.Stop();
  _animation = _notificationPanel.ScaleTo(open ? 1 : 0, kAnimationRealSeconds)
                   .Eased(open ? Ease::OutBack : Ease::InQuad)
                   .Unscaled()
                   .Then([this, open] {
                     if (!open) SetNotificationPanel(false);
                   })
                   .Start(*this);
}

}  // namespace hearts
