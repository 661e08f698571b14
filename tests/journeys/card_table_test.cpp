#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "journeys/table_journey.h"

namespace hearts {
namespace {

class CardTableJourney : public TableJourney {};

TEST_F(CardTableJourney, AWholeGameIsPlayedByTouch) {
  StartToMenu();
  EnterTable(/*stake=*/100);
  Picture("table-entry");
  TapWhenReady("BtnStart");
  Wait(0.5);
  Picture("table-deal");
  WaitFor(GamePhase::redealChoice);
  Wait(1);
  Picture("table-redeal");
  TapWhenReady("ContinueButton");
  PickThreeCards();
  Wait(2);
  Picture("table-pass");
  TapWhenReady("passBtn");
  for (int trick = 0; trick < 6; ++trick) PlayLegalCard();
  WaitFor(GamePhase::humanTurn);
  Wait(1);
  Picture("table-turn");
  PlayLegalCard();
  WaitFor(GamePhase::gathering);
  Wait(0.4);
  Picture("table-trick");
  PlayGame();
  TapWhenReady("GotoHomeButton");
  WaitForScene(OrvekConstants::SceneNames::MAIN_SCENE);
}

}  // namespace
}  // namespace hearts
