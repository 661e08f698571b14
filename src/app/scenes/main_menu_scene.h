// The main menu. Its components start in the order in which they stand here.
#pragma once

#include "app/main_menu/main_scene_ui_manager.h"
#include "app/main_menu/orvek_offline_plugins_helper.h"
#include "app/transition/scene_changer.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/rewards/rewards_data_handler.h"
#include "platform/scene/stage.h"
#include "table/cities/game_entry_city_handler.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/haptic_feedback_controller.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

class MainMenuScene : public Scene {
  Q_OBJECT

 public:
  static QUrl ViewFile() { return QUrl("qrc:/Hearts/App/MainMenuScene.qml"); }
  MainMenuScene() : Scene(ViewFile()) {
    menu.ActionRatePanelDisplayed.Listen(cities, [this] { cities.UnlockCitiesInTurn(); });
    plugins.OnFirstCoinCollected.Listen(cities, [this](int) { cities.SnapToTheItem(); });
  }

  HEARTS_PART(SceneOverlays, overlays)
  HEARTS_PART(RewardCollectingScript, rewardCollector)
  HEARTS_PART(DailyRewardsHandOver, dailyRewardsHandOver)
  HEARTS_PART(ResumeScene, resume)

  HEARTS_PART(MainAudioManager, audio)
  HEARTS_PART(HapticFeedbackController, haptics)

  HEARTS_PART(OrvekOfflinePluginsHelper, plugins)
  HEARTS_PART(GameEntryCityHandler, cities)
  HEARTS_PART(MainSceneUiManager, menu)
  // After the menu, so that its prompt opens in front of the menu's pop-ups.
  HEARTS_PART(GameUpdateHelper, updatePrompt, plugins)
};

}  // namespace hearts
