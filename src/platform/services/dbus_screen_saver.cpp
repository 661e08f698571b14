/*
 * Holds the screen saver off by asking for a cookie and ends the hold by handing it back. The
 * answer comes asynchronously, so the last wish, the call under way and the cookie are tracked
 * separately.
 */
#include "platform/services/dbus_screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace hearts {
namespace {

constexpr auto kService = "org.freedesktop.ScreenSaver";
constexpr auto kPath = "/org/freedesktop/ScreenSaver";
constexpr auto kInterface = "org.freedesktop.ScreenSaver";

QDBusMessage Call(const QString& method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message.setArguments(arguments);
  return message;
}

}  // namespace

DbusScreenSaver::~DbusScreenSaver() { Release(); }

void DbusScreenSaver::KeepAwake(bool awake) {
  _wanted = awake;
  if (!awake) {
    Release();
  } else if (!_cookie && !_asking) {
    // Asks only when there is neither a hold nor a call under way: a second cookie would overwrite
    // the first, whose hold could then not be ended.
    Inhibit();
  }
}

void DbusScreenSaver::Inhibit() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  _asking = true;
  const QDBusPendingCall call =
      bus.asyncCall(Call("Inhibit", {QString("Hearts"), QString("A game is in progress")}));
  auto* watcher = new QDBusPendingCallWatcher(call, &_replies);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &_replies, [this, watcher] {
    watcher->deleteLater();
    _asking = false;
    const QDBusPendingReply<quint32> reply = *watcher;
    // No cookie is kept after an error, so the next KeepAwake(true) asks again.
    if (reply.isError()) return;
    _cookie = reply.value();
    // The game may have let go while the screen saver was answering.
    if (!_wanted) Release();
  });
}

void DbusScreenSaver::Release() {
  // Emptying the cookie first lets the destructor call this after KeepAwake(false) without a
  // second UnInhibit.
  const auto cookie = std::exchange(_cookie, std::nullopt);
  if (!cookie) return;
  QDBusConnection::sessionBus().asyncCall(Call("UnInhibit", {*cookie}));
}

}  // namespace hearts
