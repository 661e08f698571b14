/*
 * Checks the table's menu and panels: speed and touch settings, the lessons, translated texts, the
 * felt's colour and the card picker of the test mode. Several tests change a setting or option and
 * then use KillAndResume, because the new value has to be found by a fresh start. Table() is asked
 * again after each restart.
 */
#include "journeys/endgame_journey.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

class TableSettingsJourney : public EndgameJourney {};

TEST_F(TableSettingsJourney, SettingsTakeEffectWhenTheMenuClosesAndSurviveARestart) {
  SitDown(/*stake=*/500);
  TapWhenReady("MenuButton");
  Wait(4);
  Picture("table-menu");
  EXPECT_TRUE(Sees("You will lose 500"));
  Drag("GameSpeed", {DefaultSize().width() / 4, 0});
  Tap("TouchToThrowSwitch");
  Tap("AutoPlaySwitch");
  // The controls have moved, but speed and touch mode still have their old values while the menu
  // is open.
  EXPECT_NEAR(Time::Scale(), 1.2, 1e-6);
  EXPECT_FALSE(Table().touch.TouchToThrow);
  // A tap at the left edge, halfway down, falls outside the menu and closes it.
  TapAt({2, DefaultSize().height() / 2});
  Wait(0.5);
  EXPECT_NEAR(Time::Scale(), 2.2, 1e-6);
  EXPECT_TRUE(Table().touch.TouchToThrow);

  KillAndResume();
  EXPECT_NEAR(Time::Scale(), 2.2, 1e-6);
  EXPECT_TRUE(Table().touch.TouchToThrow);
  TapWhenReady("MenuButton");
  EXPECT_EQ(TextOf("SpeedText"), "2.2×");
  EXPECT_TRUE(Table().settings.SettingPanel.AutoPlaySwitch.ToggleOn());

  TapWhenReady("HomeButton");
  TapWhenReady("NO");
  Wait(0.5);
  // Declining to leave goes back to a game that stands still; only closing the menu brings the
  // speed of 2.2 back.
  EXPECT_EQ(Time::Scale(), 0);
  TapWhenReady("_closeButton");
  Wait(0.5);
  EXPECT_NEAR(Time::Scale(), 2.2, 1e-6);
  EXPECT_TRUE(CanTap("MenuButton"));
}

TEST_F(TableSettingsJourney, HowToPlayIsReadFromItsFirstPageToItsLast) {
  SitDown();
  TapWhenReady("MenuButton");
  Wait(1);
  // Without a stake there is nothing to lose, so the menu shows no coin message.
  EXPECT_FALSE(Sees("_coinTextMessage"));
  TapWhenReady("HowToPlayButton");
  QStringList titles;
  const HowToPlay& lessons = Table().settings.HowToPlayPanel;
  for (int page = 0; page < lessons.PageCount(); ++page) {
    // The first page is already open, so five pages would take four taps.
    if (page > 0) Tap("NextLesson");
    Wait(0.7);
    Picture(QString("how-to-play-%1").arg(page + 1));
    titles.append(TextOf("LessonTitle"));
  }
  // Counts the titles it removed; 0 means that no page came up twice, so each tap moved on.
  EXPECT_EQ(titles.removeDuplicates(), 0);
  EXPECT_EQ(titles.back(), "Win the stake");
  EXPECT_FALSE(lessons.NextLesson.Interactable());
  TapWhenReady("_closeButton");
  Wait(0.5);
  EXPECT_TRUE(CanTap("HomeButton"));
}

TEST_F(TableSettingsJourney, TheTablesPanelsFollowTheLanguage) {
  StartToMenu();
  LocalizationManager::ChangeLnTo(static_cast<int>(LocalizationManager::Languages().size()) - 1);
  // With no views left, the history shows its locked state, which is the first text checked below.
  Preferences::SetInt("thrown_card_history_view_available_count", 0);
  Resume(SkippableEndgame({{40, 45, 30, 40}}));
  const auto expectTranslated = [this](const QString& key, const QString& picture) {
    Wait(1);
    Picture(picture + "-translated");
    // Needs both halves: the translation is visible and the English key is not. A text whose
    // translation equals its key would fail here.
    EXPECT_TRUE(Sees(Tr(key)) && !Sees(key)) << picture.toStdString();
  };
  expectTranslated("Your Turn To Throw Card", "history-locked");
  TapWhenReady("MenuButton");
  expectTranslated("Tap to throw", "table-menu");
  TapWhenReady("HowToPlayButton");
  TapWhenReady("NextLesson");
  expectTranslated("Pass three cards", "how-to-play");
  Table().settings.CloseHowToPlay();
  Table().settings.CloseThePanel();
  TapWhenReady("_skipButton");
  expectTranslated("The lowest score wins", "score-board");
  WaitFor(GamePhase::gameOver);
  expectTranslated("Fourth place", "results");
  EXPECT_EQ(TextsOf("PlayerName").back(), Tr("You"));
}

TEST_F(TableSettingsJourney, TheFeltTakesTheStoredColourUnlessThereIsNoSuchColour) {
  SitDown();
  // Copied before the restarts, as the table it is read from doesn't survive them.
  const QColor usual = Table().felt.Background();
  // Index 1 must change the felt, while 99 names no colour and must leave the usual one.
  for (const auto& [index, changes] : {std::pair(1, true), std::pair(99, false)}) {
    Preferences::SetInt("bgcolormaainmenu", index);
    KillAndResume();
    EXPECT_EQ(Table().felt.Background() != usual, changes) << index;
  }
}

TEST_F(TableSettingsJourney, TheCardPickerIsThereOnlyInTestMode) {
  SitDown();
  EXPECT_FALSE(Sees("BtnCustomCardToggle"));
  // The running table doesn't pick this up; the restart below does.
  options.configuration.testMode = true;
  KillAndResume();
  TapWhenReady("BtnCustomCardToggle");
  TapWhenReady("BtnNumMinus");
  // Stepping down from 1 wraps round to the king, and stepping up from there returns to 1.
  EXPECT_EQ(TextOf("TxtCardNum"), "K");
  Tap("BtnNumPlus");
  EXPECT_EQ(TextOf("TxtCardNum"), "1");
  Tap("BtnSuiteMinus");
  EXPECT_EQ(Table().ui.PanelCustomCardPref.ImgSuite.Source(), "Images/icons/diamond");
  Tap("BtnScore2");
  Table().ui.PanelCustomCardPref.ChangePlayerScore(4);
  // Only the seat at index 2 has points; the other three stay at 0.
  EXPECT_THAT(Engine().Seats.PointsTaken(), testing::ElementsAre(0, 0, 5, 0));
  Wait(0.5);
  Picture("card-picker");
}

}  // namespace
}  // namespace hearts
