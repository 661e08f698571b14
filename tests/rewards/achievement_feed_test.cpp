/*
 * Follows achievements from a list on a local server into the store, and from there to the reports
 * and the pop-up. Launch restarts the run, adds the data handler and the configuration that holds
 * the list's address, and loads the store. A test then accepts the privacy policy and announces
 * the configuration, which brings the download, or raises a statistic directly.
 */
#include "achievement_samples.h"
#include "economy/wallet/currency.h"
#include "foundation/privacy/privacy_policy.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/reports_log.h"
#include "rewards/achievements/achievement_data_handler.h"
#include "rewards/achievements/notification_displayer.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;

class AchievementFeedTest : public RunTest {
 protected:
  // Every launch adds a new handler, so use the one from the latest call.
  AchievementDataHandler& Launch() {
    Restart();
    auto& feed = Add<AchievementDataHandler>();
    Add<RemoteConfigHelper>(std::vector<RemoteData>{{"achievements", server.Url("/list")}});
    LoadAchievements(*this);
    return feed;
  }

  void AnnounceConfiguration() {
    RemoteConfigHelper::ActionConfigDataUpdated().Raise();
    // Gives the request and its answer time to arrive.
    Wait(0.1);
  }

  LoopbackServer server;
  const QByteArray list =
      Json::Text(std::vector{SampleAchievement("fifth", "games_won", 5)}).toUtf8();
};

TEST_F(AchievementFeedTest, TheListIsFetchedOnceAfterAcceptanceAndProgressSurvivesIt) {
  server.Serve("/list", {list});
  // These 3 wins are counted before the list is known and before the policy is accepted, so
  // nothing may be requested yet.
  Launch().IncreaseStatsValue(EPlayerStats::games_won, 3);
  EXPECT_TRUE(server.requests.empty());

  PrivacyPolicy::AcceptPrivacyPolicy();
  AnnounceConfiguration();
  AnnounceConfiguration();
  EXPECT_EQ(server.requests.size(), 1U);
  ASSERT_TRUE(AchievementNamed("fifth"));
  // A new entry takes over what its counter has already reached instead of starting at 0.
  EXPECT_EQ(AchievementNamed("fifth")->unlockCondition->valueObtained, 3);

  // 3 wins kept across the restart and 2 more reach the target of 5.
  Launch().IncreaseStatsValue(EPlayerStats::games_won, 2);
  EXPECT_TRUE(AchievementNamed("fifth")->IsClaimable());
}

TEST_F(AchievementFeedTest, NoBadAnswerBlocksTheNextDownload) {
  Launch();
  PrivacyPolicy::AcceptPrivacyPolicy();
  Wait(0.1);
  QStringList failures;
  ReportsLog::OnCrashException().Listen(owner, [&](const QString& text) { failures.append(text); });

  // An empty answer and one that is not JSON come first. The entry must be missing before each
  // round, so only the last answer can have brought it, and the three together leave one report.
  for (const QByteArray& body : {QByteArray(), QByteArray("<html>"), list}) {
    EXPECT_FALSE(AchievementNamed("fifth"));
    server.Serve("/list", {body});
    AnnounceConfiguration();
  }
  EXPECT_TRUE(AchievementNamed("fifth"));
  EXPECT_EQ(failures.size(), 1);
}

TEST_F(AchievementFeedTest, EachUnlockIsReportedAndPopsUpInTurn) {
  auto& feed = Launch();
  auto& popUp = Add<NotificationDisplayer>().AchievementNotification;
  Frame();
  QStringList reports;
  std::vector<bool> showing;
  ReportsLog::OnAnalyticsEventWithValue().Listen(
      owner, [&](const auto&... texts) { reports.append(QStringList{texts...}.join(' ')); });
  NotificationDisplayer::OnNotificationIsShowing().Listen(owner,
                                                          [&](bool on) { showing.push_back(on); });

  feed.IncreaseStatsValue(EPlayerStats::games_won, 5);
  // A jump to 5 wins passes two tiers, and each is reported with its own target.
  EXPECT_THAT(reports, ElementsAre("ach_unlk _games_won_ 1", "ach_unlk _games_won_ 5"));
  Wait(2.2);
  EXPECT_EQ(popUp.NotificationTxt.Text(), "Win your first game");
  Wait(0.1);
  EXPECT_EQ(popUp.NotificationTxt.Text(), "Win 5 games");
  // The second message follows the first without a gap, so listeners hear a single true until both
  // are over, at the latest 4.6 seconds after the unlock.
  EXPECT_THAT(showing, ElementsAre(true));
  Wait(2.3);
  EXPECT_FALSE(popUp.IsActive());
  EXPECT_THAT(showing, ElementsAre(true, false));
}

TEST_F(AchievementFeedTest, ACurrencyIsReportedByItsBalance) {
  auto& feed = Launch();
  // The goal lies 50 above the opening balance, so a claim of 50 meets it only if the new balance
  // is reported and not the amount gained.
  const std::int64_t goal = Currency::GetCurrencyValue(ECurrency::coin) + 50;
  Achievements::AddNewAchievement(SampleAchievement("saver", "coin", goal));
  feed.ClaimReward({.Coins = 50});
  EXPECT_THAT(feed.GetAchievements(), ElementsAre("Earn saver"));
}

}  // namespace
}  // namespace hearts
