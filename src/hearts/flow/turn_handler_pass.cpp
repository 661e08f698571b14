/*
 * Runs the pass that opens a round, up to the first lead. PassCardInTurns waits for the human's
 * choice or, when the direction is NONE, goes straight to DelayThrowingCard. ChangePassTurn stores
 * the human's cards, lets the bots choose and starts PassCards, which serves one giver after
 * another and ends in DelayThrowingCard too. There the holder of the two of clubs gets the turn,
 * and ThrowCardsInTurn takes over.
 */
#include "hearts/flow/timings.h"
#include "hearts/hearts_engine.h"
#include "hearts/rules/heart_bot_logic.h"
#include "hearts/rules/rules.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr double kPassedCardScale = 0.95;

void HandOver(PlayerHearts& giver, PlayerHearts& receiver) {
  giver.RemoveCard(giver.ChoosenCardToPass);
  receiver.AddCards(giver.ChoosenCardToPass);
}

}  // namespace

void TurnHandlerHearts::PassCardInTurns() {
  // Set even in a round with no pass, because SituationOf hands this flag to the rules as the mark
  // of the first trick.
  _engine.Game.isPassRound = true;
  _engine.Game.canPassCard = currentPassDirection != PassDirection::NONE;
  if (!_engine.Game.canPassCard) {
    _engine.Flow().StartTask(DelayThrowingCard());
    return;
  }
  _engine.Enter(GamePhase::passChoice);
  _engine.Table().Show(TablePart::passIndicator, true);
  _engine.Table().SetNotificationMessage("Select and pass 3 cards");
}

void TurnHandlerHearts::ChangePassTurn(const Cards& humanChoice) {
  _engine.Game.canPassCard = false;
  _engine.Seats.Human().ChoosenCardToPass = humanChoice;
  for (Card* card : humanChoice) card->SetCardGlow(false);

  // Every seat chooses before any card moves.
  for (PlayerHearts* bot : _engine.Seats.GetPlayers()) {
    if (bot->Id == kHumanSeat) continue;
    // The list still holds the cards of the last pass, and the loop below only appends.
    bot->ChoosenCardToPass.clear();
    for (const CardValue value : HeartBotLogic::ChooseCardToPass(
             HeartBotLogic::Botlevel(), ValuesOf(bot->CardList), kCardsInPass)) {
      // The bot logic deals in card values, so each one is turned back into the scene's card.
      bot->ChoosenCardToPass.push_back(&_engine.Deck.GetCardOfIndex(value.Index));
    }
  }
  _engine.Flow().StartTask(PassCards());
}

void TurnHandlerHearts::UpdatePassDirection() {
  currentPassDirection = DirectionAfter(currentPassDirection);
}

// Nothing is saved on the way, so a game that is stopped here resumes at the pass choice.
Task TurnHandlerHearts::PassCards() {
  _engine.Enter(GamePhase::passing);
  _engine.Table().Show(TablePart::passButton, false);
  _engine.Table().SetNotificationMessage({});
  const auto givers = GiversInOrder(currentPassDirection);
  for (const Seat giver : givers) {
    // Awaited one by one. A giver may already have received cards by now, but its own choice was
    // fixed before the first hand-over.
    co_await MovePassCard(ReceiverOf(giver, currentPassDirection), giver);
    MainAudioManager::Play(SoundToPlayEnum::CardSwap, /*overlap=*/false);
  }
  co_await DelayThrowingCard();
}

Task TurnHandlerHearts::MovePassCard(Seat receiverSeat, Seat giverSeat) {
  PlayerHearts& giver = _engine.Seats[giverSeat];
  PlayerHearts& receiver = _engine.Seats[receiverSeat];
  if (receiverSeat == kHumanSeat) {
    // Cards for the human are not turned down or sent to a seat: they join the hand first, and the
    // new layout half a second later places them.
    HandOver(giver, receiver);
    co_await Seconds(timing::kPassStep);
    _engine.Seats.ArrangePlayerCards(kHumanSeat);
    receiver.MakeTopCardShown();
    co_return;
  }

  co_await Seconds(timing::kPassStep);
  for (Card* card : giver.ChoosenCardToPass) {
    card->SetFace(false);
    card->MoveCard(_engine.Table().SeatPosition(receiverSeat), kPassedCardScale);
  }
  HandOver(giver, receiver);
  co_await Seconds(timing::kPassStep);
  // Closes the gaps the passed cards left in the human's hand; a bot giver's pile is not laid out
  // again.
  if (giverSeat == kHumanSeat) _engine.Seats.ArrangePlayerCards(kHumanSeat);
  _engine.Seats.ArrangePlayerCards(receiverSeat);
}

Seat TurnHandlerHearts::CheckWhichPlayerHasTwoOfClub() const {
  return _engine.Deck.GetCardOfIndex(kTwoOfClubs.Index).ParentListIndex;
}

Task TurnHandlerHearts::DelayThrowingCard() {
  _engine.Enter(GamePhase::waiting);
  // Looked up after the pass, since the two of clubs may have changed hands.
  CurrentTurn = CheckWhichPlayerHasTwoOfClub();
  co_await Seconds(timing::kBeforeFirstLead);

  GameTable& table = _engine.Table();
  table.Show(TablePart::passIndicator, false);
  table.SetNotificationMessage({});
  table.Show(TablePart::thrownHistory, true);
  ThrowCardsInTurn();
}

}  // namespace hearts
