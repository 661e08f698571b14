/*
 * Keeps the privacy button in step with the consent service: the requirement it reports decides
 * whether the button is shown and whether it reacts. Enabling the component hooks up the tap and
 * refreshes the button. A tap and the two public calls share one path, which opens the form and
 * refreshes the button again once the form reports back. No status is stored here; the service is
 * asked anew at each refresh, and a missing service counts as NotRequired.
 */
#include "ads/consent/google_admob_privacy_panel_handler.h"

#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/services/consent_service.h"
#include "ui/localization/localization_manager.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

QString NameOf(PrivacyOptionsRequirement status) {
  if (status == PrivacyOptionsRequirement::Required) return "Required";
  return status == PrivacyOptionsRequirement::NotRequired ? "NotRequired" : "Unknown";
}

void InformOfFailure() {
  InformativePanelMessage notice;
  notice.title = Tr("Privacy Setting");
  notice.message = Tr("Failed to get ad privacy setting");
  notice.neutralButtonText = "OK";
  notice.canCloseWithOverlayPanel = true;
  ShowMessage(notice);
}

}  // namespace

void GoogleAdmobPrivacyPanelHandler::OnEnabled() {
  _privacyButton.OnClick.Listen(WhileEnabled(), [this] { ShowForm(/*askedByPlayer=*/true); });
  RefreshButtonStatus();
}

void GoogleAdmobPrivacyPanelHandler::ShowForm(bool askedByPlayer) {
  ConsentService* service = Link<ConsentService>::Get();
  if (!service) return;
  service->ShowPrivacyOptionsForm(
      *this, [this, askedByPlayer](const std::optional<QString>& error) {
        if (error) {
          PrintLog::Error("Error showing privacy options form with error: " + *error);
          if (askedByPlayer) InformOfFailure();
        }
        // Runs after a failure too, so the button follows the requirement as it stands once the
        // form is done.
        RefreshButtonStatus();
      });
}

void GoogleAdmobPrivacyPanelHandler::RefreshButtonStatus() {
  const ConsentService* service = Link<ConsentService>::Get();
  const auto status =
      service ? service->PrivacyOptionsStatus() : PrivacyOptionsRequirement::NotRequired;
  PrintLog::Warning(" ConsentInformation.PrivacyOptionsRequirementStatus: " + NameOf(status));
  // Required gives a visible, working button and NotRequired hides it. Unknown falls between the
  // two: visible, but not interactable.
  _privacyButton.SetInteractable(status == PrivacyOptionsRequirement::Required);
  _privacyButton.SetActive(status != PrivacyOptionsRequirement::NotRequired);
}

}  // namespace hearts
