// Facts about the device and the app, the device's own events, and the ways out of the app.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>

#include "platform/core/event.h"

namespace hearts {

enum class PlatformKind { desktop, android, ios };

class Device {
 public:
  Device();
  static Device& Get();

  // A random identifier of this installation; it tells nothing about the machine.
  static QString UniqueId();
  static void CopyToClipboard(const QString& text);

  // A web address opens in the system's browser; anything else names a packaged page.
  void OpenPage(const QString& addressOrName);
  void OpenStorePage();
  // Ends the app as closing its window does, once the event at hand is handled.
  static void Quit();

  // Without an outside address the built-in services are always within reach.
  bool IsInternetReachable() const;
  void OverrideReachability(bool reachable) { _reachable = reachable; }

  // False only in the background: hidden, minimised or suspended.
  bool IsFocused() const;
  void SetFocused(bool focused);

  void PressBackKey() const {
    (OnBackKeyCaptured.HasListeners() ? OnBackKeyCaptured : OnBackKey).Raise();
  }

  PlatformKind platform;
  QString appVersion;
  QString packageIdentifier = "games.hearts";
  // In English, as in "Spanish".
  QString systemLanguage;
  bool multiTouchEnabled = true;

  // While true the screen does not sleep; afterwards the system's own setting applies again.
  void KeepScreenAwake(bool awake);
  bool IsScreenKeptAwake() const { return _screenKeptAwake; }

  Event<bool> OnFocusChanged;
  Event<> OnBackKey;
  // For what covers every scene: while this has listeners, they alone hear the back key.
  Event<> OnBackKeyCaptured;
  // In canvas units.
  Event<QPointF> OnPointerDown;
  Event<QString> OnPackagedPageRequested;

 private:
  std::optional<bool> _reachable;
  bool _screenKeptAwake = false;
};

}  // namespace hearts
