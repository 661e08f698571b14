// The consent step of start-up: asks the consent service, which shows its form if it needs to.
// Start-up goes on after 7 s at the latest, even with the form still open.
#pragma once

#include <optional>

#include "platform/scene/singleton.h"

namespace hearts {

class GoogleAdmobConsentHandler : public Component, public Singleton<GoogleAdmobConsentHandler> {
  Q_OBJECT

 public:
  // Each listener hears it once.
  static Event<>& OnConsentCompleted();

  void RequestConsent(bool isUnderAge);
  static void ResetConsentData();

 protected:
  void OnDestroyed() override;

 private:
  void OnConsentInfoUpdated(const std::optional<QString>& error);
};

}  // namespace hearts
