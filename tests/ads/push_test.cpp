/*
 * Runs the notification manager against a push service that can be told to fail, and against a
 * loopback server that receives device tokens. Launch restarts the run and puts the service and
 * the remote record in place before it adds the manager. A test then calls InitFCM and lets
 * virtual time pass, because answers come in later frames. What was applied earlier is carried
 * over a relaunch, so several tests launch again and count the requests that are still made.
 */
#include "ads/push/toggle_notification.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/services/device.h"
#include "platform/services/local_push.h"
#include "platform/storage/preferences.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Topic = NotificationType_Enum;
using testing::ElementsAre;

class UnreliablePush : public LocalPush {
 public:
  void Start(Owner& owner, TokenCallback received) override {
    // Kept so that a test can hand the manager a token at a moment of its choosing.
    report = received;
    LocalPush::Start(owner, received);
  }
  void SetSubscribed(Owner& owner, const QString& topic, bool on, Callback finished) override {
    // Counted before the outcome is chosen, so a failed request counts too.
    ++requests;
    if (failing) {
      // The refusal comes a frame later, not from inside the call. The callback is captured by
      // value because this call has returned by then.
      owner.CallNextFrame([finished] { finished(false); });
    } else {
      LocalPush::SetSubscribed(owner, topic, on, finished);
    }
  }

  TokenCallback report;
  bool failing = false;
  int requests = 0;
};

class PushTest : public RunTest {
 protected:
  void Launch(const NotificationData& record = {}) {
    Restart();
    // A relaunch gets a new service, so `requests` starts at zero again and `failing` at false.
    service = &Link<PushService>::Install<UnreliablePush>();
    Add<RemoteConfigHelper>(std::vector<RemoteData>{{"notification_data", Json::Text(record)}});
    Frame();
    // After the announcement, which it has therefore missed.
    push = &Add<FCMManager>();
    Frame();
  }

  UnreliablePush* service = nullptr;
  FCMManager* push = nullptr;
};

TEST_F(PushTest, ASwitchTakesEffectWhenItsPanelClosesAndTheFirstStartAppliesIt) {
  Launch();
  auto& offers = Add<ToggleNotification>(Topic::offer);
  offers.Click();
  EXPECT_TRUE(FCMManager::IsNotificationOnByPlayer(Topic::offer));
  offers.SetActive(false);
  // Closing the panel before InitFCM sends nothing; the choice is held until the start below.
  EXPECT_EQ(service->requests, 0);

  push->InitFCM();
  EXPECT_TRUE(push->NotificationChangeInProgress());
  Wait(1);
  EXPECT_FALSE(push->NotificationChangeInProgress());
  EXPECT_THAT(LocalPush::Topics(), ElementsAre("alert"));

  Launch();
  push->InitFCM();
  // The first launch recorded what it applied, so an unchanged choice costs no request.
  EXPECT_EQ(service->requests, 0);
  EXPECT_TRUE(push->IsNotificationOn(Topic::alert));
  EXPECT_FALSE(push->IsNotificationOn(Topic::offer));
}

TEST_F(PushTest, AFailedRequestIsNotRecordedAsDoneAndIsRepeatedAtTheNextStart) {
  Launch();
  push->InitFCM();
  Wait(1);
  service->failing = true;
  push->EnableNotification(false, Topic::alert);
  Wait(1);
  EXPECT_TRUE(push->IsNotificationOn(Topic::alert));

  // The first relaunch repeats the refused change, one request; the second finds it recorded and
  // makes none.
  for (const int requests : {1, 0}) {
    Launch();
    push->InitFCM();
    Wait(1);
    EXPECT_EQ(service->requests, requests);
    EXPECT_THAT(LocalPush::Topics(), ElementsAre("offer"));
  }
}

TEST_F(PushTest, EachTokenIsPostedOnceAndNeitherItNorTheKeyIsLogged) {
  LoopbackServer server;
  // The reply repeats both the coming token and the key, so logging it unmasked would reveal them.
  server.Serve("/push/register", {.body = "welcome second-token, by sesame"});
  Launch({server.Url("/push"), "/register", "sesame"});
  push->InitFCM();
  Wait(1);
  const QString token = Preferences::GetString("firebase_token_message");
  // This token was already posted after InitFCM, so reporting it again must leave the server with
  // one request.
  service->report(token);
  Wait(1);

  ASSERT_EQ(server.requests.size(), 1U);
  EXPECT_EQ(server.requests[0].method, "POST");
  EXPECT_EQ(server.requests[0].headers["api-key"], "sesame");
  EXPECT_EQ(QString(server.requests[0].body), "deviceToken=" + token + "&userIdentifier=" +
                                                  Device::UniqueId() + "&ipAddress=0.0.0.0");

  // Listening starts after the first post, so the list holds just the reply to the second token.
  QStringList log;
  PrintLog::StartLog();
  Handle logging =
      PrintLog::OnLogMessage().Listen(owner, [&log](const QString& line) { log << line; });
  service->report("second-token");
  Wait(1);
  logging.Stop();
  EXPECT_EQ(server.requests.size(), 2U);
  EXPECT_THAT(log, ElementsAre("welcome ***, by ***"));
}

TEST_F(PushTest, AFailedRegistrationIsLoggedAndNotRetried) {
  const struct {
    LoopbackServer::Answer answer;
    QString key;
    std::size_t requests;
  } cases[] = {{{.status = 500}, "key", 1},
               {{.manner = LoopbackServer::Answer::Manner::hang}, "key", 1},
               {{}, "key\r\nInjected: yes", 0}};
  for (const auto& [answer, key, requests] : cases) {
    LoopbackServer server;
    server.Serve("/register", answer);
    Launch({server.Url("/register"), "", key});
    QStringList log;
    PrintLog::StartLog();
    Handle logging =
        PrintLog::OnLogMessage().Listen(owner, [&log](const QString& line) { log << line; });
    push->InitFCM();
    Wait(6);
    EXPECT_EQ(log.filter("Failed to register").size(), 1);
    Wait(60);
    logging.Stop();
    EXPECT_EQ(server.requests.size(), requests);
  }
}

}  // namespace
}  // namespace hearts
