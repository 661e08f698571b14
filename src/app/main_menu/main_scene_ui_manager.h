// Drives the main menu: opens its panels, and runs the chain of pop-ups with which it starts.
#pragma once

#include "ads/rating/rate_game_script.h"
#include "app/main_menu/card_designs/card_designs.h"
#include "app/main_menu/manage_the_items_on_screen.h"
#include "app/main_menu/profile/profile_panel_script.h"
#include "app/main_menu/settings/info_panel_script.h"
#include "app/main_menu/settings/main_scene_setting_script.h"
#include "economy/level_up/level_up_ui_handler.h"
#include "economy/level_up/update_compensation_reward_handler.h"
#include "economy/profile/profile_views.h"
#include "economy/wallet/currency_ui.h"
#include "platform/scene/elements.h"
#include "platform/scene/singleton.h"
#include "rewards/achievements/achievement_screens.h"
#include "rewards/daily/daily_reward_indicator.h"
#include "rewards/daily/daily_reward_list_view_controller.h"
#include "rewards/free_rewards/free_reward_screens.h"
#include "rewards/shop/shop_helper.h"
#include "rewards/shop/shop_open_and_ready_informer_button.h"
#include "rewards/spin_wheel/spin_wheel_indicator.h"

namespace hearts {

class MainSceneUiManager : public Component, public Singleton<MainSceneUiManager> {
  Q_OBJECT

 public:
  HEARTS_PART(ManageTheItemsOnScreen, fitter)
  HEARTS_PART(PlayerCard, player)
  HEARTS_PART(CurrencyUI, CoinCounter, ECurrency::coin, /*openShopOnClick=*/true)
  HEARTS_PART(CurrencyUI, GemCounter, ECurrency::gem, /*openShopOnClick=*/true)

  HEARTS_PART(Button, _profilePanelBtn)
  HEARTS_PART(Button, _settingPanelBtn)
  HEARTS_HIDDEN_PART(ProfilePanelScript, _profilePanel)
  HEARTS_HIDDEN_PART(AvatarPanel, _avatarPanel)
  HEARTS_HIDDEN_PART(MainSceneSettingScript, _settingPanel)
  HEARTS_HIDDEN_PART(LanguagePanel, _languagePanel)
  HEARTS_HIDDEN_PART(InfoPanelScript, _aboutpanel)
  HEARTS_HIDDEN_PART(PanelWithDotWeen, _OSPanel, PanelOptions{.CanCloseWithOverlayPanel = true})
  HEARTS_PART(CardDesigns, cardDesigns)
  HEARTS_HIDDEN_PART(LevelUpUIHandler, PanelLevelUp)
  HEARTS_HIDDEN_PART(UpdateCompensationRewardHandler, PanelCompensationReward)

  HEARTS_PART(Button, BtnDailyRewards)
  HEARTS_HIDDEN_PART(DailyRewardsPanel, PanelDailyRewards)
  HEARTS_PART(DailyRewardIndicator, dailyDot)
  HEARTS_PART(Button, BtnSpinWheel)
  HEARTS_HIDDEN_PART(SpinManager, PanelSpinWheel)
  HEARTS_PART(SpinWheelIndicator, spinDot, PanelSpinWheel)

  HEARTS_PART(ShopOpenAndReadyInformerButton, shopButton)
  HEARTS_PART(ShopHelper, shop)
  HEARTS_PART(Button, FreeRewardOpenButton)
  HEARTS_PART(FreeRewardScreens, freeRewards)

  HEARTS_PART(Button, AchievementOpenButton)
  HEARTS_PART(AchievementScreens, achievements)

  HEARTS_HIDDEN_PART(RateGameScript, PanelRate)

  // No level-up is left to collect.
  Event<> ActionLevelUpComplete;
  // After that: the rating prompt has been answered, or was not due.
  Event<> ActionRatePanelDisplayed;

  // Shows the compensation, or a level-up, or else the rating prompt and a reward pop-up.
  void DisplayLevelUpIfPossible();
  void ShowRatePanelAutomatically();
  // Opens the first panel, in the remote order, at which a reward waits.
  void PopUpForRewardCollection();
  // Once for each install; it takes the place of this run's reward pop-ups.
  void ShowTutorialForRewardCollection();
  void InitializeFCM();
  // Asks whether to leave the app; the back key does, while no panel is open.
  void ShowExitPanel();

  void ShowProfilePanel();
  void ShowSettingPanel();
  void ShowAvatarPanel();
  void ShowOSPanel();
  void ShowAboutUsPanel();
  void ShowLanguagePanel();
  void ShowDailyRewardPanel();
  void ShowSpinWheelPanel();
  void ShowPanelFreeRewards();
  void ShowAchievementsPanel() { achievements.PanelAchievement.Open(); }
  void ShowCompletedAchievementsPanel() { achievements.PanelCompletedAchievements.Open(); }

 protected:
  void OnStarted() override;

 private:
  enum class RewardPopup { dailyReward = 1, freeSpin, achievement, freeReward };

  void GiveLevelUpRewardsCompensation();
  bool ShowIfRewardWaits(RewardPopup kind);
};

}  // namespace hearts
