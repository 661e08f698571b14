/*
 * One frame after each failed write or scene load it checks for a recorded failure, and outside
 * the main and game scenes it gives up until the next such event.
 */
#include "app/startup/storage_failure_notice.h"

#include "foundation/reports/reports_log.h"
#include "foundation/state/orvek_constants.h"
#include "platform/storage/data_folder.h"
#include "ui/messages/toast_message_controller.h"

namespace hearts {

void StorageFailureNotice::OnCreated() {
  // Not at once: a failure is reported from the middle of a write.
  const auto checkSoon = [this](const auto&...) { CallNextFrame([this] { TellIfDue(); }); };
  Run::Current().Folder().OnWriteFailed.Listen(*this, checkSoon);
  Run::Current().Scenes().OnSceneLoaded.Listen(*this, checkSoon);
}

void StorageFailureNotice::TellIfDue() {
  using SceneNames = OrvekConstants::SceneNames;
  const auto& failure = Run::Current().Folder().Failure();
  const QString& scene = Run::Current().Scenes().SceneName();
  if (!failure || (scene != SceneNames::MAIN_SCENE && scene != SceneNames::GAME_SCENE)) return;

  // Both listeners end here, before the report, so a later failure or scene load shows the player
  // no second toast from this component.
  StopAll();
  ReportsLog::CrashExceptionLog("Progress cannot be saved: " + *failure);
  ShowToast("Your progress cannot be saved on this device", ToastType::error);
}

}  // namespace hearts
