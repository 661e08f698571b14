// The state that travels between scenes, the names that several folders share, the count of app
// starts and the build's version.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/core/run.h"

namespace hearts {

enum class GameActionsEnum {
  none,
  login,
  game_start,
  game_exit,
  end_game,
  exit_app,
  new_game,
  continue_saved_game,
  app_open,
  next_round
};

QString NameOf(GameActionsEnum action);

class OrvekConstants {
 public:
  struct SceneNames {
    static inline const QString SPLASH_SCENE = "Splash_template";
    static inline const QString MAIN_SCENE = "Main_Menu_template";
    static inline const QString TRANSITION_SCENE = "Scene_Transition_template";
    static inline const QString GAME_SCENE = "Hearts";

    // Where the transition scene leads.
    static QString& SCENE_TO_LOAD() { return PerRun<State>().sceneToLoad; }
  };

  // Preference keys whose values belong to other folders.
  struct Key {
    static inline const QString KEY_GAME_SAVED_DATA = "key_game_saved_data";
    static inline const QString KEY_REWARD_ADS_VIEW_COUNT = "key_reward_ad_view_count";
    static inline const QString KEY_BACK_CARD_NUM = "CardBackNum";
    static inline const QString KEY_FRONT_CARD_NUM = "CardFrontNum";
    static inline const QString KEY_NOTIFICATION_SUB_STATUS = "notification_subscription";
    static inline const QString KEY_NOTFICATION_SUB_STATUS = KEY_NOTIFICATION_SUB_STATUS;
    static inline const QString KEY_NOT_FIRST_WITH_FCM = "KEY_NOT_FIRST_WITH_FCM";
    static inline const QString KEY_INTERSTITIAL_REWARDS = "interstitial_ad_rewards_set";
    static inline const QString KEY_APP_OPEN_AD_REWARDS = "app_open_ad_rewards_set";
    static inline const QString KEY_INTERSTITIAL_REWARD_BUNDLE_SET = "int_reward_bundle_set";
    static inline const QString KEY_APP_OPEN_REWARD_BUNDLE_SET = "app_open_reward_bundle_set";
    static inline const QString KEY_LAST_POP_UP_VALUE = "last_popup_value";
  };

  // For `Device::OpenPage`: the configured address, or else the name of the packaged page.
  struct Url {
    static QString PRIVACY_POLICY_URL();
    static QString TERMS_OF_USE_URL();
    static QString COMPANY_WEBSITE_LINK();
    static QString ABOUT_US_LINK();
    static QString FEEDBACK_URL();
  };

  // Identifiers of the image catalogue.
  struct Names {
    static inline const QString WelcomeSprite = "welcome";

    static QString GetCoinName(std::int64_t coinRequired);
  };

  static inline const QString KEY_GAME_SPEED = "game_speed";
  static inline const QString KEY_REWARD_COLLECTION_TUTORIAL_SHOWN =
      "reward_collection_turorial_shown";
  static inline const QString KEY_LASTVERSION_CHECK = "after_1.1.1";
  static inline const QString NO_INTERNET_MESSAGE = "No Internet Connection";

  static constexpr float DEFAULT_GAME_SPEED = 1.5F;
  static constexpr int RoundCompleteXpValue = 2;
  static constexpr int GameWinXpValue = 60;
  static constexpr int GameLossXpValue = 15;
  static constexpr int GameCompleteXpValue = 10;

  // The level-up baseline: where the player stood when the last game was entered or the last
  // level-up was handled. Within a run each only rises.
  static std::int64_t LastLevel();
  static void SetLastLevel(std::int64_t level);
  static std::int64_t LastXp();
  static void SetLastXp(std::int64_t xp);

  // Empty until it is set in this run.
  static QString StoredVersion() { return PerRun<State>().storedVersion; }
  static void SetStoredVersion(const QString& version);
  static bool LevelUpRewardsCompensated();
  static void SetLevelUpRewardsCompensated(bool compensated);
  // The time scale outside the card table.
  static float GameSpeed();
  static void SetGameSpeed(float speed);
  static bool CanShowTutorialForRewardCollection();
  static void SetCanShowTutorialForRewardCollection(bool canShow);

  // These last for the run. `CoinsPerPoint` is the stake of the current game.
  static int& CoinsPerPoint() { return PerRun<State>().coinsPerPoint; }
  static int& GemsPerGame() { return PerRun<State>().gemsPerGame; }
  static int& LastCityIndex() { return PerRun<State>().lastCityIndex; }
  static bool& ShowAdsOnTransition() { return PerRun<State>().showAdsOnTransition; }
  static GameActionsEnum& LastGameAction() { return PerRun<State>().lastGameAction; }
  static QString& AdNetworkToShowInTransition() { return PerRun<State>().transitionAdNetwork; }
  static bool& UpdateAsked() { return PerRun<State>().updateAsked; }
  static QString& CurrentScene() { return PerRun<State>().currentScene; }
  static QString& LastScene() { return PerRun<State>().lastScene; }
  static bool& CheckedNewGame() { return PerRun<State>().checkedNewGame; }
  static bool& IsTutorial() { return PerRun<State>().isTutorial; }

 private:
  struct State {
    // Below 0 until first read or written.
    std::int64_t lastLevel = -1;
    std::int64_t lastXp = -1;
    QString storedVersion;
    int coinsPerPoint = 0;
    int gemsPerGame = 0;
    int lastCityIndex = -1;
    bool showAdsOnTransition = false;
    GameActionsEnum lastGameAction = GameActionsEnum::none;
    QString transitionAdNetwork;
    bool updateAsked = false;
    QString currentScene;
    QString lastScene;
    QString sceneToLoad;
    bool checkedNewGame = false;
    bool isTutorial = false;
  };
};

struct Sessions {
  static inline const QString KeySessionCount = "session_count";

  // App starts including this one; 0 until this one has been counted.
  static int SessionCount();
  // Only ever raises it.
  static void SetSessionCount(int count);
  static void IncreaseSessionCount();
};

struct Config {
  // The build's number, which is also the version of the privacy policy.
  static constexpr int currentversion = 20241125;

  static QString AppApiVersion();
};

}  // namespace hearts
