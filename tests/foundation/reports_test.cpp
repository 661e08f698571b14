/*
 * Follows reports from ReportsLog through the analytics controllers into a file of JSON lines, and
 * checks the acceptance gate and the log's own output. Nothing reaches the file until the privacy
 * policy is accepted. Acceptance is stored, so a later Start in the same test reports without
 * asking again.
 */
#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/analytics_controller.h"
#include "foundation/reports/firebase_controller.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/core/link.h"
#include "platform/services/analytics_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;

class Reports : public RunTest {
 protected:
  void Start() {
    Restart();
    PrintLog::StopLog();
    Link<AnalyticsService>::Install<AnalyticsFile>();
    Add<AnalyticsController>();
    Add<FirebaseController>();
    Wait(0.1);
  }

  void Accept() {
    PrivacyPolicy::AcceptPrivacyPolicy();
    Wait(0.1);
  }

  // A file that does not exist yet reads as empty, so tests can look before anything is written.
  static QByteArray File() { return Run::Current().Folder().Read("analytics.jsonl").value_or(""); }
  static QStringList Lines() { return QString(File()).split('\n', Qt::SkipEmptyParts); }
};

TEST_F(Reports, AreDroppedUntilThePolicyIsAcceptedAndThenNormalised) {
  Start();
  ReportsLog::AnalyticsLog("too early");
  EXPECT_TRUE(Lines().isEmpty());

  Accept();
  ReportsLog::AnalyticsLog("game started " + QString(40, 'x'));
  ReportsLog::AnalyticsLog("CITY_ENTERED", "Bet", 500);
  ReportsLog::CrashExceptionLog("oops");
  EXPECT_THAT(
      Lines().mid(1),
      ElementsAre(
          R"({"event":"GAMESTARTED)" + QString(29, 'X') + R"("})",
          R"({"event":"city_entered","parameter":"bet","value":"500"})",
          R"({"event":"crash_exception","parameter":"message","value":"Our-handled Our handled exception: oops"})"));
}

TEST_F(Reports, AnInstallationGetsItsUserIdOnce) {
  Start();
  Accept();
  Start();
  EXPECT_TRUE(FirebaseController::IsFirebaseInitialized());
  // The second start finds the policy already accepted, and must not report the id again.
  EXPECT_EQ(File().count("2025_3_3_ID"), 1);
}

TEST_F(Reports, AFullFileKeepsItsNewestWholeLines) {
  Start();
  Accept();
  // The loop writes about a million characters. The last event must survive, and every remaining
  // line must parse, so old text is dropped only at line ends.
  for (int i = 0; i < 100; ++i)
    ReportsLog::AnalyticsLog(QString::number(i), "p", QString(10'000, 'x'));
  EXPECT_LE(File().size(), AnalyticsFile::kMaxBytes);
  EXPECT_TRUE(Lines().last().startsWith(R"({"event":"99")"));
  for (const QString& line : Lines()) EXPECT_TRUE(Json::ParseValue(line));
}

TEST_F(Reports, OnlyAnAcceptedRecordOfThisVersionOpensTheGate) {
  // An accepted record under another key must not count. Empty, damaged and refused records keep
  // the gate closed too.
  Preferences::SetString("PrivacyPolicyAccepted1", R"({"isAccepted":true})");
  for (const auto& [record, accepted] : {std::pair{"", false},
                                         {"{", false},
                                         {R"({"isAccepted":false})", false},
                                         {R"({"isAccepted":true})", true}}) {
    Preferences::SetString("PrivacyPolicyAccepted20241125", record);
    EXPECT_EQ(PrivacyPolicy::IsPrivacyPolicyAccepted(), accepted) << record;
  }
}

TEST_F(Reports, TheLogTintsItsLevelsAndIsSilentWhenOff) {
  QStringList lines;
  PrintLog::OnLogMessage().Listen(owner, [&](const QString& line) { lines << line; });
  PrintLog::Log(5);
  PrintLog::Error("x");
  PrintLog::Warning(std::optional<QString>());
  PrintLog::StopLog();
  PrintLog::Error("unheard");
  // Plain messages carry no tint, errors are red, and an empty optional is written as "null". The
  // error after StopLog never reaches the listener.
  EXPECT_THAT(lines, ElementsAre("5", "<Color=Red>x</Color>", "null"));
}

}  // namespace

}  // namespace hearts
