/*
 * Checks the way from launch to the main menu or the saved game: the privacy gate, the pages that
 * open over it, its language, and the notice about failed saving. The tests launch the app one or
 * more times on the same stored data, so a later launch shows what an earlier one left.
 */
#include "foundation/privacy/privacy_policy.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/state/orvek_constants.h"
#include "journeys/journey.h"
#include "platform/services/device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "support/loopback_server.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

using StartJourney = Journey;
using SceneNames = OrvekConstants::SceneNames;

TEST_F(StartJourney, NothingIsReportedOrFetchedUntilThePolicyIsAcceptedOnce) {
  LoopbackServer server;
  server.Serve("/config", {R"({"redistribute_card_total_count": 9})"});
  options.configuration.remoteConfigUrl = server.Url("/config");
  options.configuration.contentUrl = server.Url("/content");
  Launch();
  Wait(1.5);
  Picture("splash");
  StartToPrivacyPanel();
  // Going back must not get round the panel; the scene is still the splash scene ten seconds
  // later.
  Back();
  Wait(10);
  Picture("privacy_panel");
  EXPECT_EQ(SceneName(), SceneNames::SPLASH_SCENE);
  EXPECT_TRUE(server.requests.empty());
  EXPECT_FALSE(Run::Current().Folder().Exists("analytics.jsonl"));

  Tap("AcceptPrivacyPanelButton");
  ASSERT_TRUE(WaitUntil([&] { return SceneName() == SceneNames::MAIN_SCENE; }));
  EXPECT_EQ(RemoteConfigHelper::Values().RedistributeCardsTotalCount, 9);
  EXPECT_TRUE(Run::Current().Folder().Exists("analytics.jsonl"));

  // With the server gone, the 9 expected below can only come from what the first launch kept.
  // Reaching the main scene without a tap shows that the acceptance was kept too.
  server.Stop();
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return SceneName() == SceneNames::MAIN_SCENE; })) << "asked again";
  EXPECT_EQ(RemoteConfigHelper::Values().RedistributeCardsTotalCount, 9);
  EXPECT_EQ(Sessions::SessionCount(), 2);
}

TEST_F(StartJourney, ASavedGameIsResumedUnlessAnEarlierBuildLeftIt) {
  // Writes the game after the launch but before the gates are passed, and returns the scene chosen
  // to follow them.
  const auto destinationWith = [this](const QString& savedGame) {
    Launch();
    Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, savedGame);
    PassTheGates();
    return SceneNames::SCENE_TO_LOAD();
  };
  EXPECT_EQ(destinationWith("{}"), SceneNames::MAIN_SCENE);
  // The same text as before now leads to the game, so the earlier launch makes the difference, not
  // the content.
  EXPECT_EQ(destinationWith("{}"), SceneNames::GAME_SCENE);
  // An unclosed brace can't be parsed, so the player lands in the menu.
  EXPECT_EQ(destinationWith("{"), SceneNames::MAIN_SCENE);
}

TEST_F(StartJourney, ThePackagedPagesOpenOverThePrivacyPanel) {
  StartToPrivacyPanel();
  TapWhenReady("OpenPrivacyPolicyUrlButton");
  Wait(0.5);
  Picture("page_privacy_policy");
  EXPECT_TRUE(Sees("What is stored"));
  EXPECT_FALSE(CanTap("AcceptPrivacyPanelButton"));

  // Each pass closes the page before it, so the last page stays open.
  for (const QString page : {"terms_of_use", "website", "about_us", "feedback", "store"}) {
    Tap("_closeButton");
    Wait(0.5);
    ASSERT_FALSE(Sees("PagePanel"));
    Device::Get().OpenPage(page);
    Wait(0.5);
    Picture("page_" + page);
    EXPECT_TRUE(Sees("PagePanel")) << qPrintable(page);
  }
  EXPECT_FALSE(PrivacyPolicy::IsPrivacyPolicyAccepted());
}

TEST_F(StartJourney, ThePrivacyGateSpeaksThePlayersLanguage) {
  StartToPrivacyPanel();
  // Picks the last language in the list. The checks that English words are gone rely on it not
  // being English.
  LocalizationManager::ChangeLnTo(static_cast<int>(LocalizationManager::Languages().size()) - 1);
  Wait(0.5);
  Picture("privacy_panel_translated");
  EXPECT_FALSE(Sees("Accept"));
  Tap("OpenPrivacyPolicyUrlButton");
  Wait(0.5);
  Picture("page_privacy_policy_translated");
  EXPECT_TRUE(Sees("PagePanel"));
  EXPECT_FALSE(Sees("What is stored"));

  StartToMenu();
  EXPECT_TRUE(PrivacyPolicy::IsPrivacyPolicyAccepted());
}

TEST_F(StartJourney, ThePlayerIsToldWhenProgressCannotBeSaved) {
  Launch();
  // Reported by hand before the gates, so the notice has to wait for a screen that can show it.
  Run::Current().Folder().ReportFailure("the disk is full");
  PassTheGates();
  EXPECT_TRUE(WaitUntil([&] { return Sees("Your progress cannot be saved on this device"); }));
  EXPECT_EQ(SceneName(), SceneNames::MAIN_SCENE);
}

}  // namespace

}  // namespace hearts
