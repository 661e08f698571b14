// The fixture of the journeys that sit down at the table: every step of a game, by real touches.
#pragma once

#include "foundation/state/orvek_constants.h"
#include "journeys/journey.h"
#include "table/card_table.h"

namespace hearts {

class TableJourney : public Journey {
 protected:
  static CardTable& Table();
  static HeartsEngine& Engine() { return Table().engine; }
  static const Cards& Hand() { return Engine().Seats.Human().CardList; }
  static Card& LegalCard();

  // From the main menu. With a stake it ends at the entry panel, without one during the deal.
  void EnterTable(int stake = 0, int gemFee = 0);
  // Launches the app, enters a table, starts, and waits for the choice that follows the deal.
  void SitDown(int stake = 0);
  // Kills the app, starts it again, and waits until the saved game goes on.
  void KillAndResume();
  void WaitForScene(const QString& name);
  void WaitFor(GamePhase phase);

  // Keeps the dealt hand and, in a round with a pass, passes its first three cards.
  void KeepHandAndPass();
  void PickThreeCards();
  void DragUp(const Card& card);
  // Waits for the player's turn, and throws the first card that may be played.
  void PlayLegalCard();
  // From wherever the round stands, until it is scored and the next one or the results wait.
  void PlayRound();
  // Ends at the results.
  void PlayGame();
  // As a player who has seen it all before: sets the table's highest speed, which is kept.
  void PlayFast();

  // Every wait at the table sits through the advertisements that the game may show on the way, as
  // a player does: the house card until it offers its close, then the bundle's panel.
  void WhileWaiting() override;
  QString Covering() const override;
};

}  // namespace hearts
