/*
 * Turns the player's wish for each topic into push subscriptions and registers the device token
 * with a server. InitFCM starts the push service, restores the stored subscription states and
 * sends the requests that are due. Request stores the wanted state before it asks the service and
 * clears that note on success, so a failed change is still known at the next start. Registration
 * builds its address from the notification data, which OnStarted takes from remote configuration,
 * and gives up if that address is empty when a token arrives.
 */
#include "ads/push/fcm_manager.h"

#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/push_service.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

using Topic = FCMManager::Topic;

constexpr Topic kTopics[] = {Topic::alert, Topic::offer};
constexpr auto kKeyToken = "firebase_token_message";
constexpr auto kKeyWishesApplied = "KEY_NOT_FIRST_WITH_FCM";
constexpr double kRegistrationSeconds = 5;

// Serves both as the topic name given to the service and as the ending of the stored keys, as in
// notification_subscriptionalert. Renaming a topic would lose touch with the values stored under
// the old name.
QString NameOf(Topic topic) { return topic == Topic::alert ? "alert" : "offer"; }
QString SubscriptionKey(Topic topic) { return "notification_subscription" + NameOf(topic); }
QString WishKey(Topic topic) { return "Key_notification_choice_by_player" + NameOf(topic); }
// Holds what was asked for, until the service has confirmed it.
QString UnconfirmedKey(Topic topic) { return "notification_unconfirmed" + NameOf(topic); }

// A server may echo what it was sent.
QString Without(const QStringList& secrets, QString text) {
  for (const QString& secret : secrets) {
    // Qt finds an empty search text at every position, so an empty key would scatter asterisks
    // through the whole message.
    if (!secret.isEmpty()) text.replace(secret, "***");
  }
  return text;
}

}  // namespace

void FCMManager::OnStarted() {
  const auto takeRemoteData = [this] {
    if (const auto& data = RemoteConfigHelper::Values().NotificationDataRemote)
      SetNotificationData(*data);
  };
  // Listening covers data that arrives later; the direct call below covers data that was there
  // before this component started.
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, takeRemoteData);
  takeRemoteData();
}

void FCMManager::InitFCM() {
  PushService* service = Link<PushService>::Get();
  // The flag is set only if a service exists, so a call without one can be repeated later. It must
  // be set before the loop, because Request does nothing while it is false.
  if (!service || std::exchange(_initialized, true)) return;
  service->Start(*this, std::bind_front(&FCMManager::TokenReceived, this));

  const Preferences::Transaction together;
  const bool firstStart = !Preferences::GetFlag(kKeyWishesApplied);
  for (const Topic topic : kTopics) {
    SetNotificationStatus(topic, Preferences::GetFlag(SubscriptionKey(topic), true));
    if (firstStart) {
      Request(topic, IsNotificationOnByPlayer(topic));
    } else if (Preferences::HasKey(UnconfirmedKey(topic))) {
      // Suppose a request to leave the offer topic failed: notification_unconfirmedoffer still
      // holds false, so this start sends false again. A topic without such a note needs no
      // request.
      Request(topic, Preferences::GetFlag(UnconfirmedKey(topic)));
    }
  }
  // Set even though the answers may still be outstanding, because each request has left its own
  // note to be repeated from.
  Preferences::SetFlag(kKeyWishesApplied, true);
}

bool FCMManager::IsNotificationOnByPlayer(Topic topic) {
  return Preferences::GetFlag(WishKey(topic), true);
}

void FCMManager::EnableNotification(bool on, Topic topic) {
  // Closing the settings panel calls this even if the switch was not moved, and then no request
  // should go out.
  if (on == IsNotificationOnByPlayer(topic)) return;
  const Preferences::Transaction together;
  Preferences::SetFlag(WishKey(topic), on);
  // A request that waits to be repeated must not undo the new wish.
  if (Preferences::HasKey(UnconfirmedKey(topic))) Preferences::SetFlag(UnconfirmedKey(topic), on);
  Request(topic, on);
}

void FCMManager::UnSubscribeToAll() {
  for (const Topic topic : kTopics) UnSubscribeToTopic(topic);
}

void FCMManager::Request(Topic topic, bool subscribe) {
  PushService* service = Link<PushService>::Get();
  if (!service || !_initialized) return;
  ++_requestsUnderWay;
  // Written before the request is sent, so that a run which ends before the answer comes also
  // leaves something to repeat.
  Preferences::SetFlag(UnconfirmedKey(topic), subscribe);

  service->SetSubscribed(*this, NameOf(topic), subscribe, [this, topic, subscribe](bool succeeded) {
    // Counted down on failure too, or NotificationChangeInProgress would stay true.
    --_requestsUnderWay;
    if (!succeeded) {
      PrintLog::Warning("The request for the topic " + NameOf(topic) +
                        " failed; the next start repeats it");
      return;
    }
    const Preferences::Transaction together;
    Preferences::SetFlag(SubscriptionKey(topic), subscribe);
    // The note may have changed while the request was under way. If true was sent and the player
    // has since chosen false, the answer to true must leave the note for false in place.
    if (Preferences::GetFlag(UnconfirmedKey(topic)) == subscribe)
      Preferences::DeleteKey(UnconfirmedKey(topic));
    SetNotificationStatus(topic, subscribe);
    OnNotificationStatusChanged.Raise(subscribe);
  });
}

void FCMManager::TokenReceived(const QString& token) {
  if (token.isEmpty()) {
    PrintLog::Error("$$$ Token obtained from server is empty ");
    return;
  }
  // Compare before the new token is stored. The flag starts as false in each run, so even an
  // unchanged token is sent once per run, while a changed one is sent again.
  if (token != Preferences::GetString(kKeyToken)) _communicatedWithNotificationServerOnce = false;
  Preferences::SetString(kKeyToken, token);
  RegisterToServer(token);
}

void FCMManager::RegisterToServer(const QString& token) {
  if (_communicatedWithNotificationServerOnce) {
    PrintLog::Log("$$$ already Communicated to the server for push notification");
    return;
  }
  const QString url = _notificationData.prefix_server + _notificationData.suffix_server;
  if (url.isEmpty()) {
    PrintLog::Log("$$$Url not found so aborting");
    return;
  }

  const HttpRequest request{.url = url,
                            .headers = {{"api-key", _notificationData.api_key}},
                            .form = HttpFields{{"deviceToken", token},
                                               {"userIdentifier", Device::UniqueId()},
                                               {"ipAddress", "0.0.0.0"}},
                            .timeoutSeconds = kRegistrationSeconds};
  // Copied now, because SetNotificationData can replace the key before the answer arrives, and the
  // log must mask the one that was sent.
  const QStringList secrets{token, _notificationData.api_key};
  Http::Send(*this, request, [this, secrets](const HttpResponse& response) {
    if (response.Succeeded()) {
      PrintLog::Log(Without(secrets, QString::fromUtf8(response.body).trimmed()));
      // Set on success alone, so after a failure the next token received leads to another attempt.
      _communicatedWithNotificationServerOnce = true;
    } else {
      PrintLog::Log("$$$ Failed to register to server for push notification: " +
                    Without(secrets, response.error));
    }
  });
}

}  // namespace hearts
