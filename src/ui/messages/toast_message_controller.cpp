/*
 * Shows toasts from a pool of reusable panels. The controller takes an idle panel or makes one,
 * closes the previous toast, and gives the new one a close action that puts it back in the queue.
 * Timeout, replacement and disabling all end in `CloseIfOpen`.
 */
#include "ui/messages/toast_message_controller.h"

#include <array>

#include "foundation/images/images.h"

namespace hearts {
namespace {

Sprite IconOf(ToastType type) {
  // Indexed by the enum's value, so the order must match `ToastType`: `error` is 2 and finds
  // "error".
  static constexpr std::array kNames{
      "normal",        "alert",      "error",      "ads",
      "facebookAlret", "cardsAlert", "noInternet", "noServerConnection",
      "noAds",         "time"};
  if (type == ToastType::normal) return {};
  return Images::GetImage(kNames.at(static_cast<std::size_t>(type)));
}

}  // namespace

void ShowToast(const QString& message, ToastType toastType) {
  if (auto* toasts = ToastMessageController::GetInstance()) {
    toasts->ShowNotification(message, {}, toastType);
  }
}

ToastNotificationPanel::ToastNotificationPanel()
    : PanelWithDotWeen({.openAnimation = AnimationAction::slideDown,
                        .closeAnimation = AnimationAction::slideUp,
                        .offSetDistanceFromCenter = 180,
                        .hasOverlay = false,
                        .IgnorePanelController = true}) {
  setObjectName("Toast");
}

void ToastNotificationPanel::ShowNotification(const QString& message, const Sprite& icon,
                                              Action onClose) {
  Open();
  // Must follow `Open`. An idle panel may still be sliding out, and `Open` then switches it off
  // first; the disabling would run an action set earlier and queue a toast that is about to show.
  _onCloseAction = std::move(onClose);
  _messageText.SetLocalizedText(message);
  _icon.SetSource(icon);
  _icon.SetActive(!icon.isEmpty());
  _expiry.Stop();
  _expiry = WhileEnabled().CallAfter(kCloseTimeOutSeconds, [this] { CloseIfOpen(); });
}

void ToastNotificationPanel::CloseIfOpen() {
  // The action is emptied before it runs, so the second call, when the panel is disabled, cannot
  // queue it twice.
  if (const Action onClose = std::exchange(_onCloseAction, nullptr)) onClose();
  _expiry.Stop();
  ClosedWithButtonClick();
}

void ToastMessageController::ShowNotification(const QString& message, const Sprite& icon,
                                              ToastType toastType) {
  ToastNotificationPanel* toast = &TakeIdleToast();
  ToastNotificationPanel* previous = std::exchange(_lastShowingToastPanel, toast);
  // They are the same when the last toast has already closed and came first in the queue.
  if (previous && previous != toast) previous->CloseIfOpen();
  toast->ShowNotification(message, icon.isEmpty() ? IconOf(toastType) : icon,
                          [this, toast] { _queueOfItems.push_back(toast); });
}

ToastNotificationPanel& ToastMessageController::TakeIdleToast() {
  if (_queueOfItems.empty()) return toasts.Append(AddInactive<ToastNotificationPanel>());
  ToastNotificationPanel* idle = _queueOfItems.front();
  _queueOfItems.pop_front();
  return *idle;
}

}  // namespace hearts
