/*
 * Maps an update requirement to one of three courses: go on at once, show a prompt that can be put
 * off, or show one that offers nothing but the update. OnStarted takes the requirement from the
 * source and supplies the action to follow.
 */
#include "ads/update/game_update_helper.h"

#include "ads/manager/ads_controller.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/services/device.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

void ReportChoice(const QString& event) {
  ReportsLog::AnalyticsLog(event, "current_app_version", Device::Get().appVersion);
}

QString Or(const QString& text, const QString& fallback) {
  return text.isEmpty() ? fallback : text;
}

}  // namespace

void GameUpdateHelper::OnStarted() {
  if (OrvekConstants::UpdateAsked()) return;
  const EUpdateType type = _source.GetUpdateRequirement();
  GiveUpdateActionOrContinueLogin(type, [type] {
    // The action also runs when no update is due, which must not be reported as a choice to wait.
    if (type != EUpdateType::lightUpgrade) return;
    PrintLog::Log("Light upgrade selected");
    ReportChoice("APP_UPDATE_LATER");
  });
}

void GameUpdateHelper::GiveUpdateActionOrContinueLogin(EUpdateType updateTypeRequired,
                                                       const Action& actionToDoAfterUpdateCheck) {
  // Set for every requirement, so even a check that found nothing due keeps OnStarted from asking
  // again.
  OrvekConstants::UpdateAsked() = true;
  if (updateTypeRequired == EUpdateType::noUpgrade) {
    actionToDoAfterUpdateCheck();
    return;
  }

  // Without remote data the record is default-made, and Or fills in each text that is empty.
  const UpdateData data = _source.GetUpdateData().value_or(UpdateData());
  UpdatePanelMessage prompt;
  prompt.image_url = "update";
  prompt.title = Tr(Or(data.title, "Update"));
  prompt.message = Tr(Or(data.updateMessage, "New version of the game is available."));
  prompt.positiveAction = UpdateApp;
  prompt.positiveButtonText = Or(data.updateButtonText, "Update Now");
  // A hard update gets no negative action, so the action to follow does not run from this prompt.
  if (updateTypeRequired == EUpdateType::hardUpgrade) {
    prompt.canCloseWithEscapeButton = false;
    prompt.useOnlyGivenButtonClicks = true;
  } else {
    prompt.negativeAction = actionToDoAfterUpdateCheck;
    prompt.negativeButtonText = Or(data.updateLaterButtonText, "Update Later");
  }
  ShowMessage(prompt);
}

void GameUpdateHelper::UpdateApp() {
  ReportChoice("APP_UPDATE_NOW");
  if (auto* ads = AdsController::GetInstance()) ads->RestrictAppOpenAdToShow();
  Device::Get().OpenStorePage();
}

}  // namespace hearts
