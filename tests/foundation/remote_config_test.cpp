/*
 * Runs the remote configuration against a local HTTP server, from packaged defaults through the
 * fetch to the values the game reads. Each start parses the packaged or stored texts, and a
 * successful fetch after the privacy policy is accepted causes a second parse. The fixture counts
 * these parses, which lets a test tell a fetch that was applied from one that was ignored. Stored
 * texts and the acceptance survive a restart, and several tests depend on that.
 */
#include "foundation/privacy/privacy_policy.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/services/http_remote_config.h"
#include "platform/storage/preferences.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Answer = LoopbackServer::Answer;

class RemoteConfig : public RunTest {
 protected:
  // Begins a fresh run with the given defaults. The listener is attached before the helper is
  // added, so the first parse is counted and parses stands at 1 afterwards.
  void Start(const std::vector<RemoteData>& entries = RemoteConfigController::PackagedEntries()) {
    Restart();
    parses = 0;
    Link<RemoteConfigService>::Install<HttpRemoteConfig>(server.Url("/config"));
    RemoteConfigHelper::ActionConfigDataUpdated().Listen(owner, [this] { ++parses; });
    holder = &Add<RemoteConfigHelper>(entries);
    Frame();
  }

  // The document is served before the policy is accepted, because acceptance is what sets off the
  // first fetch. The short wait lets the answer arrive and be parsed.
  void AcceptAndFetch(const QByteArray& document) {
    server.Serve("/config", {document});
    PrivacyPolicy::AcceptPrivacyPolicy();
    Wait(0.2);
  }

  static const RemoteValues& Values() { return RemoteConfigHelper::Values(); }

  LoopbackServer server;
  RemoteConfigHelper* holder = nullptr;
  int parses = 0;
};

TEST_F(RemoteConfig, EveryKeyHasAPackagedDefaultThatParses) {
  Start();
  EXPECT_EQ(holder->RemoteDatas.size(), 43U);
  // The loop walks a copy of the shared values. The type of each value picks the check: an
  // optional record must be present exactly when its default text is not empty, and a number must
  // be above zero.
  RemoteValues(Values()).ForEach([&]<class T>(const char* key, const T& value) {
    const auto text = holder->FetchValue(key);
    ASSERT_TRUE(text) << key;
    if constexpr (requires { value.has_value(); }) {
      EXPECT_EQ(value.has_value(), !text->isEmpty()) << key;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
      EXPECT_GT(value, 0) << key;
    }
  });
}

TEST_F(RemoteConfig, IsFetchedOnlyAfterAcceptanceAndHoldsAfterARestartWithTheServerGone) {
  Start();
  // A whole second without a request shows that nothing is fetched before acceptance. The single
  // parse is that of the defaults.
  Wait(1);
  EXPECT_TRUE(server.requests.empty());
  EXPECT_EQ(parses, 1);

  // Values are stored in a normal form: " +007" becomes "7" and "FALSE" becomes "False". A record
  // may come as a nested object, and a key without a packaged entry is not stored.
  AcceptAndFetch(R"({"thrown_card_view_total_count": " +007", "can_load_interstitial_ad": "FALSE",
                     "int_ad_rule_for_next_round": {"interval": 5}, "unknown": 1})");
  EXPECT_EQ(parses, 2);
  EXPECT_EQ(Preferences::GetString("REMOTE_CACHEthrown_card_view_total_count"), "7");
  EXPECT_EQ(Preferences::GetString("REMOTE_CACHEcan_load_interstitial_ad"), "False");
  EXPECT_FALSE(Preferences::HasKey("REMOTE_CACHEunknown"));

  // With the server stopped, the values checked below can come only from what the earlier run
  // stored.
  server.Stop();
  Start();
  EXPECT_EQ(Values().ThrownCardViewTotalCount, 7);
  EXPECT_FALSE(Values().CanLoadInterstitialAd);
  EXPECT_EQ(Values().IntAdRuleForNextRound->interval, 5);
  EXPECT_NE(Values().IntAdRuleForGameStart->interval, 5);
}

TEST_F(RemoteConfig, AServerThatFailsChangesNothing) {
  Start();
  // The stored 7 serves as a marker: each failing answer that carries a value offers 8, so reading
  // 7 shows that the bad answer was not used and the stored value was not lost.
  AcceptAndFetch(R"({"default_reward_coins": 7})");
  const QByteArray other = R"({"default_reward_coins": 8})";
  for (const Answer& answer :
       {Answer{other, 500}, Answer{other, 200, Answer::Manner::hang},
        Answer{other, 200, Answer::Manner::cutOff}, Answer{"<html>"}, Answer{"[8]"}}) {
    server.Serve("/config", answer);
    // Clearing the list makes a request seen later proof that this start asked the server. No new
    // acceptance is needed, as the earlier one is remembered.
    server.requests.clear();
    Start();
    Wait(15);
    EXPECT_FALSE(server.requests.empty());
    EXPECT_EQ(parses, 1);
    EXPECT_EQ(Values().DefaultRewardCoins, 7);
  }
}

TEST_F(RemoteConfig, AMalformedValueCostsNoDefaultNowOrAfterARestart) {
  const std::vector<RemoteData> entries = {{"default_reward_coins", "10"},
                                           {"level_reward_multiplier", "2"},
                                           {"can_load_interstitial_ad", "True"},
                                           {"shop_ad_reward", R"({"amount":5})"},
                                           {"spin_wheel_data", "[]"}};
  // Checked twice, once right after the bad fetch and once after a restart, because a bad text
  // that was stored could still displace a default later.
  const auto expectDefaults = [] {
    EXPECT_EQ(Values().DefaultRewardCoins, 10);
    EXPECT_EQ(Values().LevelRewardMultiplier, 2);
    EXPECT_TRUE(Values().CanLoadInterstitialAd);
    EXPECT_EQ(Values().ShopAdReward.value_or(RewardData()).amount, 5);
  };
  Start(entries);
  // Each value fails in its own way: a fraction for a whole number, "nan" for a multiplier, a
  // number for a switch, and cut-off JSON for the last two. The second parse confirms that the
  // document itself was accepted.
  AcceptAndFetch(R"({"default_reward_coins": 1.5, "level_reward_multiplier": "nan",
                     "can_load_interstitial_ad": 0, "shop_ad_reward": "{", "spin_wheel_data": "{"})");
  ASSERT_EQ(parses, 2);
  expectDefaults();

  server.Stop();
  Start(entries);
  expectDefaults();
  EXPECT_EQ(Values().SpinWheelDataJson, "[]");
}

TEST_F(RemoteConfig, ADecimalPointIsAPointOnAGermanDevice) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German));
  Start({{"level_reward_multiplier", "1.5"}});
  // The default locale is shared by the whole process, so it is put back once Start has parsed the
  // text. German writes a decimal comma, yet "1.5" must still read as 1.5.
  QLocale::setDefault(before);
  EXPECT_EQ(Values().LevelRewardMultiplier, 1.5);
}

TEST_F(RemoteConfig, ALazyEntryTakesItsTextAtTheNextStart) {
  const std::vector<RemoteData> entries = {{"default_reward_coins", "10", /*lazyLoad=*/true}};
  Start(entries);
  AcceptAndFetch(R"({"default_reward_coins": 20})");
  // The fetched 20 is kept for later, while the running game stays at 10 until the next start.
  EXPECT_EQ(Values().DefaultRewardCoins, 10);
  Start(entries);
  EXPECT_EQ(Values().DefaultRewardCoins, 20);
}

TEST_F(RemoteConfig, AnEmptyTextWithdrawsOnlyTheShopsAdvertisementReward) {
  Start();
  // Both records get an empty text, but only the advertisement reward takes it as "no reward"; the
  // free reward keeps its packaged value.
  AcceptAndFetch(R"({"shop_ad_reward": "", "shop_free_reward": ""})");
  EXPECT_FALSE(Values().ShopAdReward);
  EXPECT_TRUE(Values().ShopFreeReward);
}

TEST_F(RemoteConfig, HandsTheRatingConditionsOverBeforeItAnnouncesTheParse) {
  Start();
  std::vector<std::pair<int, int>> sessionsAtParse;
  RemoteConfigHelper::OnRateConditionsParsed().Listen(owner, [&](const auto& conditions) {
    sessionsAtParse.emplace_back(conditions.minSession, parses);
  });
  AcceptAndFetch(R"({"game_rating_conditions": {"minSession": 4}})");
  AcceptAndFetch(R"({"game_rating_conditions": "{"})");
  // The pair (4, 1) means the conditions arrived while parses was still 1, before the update was
  // announced. The broken second text adds no entry.
  EXPECT_THAT(sessionsAtParse, testing::ElementsAre(std::pair(4, 1)));
}

TEST_F(RemoteConfig, NeverLogsTheNotificationKey) {
  Start();
  QString log;
  PrintLog::OnLogMessage().Listen(owner, [&](const QString& line) { log += line; });
  AcceptAndFetch(R"({"notification_data": {"prefix_server": "here", "api_key": "s3cret"}})");
  // This text breaks off inside the key, so a log line that quoted the faulty input would reveal
  // it. The key from the first document stays in force.
  AcceptAndFetch(R"({"notification_data": "{\"api_key\": \"s3cret"})");
  EXPECT_EQ(Values().NotificationDataRemote->api_key, "s3cret");
  EXPECT_TRUE(log.contains("here"));
  EXPECT_FALSE(log.contains("s3cret"));
}

}  // namespace

}  // namespace hearts
