// Push notifications: keeps the device subscribed to the topics that the player wants, and
// registers its token with the game's notification server once in a run.
#pragma once

#include <map>

#include "foundation/remote_config/records/ad_records.h"
#include "platform/scene/singleton.h"

namespace hearts {

enum class NotificationType_Enum { alert, offer };

class FCMManager : public Component, public Singleton<FCMManager> {
  Q_OBJECT

 public:
  using Topic = NotificationType_Enum;

  // Starts the service, once. Its very first start applies the player's wishes; a later one only
  // repeats the requests that did not succeed.
  void InitFCM();

  // The player's wish, which is kept even while the service has not started.
  static bool IsNotificationOnByPlayer(Topic topic);
  void EnableNotification(bool on, Topic topic);

  // The subscription itself. Nothing is requested before the start.
  bool IsNotificationOn(Topic topic) const { return _subscribed.at(topic); }
  void SetNotificationStatus(Topic topic, bool on) { _subscribed[topic] = on; }
  void SubscribeToTopic(Topic topic) { Request(topic, true); }
  void UnSubscribeToTopic(Topic topic) { Request(topic, false); }
  void UnSubscribeToAll();
  bool NotificationChangeInProgress() const { return _requestsUnderWay > 0; }

  const NotificationData& GetNotificationData() const { return _notificationData; }
  void SetNotificationData(const NotificationData& data) { _notificationData = data; }

  // A subscription has begun (true) or ended.
  Event<bool> OnNotificationStatusChanged;

 protected:
  void OnStarted() override;

 private:
  void Request(Topic topic, bool subscribe);
  void TokenReceived(const QString& token);
  void RegisterToServer(const QString& token);

  std::map<Topic, bool> _subscribed{{Topic::alert, false}, {Topic::offer, false}};
  NotificationData _notificationData;
  int _requestsUnderWay = 0;
  bool _initialized = false;
  bool _communicatedWithNotificationServerOnce = false;
};

}  // namespace hearts
