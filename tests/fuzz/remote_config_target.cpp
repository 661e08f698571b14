// A fetched configuration document: split into its texts and parsed into the typed values, then
// handed to the readers that take whole records from it.
#include "ads/bundles/interstitial_reward_manager.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "platform/services/http_remote_config.h"
#include "rewards/daily/daily_rewards.h"
#include "support/test_run.h"

HEARTS_FUZZ_TARGET(remote_config) {
  using namespace hearts;
  const auto texts = HttpRemoteConfig::ParseDocument(fuzz::TextOf(input));
  if (!texts) return;
  TestRun run;
  PrintLog::StopLog();
  std::vector<RemoteData> entries = RemoteConfigController::PackagedEntries();
  for (RemoteData& entry : entries) entry.value = texts->value(entry.key, entry.value);
  run.Add<RemoteConfigHelper>(entries);
  run.Frame();

  const RemoteValues& values = RemoteConfigHelper::Values();
  if (values.DailyRewardsDataRemote) {
    DailyRewards::SetDailyRewardsWithStreak(*values.DailyRewardsDataRemote);
    DailyRewards::IsDailyRewardAvailable(/*includeMissedItems=*/true);
  }
  for (const bool appOpen : {false, true}) {
    InterstitialRewardManager& bundles =
        appOpen ? InterstitialRewardManager::GetRewardManagerAppOpen()
                : InterstitialRewardManager::GetRewardManagerInterstitial();
    bundles.GetNextRewardBundle();
  }
  run.Wait(1);
}
