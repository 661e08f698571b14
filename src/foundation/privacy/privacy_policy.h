// Whether the player has accepted the privacy policy of this version. Nothing is reported or
// fetched before that.
#pragma once

#include <QString>

#include "platform/core/event.h"

namespace hearts {

struct PrivacyPolicy {
  // An empty version stands for this build's, which then also becomes `PrivacyPolicyVersion`.
  static bool IsPrivacyPolicyAccepted(const QString& version = {});
  static void AcceptPrivacyPolicy(bool justUpdateAcceptValue = false);
  // Calls `start` now if the policy is accepted, and at each acceptance from now on.
  static void WhenAccepted(Owner& owner, const Action& start);

  // The version that an acceptance is stored under.
  static QString& PrivacyPolicyVersion();
  static Event<>& OnPrivacyPolicyAccepted();
};

}  // namespace hearts
