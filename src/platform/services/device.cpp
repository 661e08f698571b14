/*
 * Answers questions about the device and the app, and hands requests on to Qt, the linked screen
 * saver or the run's loop. The state and events belong to the one Device of the run, reached
 * through Get.
 */
#include "platform/services/device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QUrl>
#include <QUuid>
#include <QWindow>

#include "platform/core/link.h"
#include "platform/core/run.h"
#include "platform/services/screen_saver.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyInstallationId = "installation_id";

PlatformKind ThisPlatform() {
  const QString system = QSysInfo::productType();
  if (system == "android") return PlatformKind::android;
  return system == "ios" ? PlatformKind::ios : PlatformKind::desktop;
}

}  // namespace

Device::Device()
    : platform(ThisPlatform()),
      appVersion(HEARTS_VERSION),
      systemLanguage(QLocale::languageToString(QLocale().language())) {}

Device& Device::Get() { return PerRun<Device>(); }

QString Device::UniqueId() {
  // Made at the first request and read back from the preferences afterwards, so it stays the same
  // between starts.
  if (Preferences::GetString(kKeyInstallationId).isEmpty()) {
    Preferences::SetString(kKeyInstallationId, QUuid::createUuid().toString(QUuid::Id128));
  }
  return Preferences::GetString(kKeyInstallationId);
}

void Device::KeepScreenAwake(bool awake) {
  // Records the request even when no screen saver is linked, so IsScreenKeptAwake tells what was
  // asked for, not what took effect.
  _screenKeptAwake = awake;
  if (ScreenSaver* saver = Link<ScreenSaver>::Get()) saver->KeepAwake(awake);
}

void Device::CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void Device::OpenPage(const QString& addressOrName) {
  const QUrl url(addressOrName);
  // A plain name such as "rules" has no scheme and so goes to the listeners for packaged pages.
  if (url.scheme() == "https" || url.scheme() == "http") {
    QDesktopServices::openUrl(url);
  } else {
    OnPackagedPageRequested.Raise(addressOrName);
  }
}

void Device::OpenStorePage() {
  const QString& address = Run::Current().Config().pages.store;
  OpenPage(address.isEmpty() ? "store" : address);
}

void Device::Quit() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    QMetaObject::invokeMethod(window, &QWindow::close, Qt::QueuedConnection);
  }
}

bool Device::IsInternetReachable() const {
  // An override goes before everything else, including the shortcut for a configuration without
  // addresses.
  if (_reachable) return *_reachable;
  const Configuration& config = Run::Current().Config();
  const bool usesNetwork = !config.remoteConfigUrl.isEmpty() || !config.contentUrl.isEmpty() ||
                           !config.eeaCheckUrl.isEmpty();
  if (!usesNetwork || !QNetworkInformation::loadDefaultBackend()) return true;
  // Only a definite disconnection counts as unreachable. An unknown state passes, and the request
  // itself then shows whether the network works.
  return QNetworkInformation::instance()->reachability() !=
         QNetworkInformation::Reachability::Disconnected;
}

bool Device::IsFocused() const { return !Run::Current().Loop().InBackground(); }

void Device::SetFocused(bool focused) {
  if (focused == IsFocused()) return;
  // The loop must change before the event is raised, because listeners such as QtAudioOutput call
  // IsFocused, which reads the loop.
  Run::Current().Loop().SetInBackground(!focused);
  OnFocusChanged.Raise(focused);
}

}  // namespace hearts
