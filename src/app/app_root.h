// The components that live for the whole run, in the order in which they start.
#pragma once

#include "ads/ad_services.h"
#include "ads/bundles/int_ad_reward_progress.h"
#include "ads/push/fcm_manager.h"
#include "app/pages/page_viewer.h"
#include "app/startup/orvek_plugins_manager.h"
#include "app/startup/storage_failure_notice.h"
#include "app/transition/scene_changer.h"
#include "economy/rewards/rewards_data_handler.h"
#include "foundation/content/addressable_downloader.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_controller.h"
#include "foundation/reports/firebase_controller.h"
#include "platform/scene/component.h"
#include "rewards/achievements/achievement_data_handler.h"
#include "rewards/achievements/notification_displayer.h"
#include "ui/effects/on_touch_particle.h"
#include "ui/localization/localization_manager.h"

namespace hearts {

// Gathers the components that must not end with a scene under one parent. App adds a single
// AppRoot to the stage's persistent object before it loads the splash scene, so these parts exist
// when the first scene comes up, and it passes the same object to the window's file as the
// property app. The class has no code of its own, so the order of its lines is what a change must
// respect: a part moved below remoteConfig would not yet be listening when the configuration is
// first parsed.
class AppRoot : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(OrvekPluginsManager, plugins)
  HEARTS_PART(AnalyticsController, analytics)
  HEARTS_PART(FirebaseController, analyticsStarter)
  HEARTS_PART(onTouchParticle, touchSparkle)
  HEARTS_PART(AddressableDownloader, contentDownloader)
  HEARTS_PART(LocalizationManager, localization)
  HEARTS_PART(SceneChanger, sceneChanger)
  HEARTS_PART(PageViewer, pageViewer)
  HEARTS_PART(StorageFailureNotice, storageFailureNotice)
  HEARTS_PART(RewardsDataHandler, rewardsData)
  HEARTS_PART(AchievementDataHandler, achievementFeed)
  HEARTS_PART(NotificationDisplayer, achievementNotifications)
  HEARTS_PART(AdServices, ads)
  HEARTS_PART(IntAdRewardProgress, rewardBundles)
  HEARTS_PART(FCMManager, push)
  // Last, so that all the others hear its first parse.
  HEARTS_PART(RemoteConfigHelper, remoteConfig)
};

}  // namespace hearts
