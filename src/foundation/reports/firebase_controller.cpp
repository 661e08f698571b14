/*
 * Brings up the analytics service step by step. `OnStarted` reads the new-user flag and draws a
 * number, acceptance of the policy calls `Initialize`, and the dependency check answers through a
 * callback. A good answer switches collection on, raises the flag that `AnalyticsController`
 * consults and then sets the user id. Without a linked service, or with a missing dependency, the
 * attempt ends before that flag is raised.
 */
#include "foundation/reports/firebase_controller.h"

#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

struct ServiceState {
  bool initialized = false;
};

}  // namespace

bool FirebaseController::IsFirebaseInitialized() { return PerRun<ServiceState>().initialized; }

void FirebaseController::Initialize() {
  auto* service = Link<AnalyticsService>::Get();
  if (!service) return;
  service->CheckDependencies(*this, [this, service](const std::optional<QString>& missing) {
    if (missing) {
      PrintLog::Error("The analytics service cannot start: " + *missing);
      return;
    }
    PrintLog::Log("The analytics service is ready.");
    service->SetCollectionEnabled(true);
    PerRun<ServiceState>().initialized = true;
    SetUserIdIfNew(*service);
  });
}

void FirebaseController::RefreshNewUserData() {
  // An absent key counts as a new user.
  _isNew = Preferences::GetFlag(KEY_FIREBASE_NEW_USER, /*fallback=*/true);
  _randomValue = Random::Decoration().Range(0, 999'999'999);
}

void FirebaseController::OnStarted() {
  RefreshNewUserData();
  PrivacyPolicy::WhenAccepted(*this, [this] { Initialize(); });
}

void FirebaseController::SetUserIdIfNew(AnalyticsService& service) {
  // Clearing the field keeps a second `Initialize` in this run from setting another id; the stored
  // flag does the same for later runs.
  if (!std::exchange(_isNew, false)) return;
  service.SetUserId(Time::LocalNow().date().toString("yyyy_M_d") + "_ID" +
                    QString::number(_randomValue));
  Preferences::SetFlag(KEY_FIREBASE_NEW_USER, false);
}

}  // namespace hearts
