// Connects the achievement store to the game for the whole run: downloads the server's list once
// the player has accepted the privacy policy, and announces every unlocked achievement.
#pragma once

#include <QStringList>

#include "economy/profile/player_stats.h"
#include "economy/wallet/currency_names.h"
#include "platform/scene/component.h"
#include "platform/scene/singleton.h"
#include "rewards/achievements/achievement_data.h"

namespace hearts {

struct HttpResponse;

// What an achievement of the earlier format pays.
struct AchievementItem {
  int Coins = 0;
  int Xp = 0;
  int Gems = 0;
};

class AchievementDataHandler : public Component, public Singleton<AchievementDataHandler> {
  Q_OBJECT

 public:
  // Starts the download, unless it is under way, has succeeded or is not allowed yet.
  void RemoteConfigFetched();
  void TryFetchRemoteConfigAchData() { RemoteConfigFetched(); }

  void AchievementUnlocked(const QString& unlockIdentifier,
                           const AchievementEntries& achievementsToClaim);
  void EnqueueAchievementNotification(const QString& notificationMsg, bool achievement,
                                      std::int64_t coinValue, std::int64_t xpValue) const;
  // The goal texts of everything unlocked in this run.
  const QStringList& GetAchievements() const { return _listAchievementString; }

  // These three change a value and report its new total to the store.
  static void IncreaseStatsValue(EPlayerStats stats, std::int64_t value);
  static void IncrementCurrencyValue(ECurrency currency, std::int64_t value);
  static void ClaimReward(const AchievementItem& item);
  static void IncrementCoinValue(int value);

  Event<> ActionAchievementClaimed;
  // The message, whether it is an achievement, coins and experience.
  Event<QString, bool, std::int64_t, std::int64_t> OnAchievementEnqueued;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void DownloadTheAchievementData(const QString& url);
  void TakeServerList(const HttpResponse& response);

  QStringList _listAchievementString;
  bool _dataRetrieved = false;
  bool _canDownloadData = false;
  bool _downloadingAchievements = false;
};

}  // namespace hearts
