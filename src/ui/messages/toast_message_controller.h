// Toasts: short notices that close by themselves, one at a time, and never take a touch.
#pragma once

#include <deque>

#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"
#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// The name of each value but `normal` is that of its icon in the catalogue.
enum class ToastType {
  normal,
  alert,
  error,
  ads,
  facebookAlret,
  cardsAlert,
  noInternet,
  noServerConnection,
  noAds,
  time
};

// Shows a toast if the scene can. The message is a key, or a text that is already translated.
void ShowToast(const QString& message, ToastType toastType = ToastType::normal);

class ToastNotificationPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  static constexpr double kCloseTimeOutSeconds = 3;

  ToastNotificationPanel();

  HEARTS_PART(LocText, _messageText)
  HEARTS_PART(Picture, _icon)

  void ShowNotification(const QString& message, const Sprite& icon, Action onClose);
  void CloseIfOpen();

 protected:
  void OnDisabled() override { CloseIfOpen(); }

 private:
  Action _onCloseAction;
  Handle _expiry;
};

class ToastMessageController : public Component, public Singleton<ToastMessageController> {
  Q_OBJECT

 public:
  // Without an icon, the type's own is shown.
  void ShowNotification(const QString& message, const Sprite& icon, ToastType toastType);

  HEARTS_EXPOSE(toasts)
  ObjectList<ToastNotificationPanel> toasts;

 private:
  ToastNotificationPanel& TakeIdleToast();

  ToastNotificationPanel* _lastShowingToastPanel = nullptr;
  std::deque<ToastNotificationPanel*> _queueOfItems;
};

}  // namespace hearts
