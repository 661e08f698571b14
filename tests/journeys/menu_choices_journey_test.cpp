/*
 * Makes every personal choice in the menu, from name and avatar to language, and then looks for
 * each of them at the table. The same check runs again after a kill, so the choices must come from
 * what was stored.
 */
#include "journeys/endgame_journey.h"

namespace hearts {
namespace {

class MenuChoicesJourney : public EndgameJourney {
 protected:
  void TapInTurn(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      TapWhenReady(button);
      Wait(0.7);
    }
  }

  void StepDesign(const char* chooser, int times) {
    // Each tap moves on by one design, so two taps give the faces in folder 2 and three give back
    // 3.
    for (int tap = 0; tap < times; ++tap) TapAt(RectOf(chooser).center().toPoint());
    Wait(1);
  }

  void ExpectTheChoicesAtTheTable() {
    EXPECT_EQ(TextOf("ChosenName"), "Ada");
    EXPECT_EQ(Engine().Seats.Human().PlayerImage.Source(), "Images/avatars/6");
    ASSERT_EQ(Hand().size(), 13U);
    for (const Card* card : Hand()) EXPECT_TRUE(card->Sprite().startsWith("Images/cards/2/"));
    EXPECT_EQ(Engine().Seats[2].CardList.front()->Sprite(), "Images/CardsBack/3");
    // Holds only in a language whose word differs from the English one, as the chosen Russian
    // does.
    EXPECT_TRUE(Sees(Tr("You")) && !Sees("You"));

    TapInTurn({"MenuButton"});
    const TableMenuPanel& menu = Table().settings.SettingPanel;
    // Each switch was tapped once in the menu, so all three must now be off.
    EXPECT_FALSE(menu.SoundSwitch.ToggleOn());
    EXPECT_FALSE(menu.MusicSwitch.ToggleOn());
    EXPECT_FALSE(menu.HapticSwitch.ToggleOn());
  }
};

TEST_F(MenuChoicesJourney, WhatIsChosenInTheMenuShowsAtTheTableAndInAResumedGame) {
  StartToMenu();
  TapInTurn({"_profilePanelBtn", "NameEditButton"});
  Type("Ada");
  TapInTurn({"NameEditDoneButton", "ProfileAvatarEditButton", "Amira", "AvatarDoneButton",
             "_closeButton", "CardDesignsButton"});
  StepDesign("CardFaces", 2);
  StepDesign("CardBacks", 3);
  TapInTurn({"_closeButton", "_settingPanelBtn", "MusicSwitch", "SoundSwitch", "HapticSwitch",
             "_languageSettingButton", "Русский"});
  ClearPopUps();

  Journey::EnterTable(0);
  KeepHandAndPass();
  WaitFor(GamePhase::humanTurn);
  Wait(1);
  Picture("table-personalised");
  ExpectTheChoicesAtTheTable();

  KillAndResume();
  WaitFor(GamePhase::humanTurn);
  ExpectTheChoicesAtTheTable();
}

}  // namespace
}  // namespace hearts
