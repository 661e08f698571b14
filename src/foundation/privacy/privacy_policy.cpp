/*
 * Keeps one stored record of acceptance per policy version and tells listeners when a new one is
 * made. The current version lives in per-run state and starts as "0". A check without a version
 * sets it to the build's number, and `AcceptPrivacyPolicy` files its record under whatever it then
 * holds, so that check has to come first.
 */
#include "foundation/privacy/privacy_policy.h"

#include "foundation/files/local_data.h"
#include "foundation/state/orvek_constants.h"
#include "foundation/text/date_and_time_helper.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

struct PrivacyPolicyData {
  QString acceptedOn;
  bool isAccepted = false;
  QString version;

  HEARTS_RECORD(acceptedOn, isAccepted, version)
};

struct PrivacyState {
  QString version = "0";
  Event<> onAccepted;
};

// Version "3" is stored under "PrivacyPolicyAccepted3", so accepting it says nothing about version
// "4".
QString KeyOf(const QString& version) { return "PrivacyPolicyAccepted" + version; }

}  // namespace

bool PrivacyPolicy::IsPrivacyPolicyAccepted(const QString& version) {
  if (version.isEmpty()) PrivacyPolicyVersion() = QString::number(Config::currentversion);
  const QString key = KeyOf(version.isEmpty() ? PrivacyPolicyVersion() : version);
  return LocalData::GetObject<PrivacyPolicyData>(key).isAccepted;
}

void PrivacyPolicy::AcceptPrivacyPolicy(bool justUpdateAcceptValue) {
  const PrivacyPolicyData record{.acceptedOn = DateAndTimeHelper::ToText(Time::LocalNow()),
                                 .isAccepted = true,
                                 .version = PrivacyPolicyVersion()};
  LocalData::SaveObject(KeyOf(record.version), record);
  // When only the value is updated, actions waiting in `WhenAccepted` are not started.
  if (!justUpdateAcceptValue) OnPrivacyPolicyAccepted().Raise();
}

void PrivacyPolicy::WhenAccepted(Owner& owner, const Action& start) {
  OnPrivacyPolicyAccepted().Listen(owner, start);
  // This check also sets `PrivacyPolicyVersion`, so a later acceptance is stored under the key
  // read here.
  if (IsPrivacyPolicyAccepted()) start();
}

QString& PrivacyPolicy::PrivacyPolicyVersion() { return PerRun<PrivacyState>().version; }

Event<>& PrivacyPolicy::OnPrivacyPolicyAccepted() { return PerRun<PrivacyState>().onAccepted; }

}  // namespace hearts
