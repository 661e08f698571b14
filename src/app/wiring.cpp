/*
 * Fills four `Link` slots with their implementations, and has each watched reward advertisement
 * counted in the player's statistics without the ads code knowing of them.
 */
#include "app/wiring.h"

#include "ads/manager/ads_controller.h"
#include "hearts/statistics/user_data_manager.h"
#include "platform/core/link.h"
#include "platform/services/analytics_file.h"
#include "platform/services/built_in_content.h"
#include "platform/services/http_remote_config.h"
#include "platform/services/local_push.h"

namespace hearts {

void InstallServices() {
  Link<AnalyticsService>::Install<AnalyticsFile>();
  // Needs a current run, whose configuration supplies the address.
  Link<RemoteConfigService>::Install<HttpRemoteConfig>(Run::Current().Config().remoteConfigUrl);
  Link<ContentService>::Install<BuiltInContent>();
  Link<PushService>::Install<LocalPush>();
}

void ConnectFolders() {
  AdsController::OnRewardAdWatched().Listen(Run::Current().Scenes().Persistent(),
                                            UserDataManager::IncrementAdWatched);
}

}  // namespace hearts
