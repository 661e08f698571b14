// Starts the analytics service once the privacy policy is accepted, and gives a new installation
// its random user id.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

namespace hearts {

class AnalyticsService;

class FirebaseController : public Component, public Singleton<FirebaseController> {
  Q_OBJECT

 public:
  static inline const QString KEY_FIREBASE_NEW_USER = "firebase_new_user";

  // Once set, it stays set for the run.
  static bool IsFirebaseInitialized();

  void Initialize();
  void RefreshNewUserData();

 protected:
  void OnStarted() override;

 private:
  void SetUserIdIfNew(AnalyticsService& service);

  bool _isNew = false;
  int _randomValue = 0;
};

}  // namespace hearts
