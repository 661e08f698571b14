/*
 * Starts the meta-game modules that the configuration asks for. On creation the component offers
 * itself as the ModuleStarter, and on start it calls OrvekOfflinePlugins::Init. Images and Profile
 * start whatever the configuration says; the other modules depend on its switches.
 */
#include "app/startup/orvek_plugins_manager.h"

#include "economy/avatars/avatars.h"
#include "economy/inventory/inventory.h"
#include "economy/profile/profile.h"
#include "economy/rewards/rewards_data_handler.h"
#include "economy/wallet/currency.h"
#include "foundation/content/addressable_orvek.h"
#include "foundation/images/images.h"
#include "platform/core/link.h"
#include "rewards/achievements/achievements.h"
#include "rewards/daily/daily_rewards.h"

namespace hearts {

void OrvekPluginsManager::StartModules(const OrvekPluginOfflineConfig& config) {
  Images::Init(/*triggerEventsOnInit=*/true);
  Profile::Init();
  if (config.Currency) Currency::Init();
  if (config.Avatars) {
    Avatars::Init(/*triggerUpdateAvatar=*/true);
    // A start straight into a saved game never passes the menu, which would do this.
    if (const AvatarData* avatar = Avatars::GetSelectedAvatar()) {
      // Profile has to be started by now, since it receives the avatar. With none selected, it is
      // left as it is.
      Profile::SetAvatar(avatar->id, avatar->avatarSprite);
    }
  }
  if (config.Achivement) Achievements::Init();
  if (config.Inventory) Inventory::Init(/*triggerUpdateEvents=*/true);
  if (config.Addressable) AddressableOrvek::Init();
  if (config.DailyReward.Enable) DailyRewards::Init(/*triggerActions=*/true);
}

void OrvekPluginsManager::OnCreated() {
  // Both connections are made on creation, so they stand before OnStarted calls Init.
  Link<ModuleStarter>::Connect(*this, *this);
  RewardsDataHandler::OnDailyRewardsReceived().Listen(*this,
                                                      DailyRewards::SetDailyRewardsWithStreak);
}

}  // namespace hearts
