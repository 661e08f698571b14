/*
 * Starts the main menu and decides what it shows unasked. OnStarted connects the buttons and
 * events, settles the welcome and the owed level rewards, then enters a chain: the compensation,
 * or a level-up, or else the rating prompt and a reward pop-up. The steps of the chain are joined
 * by ActionLevelUpComplete and ActionRatePanelDisplayed, so the listeners must be in place before
 * the chain begins. What has been shown is remembered partly in the preferences and partly in a
 * flag for the run.
 */
#include "app/main_menu/main_scene_ui_manager.h"

#include "ads/buttons/rewarded_ad_button.h"
#include "ads/push/fcm_manager.h"
#include "ads/rating/game_rating_manager.h"
#include "app/main_menu/orvek_offline_plugins_helper.h"
#include "economy/level_up/owed_level_rewards.h"
#include "economy/profile/profile.h"
#include "economy/rewards/rewards_data_handler.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/state/orvek_constants.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "rewards/achievements/achievements.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/messages/message_panels_handler.h"
#include "ui/panels/panels_handler_event.h"

namespace hearts {
namespace {

// Kept for the run and not in the manager, so that it still holds when the menu scene is left and
// loaded again.
bool& RewardPopupShownForSession() {
  struct State {
    bool shown = false;
  };
  return PerRun<State>().shown;
}

}  // namespace

void MainSceneUiManager::OnStarted() {
  ReportsLog::AnalyticsLog("GO_TO_HOME");
  OrvekConstants::CurrentScene() = OrvekConstants::SceneNames::MAIN_SCENE;
  if (auto* audio = MainAudioManager::GetInstance()) audio->TryPlayMusic();

  _profilePanelBtn.OnClick.Listen(*this, [this] { ShowProfilePanel(); });
  _settingPanelBtn.OnClick.Listen(*this, [this] { ShowSettingPanel(); });
  BtnDailyRewards.OnClick.Listen(*this, [this] { ShowDailyRewardPanel(); });
  BtnSpinWheel.OnClick.Listen(*this, [this] { ShowSpinWheelPanel(); });
  FreeRewardOpenButton.OnClick.Listen(*this, [this] { ShowPanelFreeRewards(); });
  RewardedAdButton::OnFreeRewardsRequested().Listen(*this, [this] { ShowPanelFreeRewards(); });
  AchievementOpenButton.OnClick.Listen(*this, [this] { ShowAchievementsPanel(); });
  PanelDailyRewards.OnClosed.Listen(*this, [this] { fitter.RearrangeTheMiddleItems(); });
  ActionLevelUpComplete.Listen(*this, [this] { ShowRatePanelAutomatically(); });
  // Finishing the level-up panel raises the same event as having no level-up at all, so the rating
  // prompt follows in both cases.
  PanelLevelUp.OnLevelUpComplete.Listen(*this, [this] { ActionLevelUpComplete.Raise(); });
  PanelRate.OnClosed.Listen(WhileEnabled(), [this] { ActionRatePanelDisplayed.Raise(); });
  PanelsHandlerEvent::OnRequestExitPanelOpen().Listen(*this, [this] { ShowExitPanel(); });

  if (auto* plugins = OrvekOfflinePluginsHelper::GetInstance()) plugins->GiveFirstTimeLogin();
  // After the welcome, which sets the wallet first.
  OwedLevelRewards::CreditAll();
  // Needs the listeners above: with no level-up due, it raises ActionLevelUpComplete before it
  // returns.
  DisplayLevelUpIfPossible();
  InitializeFCM();
}

// The compensation comes first because it sets LastLevel, with which the next test compares the
// player's level. Only the last branch goes on to the reward pop-up; after a level-up panel, this
// code continues with the rating prompt alone.
void MainSceneUiManager::DisplayLevelUpIfPossible() {
  if (!OrvekConstants::LevelUpRewardsCompensated()) {
    GiveLevelUpRewardsCompensation();
  } else if (Profile::GetPlayerTotalStats(EPlayerStats::level) > OrvekConstants::LastLevel()) {
    PrintLog::Log("Display Level Up");
    PanelLevelUp.SetActive(true);
  } else {
    ActionLevelUpComplete.Raise();
    PopUpForRewardCollection();
  }
}

// Settles all levels reached so far in one sum, then marks the matter as done. A player below
// level 2 sees no panel but is marked too, so the question does not arise again at the next start.
void MainSceneUiManager::GiveLevelUpRewardsCompensation() {
  const Preferences::Transaction together;
  const std::int64_t level = Profile::GetPlayerTotalStats(EPlayerStats::level);
  if (level >= 2) {
    // Without this, the next start would find the level above LastLevel and offer the same levels
    // in the level-up panel.
    OrvekConstants::SetLastLevel(level);
    const auto [coins, gems] =
        RewardsDataHandler::GetInstance()->GetRewardsData().GetLevelUpRewardsUpToLevel(level);
    PanelCompensationReward.SetValues(level, coins, gems);
    PanelCompensationReward.Open();
  }
  OrvekConstants::SetLevelUpRewardsCompensated(true);
}

// Raises ActionRatePanelDisplayed on either path: here if no rating is due, otherwise when
// PanelRate closes.
void MainSceneUiManager::ShowRatePanelAutomatically() {
  if (!GameRatingManager::Instance().ShouldAskForRating()) {
    ActionRatePanelDisplayed.Raise();
    return;
  }
  PanelRate.Open();
  ReportsLog::AnalyticsLog(AnalyticsData::RATE_PANEL_SHOWN);
}

void MainSceneUiManager::InitializeFCM() {
  // Push messages wait until the player has started a game, so on a new install this does nothing.
  if (Profile::GetPlayerStats(EPlayerStats::games_started) <= 0) return;
  if (auto* push = FCMManager::GetInstance()) push->InitFCM();
}

// Walks the remote list until one panel opens. With cycle_priority it resumes after the position
// stored last, and it does not wrap within one call. For example, with 4 entries and 1 stored, it
// tries positions 2 and 3; if 3 was stored, it starts again from 0.
void MainSceneUiManager::PopUpForRewardCollection() {
  const std::optional<RewardPopupData> data = RemoteConfigHelper::Values().RewardPopUpPriority;
  if (!data || RewardPopupShownForSession()) return;
  // Set before it is known whether a reward waits, so with per_session a fruitless search also
  // uses up the run's turn.
  RewardPopupShownForSession() = data->per_session;

  const QString& key = OrvekConstants::Key::KEY_LAST_POP_UP_VALUE;
  const int count = static_cast<int>(data->priority_array.size());
  const int last = Preferences::GetInt(key, -1);
  const bool resumes = data->cycle_priority && last >= 0 && last < count - 1;
  for (int position = resumes ? last + 1 : 0; position < count; ++position) {
    // Stored before the test, so that positions without a reward are passed over next time too.
    Preferences::SetInt(key, position);
    if (ShowIfRewardWaits(static_cast<RewardPopup>(data->priority_array[position]))) return;
  }
}

bool MainSceneUiManager::ShowIfRewardWaits(RewardPopup kind) {
  switch (kind) {
    case RewardPopup::dailyReward:
      // Missed items alone do not open the panel, although RearrangeTheMiddleItems does count
      // them.
      if (!DailyRewards::IsDailyRewardAvailable(/*includeMissedItems=*/false)) return false;
      ShowDailyRewardPanel();
      return true;
    case RewardPopup::freeSpin:
      if (!PanelSpinWheel.HasFreeSpin()) return false;
      ShowSpinWheelPanel();
      return true;
    case RewardPopup::achievement:
      if (!Achievements::HasClaimable()) return false;
      ShowAchievementsPanel();
      return true;
    case RewardPopup::freeReward:
      if (!RewardNotificationDotController::HasFreeReward()) return false;
      ShowPanelFreeRewards();
      return true;
  }
  // Reached when the remote list holds a number that matches no kind; the caller then tries the
  // next entry.
  return false;
}

void MainSceneUiManager::ShowTutorialForRewardCollection() {
  if (!OrvekConstants::CanShowTutorialForRewardCollection()) return;
  // Makes PopUpForRewardCollection return early for the rest of the run.
  RewardPopupShownForSession() = true;
  InformativePanelMessage tutorial;
  tutorial.title = Tr("Your reward");
  tutorial.message = Tr("A red dot on a button means that a reward is waiting there.");
  tutorial.image = "Images/icons/gift";
  tutorial.DontShowNeutralBtn = false;
  // The permission to show the tutorial is withdrawn only by this button. If the app ends before
  // it is pressed, the tutorial can come again.
  tutorial.neutralAction = [] { OrvekConstants::SetCanShowTutorialForRewardCollection(false); };
  ShowMessage(tutorial);
}

void MainSceneUiManager::ShowExitPanel() {
  ConfirmativePanelMessage question;
  question.title = Tr("Exit Hearts");
  question.message = Tr("Your coins and progress are saved. <br> Do you want to exit Hearts?");
  question.canCloseWithOverlayPanel = true;
  // Everything is stored as it happens, so leaving needs nothing more than closing the window.
  question.positiveAction = &Device::Quit;
  ShowMessage(question);
}

void MainSceneUiManager::ShowProfilePanel() { _profilePanel.Open(); }

void MainSceneUiManager::ShowSettingPanel() { _settingPanel.Open(); }

void MainSceneUiManager::ShowAvatarPanel() { _avatarPanel.Open(); }

void MainSceneUiManager::ShowOSPanel() { _OSPanel.Open(); }

void MainSceneUiManager::ShowAboutUsPanel() { _aboutpanel.Open(); }

void MainSceneUiManager::ShowLanguagePanel() { _languagePanel.Open(); }

void MainSceneUiManager::ShowDailyRewardPanel() { PanelDailyRewards.Open(); }

void MainSceneUiManager::ShowSpinWheelPanel() { PanelSpinWheel.Open(); }

void MainSceneUiManager::ShowPanelFreeRewards() { freeRewards.PanelFreeRewards.Open(); }

}  // namespace hearts
