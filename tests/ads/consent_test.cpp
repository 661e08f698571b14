/*
 * Follows consent from the request to its completion, through the form, the privacy button and the
 * EEA check. Restarting within a test shows what was remembered, and a loopback server plays the
 * good, unclear, failing and hanging answers of the check.
 */
#include "ads/ads_fixture.h"
#include "ads/consent/google_admob_privacy_panel_handler.h"
#include "platform/storage/preferences.h"
#include "support/loopback_server.h"

namespace hearts {
namespace {

using Consent = AdsTest;

TEST_F(Consent, AnUnansweredFormCostsSevenSecondsAndALateAnswerIsKept) {
  int completed = 0;
  const auto request = [&] {
    Start();
    // The listener has to be in place before the request. `completed` lives outside the lambda and
    // adds up over both runs.
    GoogleAdmobConsentHandler::OnConsentCompleted().Listen(owner, [&] { ++completed; });
    services->ConsentHandler.RequestConsent(false);
  };
  request();
  Wait(6.9);
  EXPECT_EQ(completed, 0);
  Wait(0.2);
  EXPECT_EQ(completed, 1);
  // The wait has already ended, so this answer completes nothing more, yet the next run finishes
  // within 0.1 seconds without showing the form.
  services->Consent.ConsentPanel.ConsentDecline.Click();
  Wait(0.1);
  EXPECT_EQ(completed, 1);

  request();
  Wait(0.1);
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(services->Consent.ConsentPanel.IsActive());
}

TEST_F(Consent, ThePrivacyButtonReopensTheFormOnceTheServiceHasAnswered) {
  Start();
  EXPECT_FALSE(Add<GoogleAdmobPrivacyPanelHandler>()._privacyButton.Interactable());

  ConsentForm& form = services->Consent.ConsentPanel;
  services->ConsentHandler.RequestConsent(false);
  Wait(0.1);
  form.ConsentAccept.Click();
  // The handler is added anew after the answer, and this time its button works.
  Add<GoogleAdmobPrivacyPanelHandler>()._privacyButton.Click();
  EXPECT_TRUE(form.IsActive());
  EXPECT_EQ(form.CurrentChoice(), "Personalised ads are on.");
}

TEST_F(Consent, OnlyAClearAnswerOfTheEeaCheckIsStoredOrAllowsPersonalisedRequests) {
  const QByteArray outside = R"({"is_request_in_eea_or_unknown": false})";
  const struct {
    LoopbackServer::Answer answer;
    int stored;
  } cases[] = {
      {{outside}, 0},
      {{R"({"is_request_in_eea_or_unknown":true})"}, 1},
      {{"{}"}, -1},
      {{outside, 500}, -1},
      {{outside, 200, LoopbackServer::Answer::Manner::hang}, -1},
  };
  for (const auto& each : cases) {
    LoopbackServer server;
    server.Serve("/eea", each.answer);
    options.configuration.eeaCheckUrl = server.Url("/eea");
    // Without this, the value stored by one case would still be there for the next.
    Reinstall();
    StartLoaded();
    Wait(5);
    // -1 is the default passed here, so it stands for nothing stored.
    EXPECT_EQ(Preferences::GetInt("eu_key", -1), each.stored);
    // `npa` is left out only for a stored 0; an unclear answer is treated like a 1.
    EXPECT_EQ(script->requests.back().request.extras.contains("npa"), each.stored != 0);
    Start();
    // An unclear answer is asked for again on the next start, which makes two requests; a stored
    // one is not.
    EXPECT_EQ(server.requests.size(), each.stored < 0 ? 2U : 1U);
  }
}

}  // namespace
}  // namespace hearts
