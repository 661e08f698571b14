/*
 * Feeds the achievement store and passes on what it unlocks. A config update or an accepted
 * privacy policy leads to RemoteConfigFetched, which needs both a URL and consent before it starts
 * the download; TakeServerList then parses the answer and hands it to the store. In the other
 * direction, the store's completion event arrives in AchievementUnlocked, which logs each entry
 * and raises OnAchievementEnqueued for the interface. Three flags keep the download from running
 * twice.
 */
#include "rewards/achievements/achievement_data_handler.h"

#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/privacy/privacy_policy.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/timers/task_cancellation.h"
#include "platform/services/http.h"
#include "rewards/achievements/achievements.h"

namespace hearts {
namespace {

constexpr auto kDownloadToken = "achievement_data_downloading";

}  // namespace

void AchievementDataHandler::OnStarted() {
  Achievements::OnAchievementCompleted().Listen(
      *this, std::bind_front(&AchievementDataHandler::AchievementUnlocked, this));
  PrivacyPolicy::OnPrivacyPolicyAccepted().Listen(*this, [this] { TryFetchRemoteConfigAchData(); });
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, [this] { RemoteConfigFetched(); });
}

void AchievementDataHandler::OnDestroyed() {
  TaskCancellation::CancelTheToken(kDownloadToken);
  OnAchievementEnqueued.Clear();
}

void AchievementDataHandler::RemoteConfigFetched() {
  const QString url = RemoteConfigHelper::Values().AchievementsUrl;
  if (url.isEmpty()) {
    PrintLog::Error("Remote config data for achievement is not obtained.");
    return;
  }
  // The URL and the consent can come in either order, since both events end up here and whichever
  // comes second starts the download.
  if (_canDownloadData || PrivacyPolicy::IsPrivacyPolicyAccepted()) {
    DownloadTheAchievementData(url);
  }
}

void AchievementDataHandler::DownloadTheAchievementData(const QString& url) {
  _canDownloadData = true;
  // _dataRetrieved is set only after a list has been parsed, so a failed attempt leaves the way
  // open for the next call.
  if (_dataRetrieved || _downloadingAchievements) return;

  _downloadingAchievements = true;
  const auto token = TaskCancellation::New(kDownloadToken);
  Http::Send(*this, {.url = url}, [this, token](const HttpResponse& response) {
    // OnDestroyed cancels this token, and an answer that comes after that is dropped. The
    // downloading flag is cleared whatever the outcome, or one failed request would block all
    // later ones.
    if (!token.IsCancellationRequested()) TakeServerList(response);
    _downloadingAchievements = false;
    TaskCancellation::CancelTheToken(kDownloadToken);
  });
}

void AchievementDataHandler::TakeServerList(const HttpResponse& response) {
  if (!response.Succeeded() || response.body.isEmpty()) return;
  const QString text = QString::fromUtf8(response.body);
  PrintLog::Warning("resultData: achievement : " + text);

  auto entries = Json::Parse<std::vector<AchievementData>>(text);
  // Text that does not parse leaves the store untouched.
  if (!entries) {
    ReportsLog::CrashExceptionLog(
        "Failed to parse the achievement data remote file: it is not a list of achievements");
    return;
  }
  Achievements::AddNewAchievement(std::move(*entries));
  _dataRetrieved = true;
}

void AchievementDataHandler::AchievementUnlocked(const QString& unlockIdentifier,
                                                 const AchievementEntries& achievementsToClaim) {
  if (achievementsToClaim.empty()) {
    PrintLog::Error("Achievement list is empty so failed to claim it.");
    return;
  }
  for (const AchievementEntry& entry : achievementsToClaim) {
    PrintLog::Log("Achievement: " + entry->achievementName + " is unlocked");
    ReportsLog::AnalyticsLog(AnalyticsData::ACHIEVEMENT_UNLOCKED, "_" + unlockIdentifier + "_",
                             entry->Target());
    // An entry without an item is still announced and kept, with an empty text.
    const QString detail = entry->item ? entry->item->detail : QString();
    EnqueueAchievementNotification(detail, true, 0, 0);
    _listAchievementString.append(detail);
  }
}

void AchievementDataHandler::EnqueueAchievementNotification(const QString& notificationMsg,
                                                            bool achievement,
                                                            std::int64_t coinValue,
                                                            std::int64_t xpValue) const {
  OnAchievementEnqueued.Raise(notificationMsg, achievement, coinValue, xpValue);
}

void AchievementDataHandler::IncreaseStatsValue(EPlayerStats stats, std::int64_t value) {
  // The value is raised before the total is read, so the store compares the new total: with 9
  // wins, adding 1 reports 10 and can meet a goal of 10.
  Profile::IncreasePlayerStats(stats, value, EGameMode::classic);
  Achievements::CheckIfAchievementMet(NameOf(stats), Profile::GetPlayerTotalStats(stats));
}

void AchievementDataHandler::IncrementCurrencyValue(ECurrency currency, std::int64_t value) {
  Currency::IncreaseCurrency(currency, value);
  Achievements::CheckIfAchievementMet(NameOf(currency), Currency::GetCurrencyValue(currency, true));
}

void AchievementDataHandler::ClaimReward(const AchievementItem& item) {
  // Each payment reports its new total, so a claim can itself bring another coin, experience or
  // gem goal to its target.
  IncrementCurrencyValue(ECurrency::coin, item.Coins);
  IncreaseStatsValue(EPlayerStats::xp, item.Xp);
  IncrementCurrencyValue(ECurrency::gem, item.Gems);
}

void AchievementDataHandler::IncrementCoinValue(int value) {
  // Unlike IncrementCurrencyValue, this makes no report to the store.
  Currency::IncreaseCurrency(ECurrency::coin, value);
}

}  // namespace hearts
