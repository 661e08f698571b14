/*
 * Works through the panels of the main menu by taps: profile, card designs, settings, information
 * pages, the exit question and the test tools. Open and Close wait until a button answers and then
 * give the panel a second to settle. Tests of saved choices start the app again and read the
 * result from the new menu, so a value held only in memory would fail them. The test mode is an
 * option and has to be set before the start.
 */
#include "app/main_menu/main_scene_ui_manager.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/state/constant.h"
#include "foundation/state/orvek_constants.h"
#include "hearts/rules/heart_bot_logic.h"
#include "journeys/journey.h"
#include "platform/storage/preferences.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

class MenuPanelsJourney : public Journey {
 protected:
  // Dereferences the instance unchecked, so it needs the menu scene to exist. A reference taken
  // from it must not be kept across StartToMenu.
  static MainSceneUiManager& Menu() { return *MainSceneUiManager::GetInstance(); }

  void Open(const QString& button) {
    TapWhenReady(button);
    Wait(1);
  }

  // Closes the topmost panel; those beneath it stay open, which the tests rely on when they tap
  // the next button there.
  void Close() { Open("_closeButton"); }
};

TEST_F(MenuPanelsJourney, ANewNameAndAvatarSurviveARestart) {
  StartToMenu();
  Profile::SetPlayerStats(EPlayerStats::games_started, 10);
  Profile::SetPlayerStats(EPlayerStats::games_completed, 7);
  Profile::SetPlayerStats(EPlayerStats::games_won, 3);
  Profile::SetPlayerStats(EPlayerStats::coins_won, 12'400);
  Profile::SetPlayerStats(EPlayerStats::xp, 64);
  const QString guest = Profile::GetPlayerName();
  Open("_profilePanelBtn");
  // The percentages are derived: 7 completed of 10 started is 70%, and 3 won of 7 completed is
  // 42.9%, so wins are measured against completed games, not started ones.
  for (const char* reading : {"Started: 10", "Completed: 7", "Wins: 3", "70%", "42.9%"}) {
    EXPECT_TRUE(Sees(reading)) << reading;
  }

  // Neither attempt may change the name: the first is typed but closed without confirming, the
  // second is confirmed but consists of spaces. One check after both covers the two.
  Open("NameEditButton");
  Type("Never mind");
  Close();
  Open("NameEditButton");
  Type("   ");
  Open("NameEditDoneButton");
  EXPECT_EQ(Profile::GetPlayerName(), guest);
  // A refused name leaves the editor open, so it is closed by hand here. An accepted one closes
  // it, as the missing input field shows further down.
  Close();
  Open("NameEditButton");
  Type("Ada ");
  Picture("name_edit");
  Open("NameEditDoneButton");
  EXPECT_FALSE(Sees("UserNameInputField"));

  Open("ProfileAvatarEditButton");
  Open("Amira");
  Picture("avatars");
  Open("AvatarDoneButton");
  Picture("profile");

  StartToMenu();
  Open("_profilePanelBtn");
  // The trailing space is kept: a name of nothing but spaces is refused, but an accepted one is
  // not trimmed.
  EXPECT_EQ(TextOf("PlayerName"), "Ada ");
  EXPECT_EQ(Menu()._profilePanel.Player.PlayerAvatar.Source(), "Images/avatars/6");
}

TEST_F(MenuPanelsJourney, CardDesignsWrapAroundAndSurviveARestart) {
  StartToMenu();
  Preferences::SetInt(OrvekConstants::Key::KEY_FRONT_CARD_NUM, 7);
  Preferences::SetInt(OrvekConstants::Key::KEY_BACK_CARD_NUM, 5);
  EXPECT_EQ(Constant::CardFrontSelectedInt(), 0);

  StartToMenu();
  Open("CardDesignsButton");
  Picture("card_designs");
  const auto tapFan = [this](const char* chooser, int times) {
    // The rectangle is read again before each tap, in case the fan has moved.
    for (int tap = 0; tap < times; ++tap) TapAt(RectOf(chooser).center().toPoint());
    Wait(1);
  };
  tapFan("CardFaces", 2);
  tapFan("CardBacks", 2);
  Picture("card_designs_changed");

  StartToMenu();
  // The stored face 7 reads as 0, so two taps lead to 2. The back goes from 5 past the end: 5, 0,
  // 1.
  EXPECT_EQ(Constant::CardFrontSelectedInt(), 2);
  EXPECT_EQ(Constant::CardBackSelectedInt(), 1);
}

TEST_F(MenuPanelsJourney, SettingsSurviveARestart) {
  StartToMenu();
  Open("_settingPanelBtn");
  Picture("settings");
  EXPECT_FALSE(Sees("levelBtn"));
  EXPECT_FALSE(Sees("TestToolsButton"));
  // Each switch is tapped once and is expected to be off after the restart.
  for (const char* setting : {"MusicSwitch", "SoundSwitch", "HapticSwitch"}) Open(setting);
  Open("_languageSettingButton");
  Open("Русский");
  Picture("language");

  StartToMenu();
  Open("_settingPanelBtn");
  Picture("settings_russian");
  EXPECT_TRUE(Sees("Настройки"));
  const MainSceneSettingScript& settings = Menu()._settingPanel;
  EXPECT_FALSE(settings.SoundSwitch.ToggleOn());
  EXPECT_FALSE(settings.HapticSwitch.ToggleOn());
  // Sound goes on again before the music switch is read, so music has to stay off by itself and
  // not follow sound.
  Open("SoundSwitch");
  EXPECT_FALSE(settings.MusicSwitch.ToggleOn());
  Close();
  Open("_profilePanelBtn");
  Picture("profile_russian");
}

TEST_F(MenuPanelsJourney, TheSettingsLeadToPrivacyOptionsPagesAndLicences) {
  StartToMenu();
  Open("_settingPanelBtn");
  Open("_moreSettingButton");
  EXPECT_TRUE(CanTap("_privacyButton"));
  Picture("more_settings");
  Close();
  Open("_aboutUsButton");
  Picture("about");
  Open("_privacyPolicyButton");
  EXPECT_TRUE(Sees("What is stored"));
  Close();
  Open("_openOSPanelButton");
  EXPECT_TRUE(Sees("SQLite"));
  Picture("licences");
}

TEST_F(MenuPanelsJourney, TheBackKeyAsksBeforeLeavingAndOnlyYesLeaves) {
  StartToMenu();
  int questions = 0;
  // Counting the messages as they are raised also catches a second question that the first would
  // hide on screen.
  MessagePanelsHandler::OnMessageToViewObtained().Listen(
      Menu(), [&](const PanelMessage& /*record*/, const QString& /*view*/) { ++questions; });
  Open("_settingPanelBtn");
  Back();
  EXPECT_EQ(questions, 0) << "the back key leaves an open panel alone";
  Close();

  // Three ways of declining, each of which must leave the window open and the menu usable. The
  // overlay is hit in the corner, away from the question itself.
  const std::pair<const char*, std::function<void()>> staying[] = {
      {"no", [this] { Tap("NegativeButton"); }},
      {"the close button", [this] { Tap("ClosePanelBtn"); }},
      {"the overlay", [this] { TapAt(QPoint(5, 5)); }},
  };
  for (const auto& [answer, give] : staying) {
    questions = 0;
    Back();
    Wait(1);
    EXPECT_TRUE(Sees("Exit Hearts")) << answer;
    Back();
    EXPECT_EQ(questions, 1) << "the open question is not asked again";
    give();
    Wait(1);
    EXPECT_TRUE(WindowIsOpen()) << answer;
    EXPECT_TRUE(CanTap("_settingPanelBtn")) << answer;
  }

  Back();
  Wait(1);
  Picture("exit_question");
  Tap("PositiveButton");
  EXPECT_FALSE(WindowIsOpen());
}

TEST_F(MenuPanelsJourney, TheTestModeHasABotLevelAndTools) {
  options.configuration.testMode = true;
  StartToMenu();
  const std::int64_t coins = Currency::GetCurrencyValue(ECurrency::coin);
  Open("_settingPanelBtn");
  Open("Advanced");
  EXPECT_EQ(HeartBotLogic::Botlevel(), BotLevel::Advanced);
  Picture("settings_test_mode");

  Open("TestToolsButton");
  Picture("test_tools");
  TestToolsPanel& tools = Menu()._settingPanel.TestTools;
  // The coin tool drops the fraction, so 250.9 adds 250. For XP the multiplier slider is not
  // itself the factor: at position 4 a new player's 250 becomes 2000, eight times as much.
  tools.Coins.MySlider.SlideTo(250.9);
  tools.Experience.MySlider.SlideTo(250);
  tools.Experience.SliderMultiplier.SlideTo(4);
  Tap("Add coins");
  Tap("Add XP");
  // A key typed with no input field open must leave the totals alone.
  Type("x");
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), coins + 250);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 2000);

  // Stepping down and applying leaves 2000 as it was, while two steps up and applying give 400.
  // The level tool overwrites the XP instead of adding to it, so it can also lower it.
  for (const char* button : {"BtnLevelDown", "BtnLevel"}) Tap(button);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 2000);
  for (const char* button : {"BtnLevelUp", "BtnLevelUp", "BtnLevel"}) Tap(button);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 400);
  Tap("BtnTestOptions");
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::level), 31);
}

}  // namespace
}  // namespace hearts
