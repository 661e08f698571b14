// Runs a round from the pass to its last trick: whose turn it is, and the way of every card from a
// hand to the table and on to the trick's winner.
#pragma once

#include "hearts/game_table.h"

namespace hearts {

class HeartsEngine;

class TurnHandlerHearts {
 public:
  explicit TurnHandlerHearts(HeartsEngine& engine) : _engine(engine) {}

  // Asks for the human's three cards, or goes on to the first lead in a round with no pass.
  void PassCardInTurns();
  void ChangePassTurn(const Cards& humanChoice);
  void UpdatePassDirection();

  // Gathers a full trick, ends the round, or asks the seat whose turn it is for a card.
  void ThrowCardsInTurn();
  void YourTurnNotification();
  void ThrowCard(Card& card);
  // The flight to the trick and the banner that may follow it.
  Task PositionToThrow(Card* card);

  // Shows the skip button if the rest of the round cannot change the scores.
  void OfferSkip();
  bool SkipButtonClicked();

  Seat CurrentTurn = kHumanSeat;
  PassDirection currentPassDirection = PassDirection::LEFT;

 private:
  enum class SkipState { unavailable, offered, pressed };

  Task PassCards();
  Task MovePassCard(Seat receiverSeat, Seat giverSeat);
  Seat CheckWhichPlayerHasTwoOfClub() const;
  Task DelayThrowingCard();

  void AskTheHuman();
  Task ThrowAndChangeTurn(Card* card);
  Task ShowHeartOrSpadeUsed(Card* card);
  Task MoveAllThrownCardsToWinner();
  Task ProcessNextTrickCardsThrow(Seat winnerSeat);
  void ScalePuchuk(Element& label);
  void SkipTheRest();
  void WhenAllCardsAreThrown();

  HeartsEngine& _engine;
  SkipState _skip = SkipState::unavailable;
  Handle _gathering;
};

}  // namespace hearts
