/*
 * Brings the consent step to an end by whichever comes first: an answer from the service, a
 * dismissed form or the time-out. All of these paths meet in Consented, which tells the waiting
 * listeners and then forgets them.
 */
#include "ads/consent/google_admob_consent_handler.h"

#include "ads/manager/ads_controller.h"
#include "foundation/reports/print_log.h"
#include "foundation/timers/task_time_out.h"
#include "platform/core/link.h"
#include "platform/services/consent_service.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyConsent = "consent";
constexpr auto kConsentTimeOut = "wait_consent_google";
constexpr double kLongestWaitSeconds = 7;

void Consented() {
  PrintLog::Log("Consented CMP");
  // Once consent has ended, the time-out must not end it again. Clearing the listeners below means
  // a form dismissed after the time-out does not restart what they began.
  TaskTimeOut::Cancel(kConsentTimeOut);
  GoogleAdmobConsentHandler::OnConsentCompleted().Raise();
  GoogleAdmobConsentHandler::OnConsentCompleted().Clear();
}

void FormDismissed(const std::optional<QString>& error) {
  // Start-up goes on even when the form reports an error, but the flag is stored only without one.
  Consented();
  if (error) {
    PrintLog::Error(*error);
    return;
  }
  Preferences::SetFlag(kKeyConsent, true);
  PrintLog::Log("Consent form is consented");
}

}  // namespace

Event<>& GoogleAdmobConsentHandler::OnConsentCompleted() {
  struct Completed : Event<> {};
  return PerRun<Completed>();
}

void GoogleAdmobConsentHandler::RequestConsent(bool isUnderAge) {
  const AdsController* ads = AdsController::GetInstance();
  const bool testMode = ads && ads->IsTestMode();
  // In test mode the service's data is reset until a form has been completed, and this must come
  // before the update that reads it.
  if (testMode && !Preferences::GetFlag(kKeyConsent)) ResetConsentData();

  // Set before the service is asked, so that with no service linked the time-out still completes
  // the step.
  TaskTimeOut::NewTimeOut(*this, kConsentTimeOut, kLongestWaitSeconds, {}, Consented);
  if (ConsentService* service = Link<ConsentService>::Get()) {
    service->Update(*this, {.underAge = isUnderAge, .debugGeographyEea = testMode},
                    std::bind_front(&GoogleAdmobConsentHandler::OnConsentInfoUpdated, this));
  }
}

void GoogleAdmobConsentHandler::OnConsentInfoUpdated(const std::optional<QString>& error) {
  ConsentService& service = *Link<ConsentService>::Get();
  if (error) {
    PrintLog::Error(*error);
    Consented();
  } else if (service.CanRequestAds()) {
    PrintLog::Log("consent already gathered so not required");
    Consented();
  } else {
    service.ShowFormIfRequired(*this, FormDismissed);
  }
}

void GoogleAdmobConsentHandler::ResetConsentData() {
  if (ConsentService* service = Link<ConsentService>::Get()) service->Reset();
}

// Consented will not be called by the time-out once this component is gone.
void GoogleAdmobConsentHandler::OnDestroyed() { TaskTimeOut::Cancel(kConsentTimeOut); }

}  // namespace hearts
