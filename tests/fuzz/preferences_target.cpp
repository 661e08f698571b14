// The records kept in the preferences: the privacy answer, the wallet's list, the two sets of
// advertisement bundles, a count-down's end time and the stored dates. The input is stored under
// each of their keys, as the game stores it, and read after a restart.
#include "ads/bundles/interstitial_reward_manager.h"
#include "economy/wallet/currency.h"
#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/print_log.h"
#include "foundation/state/orvek_constants.h"
#include "foundation/text/date_and_time_helper.h"
#include "foundation/timers/count_down_timer.h"
#include "fuzz/fuzz_harness.h"
#include "platform/storage/preferences.h"
#include "rewards/daily/daily_rewards.h"
#include "support/test_run.h"

namespace {

constexpr auto kTimer = "fuzz";

// Read as dates by the daily rewards, the spin wheel, the rating prompt, the free rewards, the
// advertisement limits and the count-downs.
const QStringList kDateKeys{
    "daily_reward_claim_date", "starting_date_for_daily_rewards", "spin_wheel_spin_free_date",
    "LastRatingAskDate",       "key_date_on_reset_card_flip",     "Key_last_disconnect_time",
    "last_time_reset_time",    QString("Key_timer_") + kTimer,
};

const QStringList kRecordKeys{
    QString("PrivacyPolicyAccepted%1").arg(hearts::Config::currentversion),
    "key_saved_currency_data",
    "int_reward_bundle_set",
    "app_open_reward_bundle_set",
};

}  // namespace

HEARTS_FUZZ_TARGET(preferences) {
  using namespace hearts;
  TestRun run;
  PrintLog::StopLog();
  const QString text = fuzz::TextOf(input);
  for (const QStringList* keys : {&kDateKeys, &kRecordKeys}) {
    for (const QString& key : *keys) Preferences::SetString(key, text);
  }
  run.Restart();

  PrivacyPolicy::IsPrivacyPolicyAccepted();
  Currency::Init();
  Currency::GetCurrencyValue(ECurrency::coin, /*valueToDisplay=*/true);
  for (const bool appOpen : {false, true}) {
    InterstitialRewardManager& bundles =
        appOpen ? InterstitialRewardManager::GetRewardManagerAppOpen()
                : InterstitialRewardManager::GetRewardManagerInterstitial();
    bundles.GetNextRewardBundle();
    bundles.UpdateRewardBundleSet();
  }
  for (const QString& key : kDateKeys) {
    DateAndTimeHelper::ToText(DateAndTimeHelper::ToDate(Preferences::GetString(key)));
    DateAndTimeHelper::ToInvariantText(
        DateAndTimeHelper::FromInvariantText(Preferences::GetString(key)));
  }
  DailyRewards::GetClaimingDate();
  DailyRewards::GetDailyRewardStartingDate();

  CountDownTimer& timer = run.Add<CountDownTimer>(kTimer, 60);
  timer.StartTimer(/*continueTimer=*/true);
  run.Wait(2);
}
