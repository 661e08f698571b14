/*
 * Plays the tricks of a round as a chain of tasks that keeps coming back to ThrowCardsInTurn,
 * which gathers a full trick, ends the round, or gets a card from the seat in CurrentTurn. After a
 * card's flight ThrowAndChangeTurn moves the turn on and calls it again; after a gathering
 * ProcessNextTrickCardsThrow does so with the winner to lead. A pressed skip button leaves the
 * chain through SkipTheRest, which reaches the scoring by the same WhenAllCardsAreThrown as a
 * round played to its end.
 */
#include "hearts/flow/timings.h"
#include "hearts/hearts_engine.h"
#include "hearts/rules/heart_bot_logic.h"
#include "hearts/rules/rules.h"
#include "hearts/statistics/user_data_manager.h"
#include "platform/core/random.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/haptic_feedback_controller.h"

namespace hearts {
namespace {

constexpr int kThrownCardOrder = 14;
// Above kThrownCardOrder, so the winning card lies on top while the others slide to it.
constexpr int kWinningCardOrder = 80;
constexpr double kThrownCardScale = 0.98;
constexpr double kThrowHeight = 1;
constexpr double kPuchukScaleIncrement = 0.2;

}  // namespace

void TurnHandlerHearts::ThrowCardsInTurn() {
  CardManagerHearts& deck = _engine.Deck;
  // When the 52nd card lands, the last trick is still on the table. It is gathered first, and the
  // round ends on the next call, when the trick is empty.
  const bool trickIsFull = deck.CurrentThrownCards.size() == kSeatCount;
  // Not saved: before it is scored, this round would read back as finished without its points.
  if (!trickIsFull && deck.AllThrownCards.size() == kCardsInDeck) {
    WhenAllCardsAreThrown();
    return;
  }

  if (trickIsFull) {
    // The handle lets SkipTheRest stop the gathering midway.
    _gathering = _engine.Flow().StartTask(MoveAllThrownCardsToWinner());
  } else if (CurrentTurn == kHumanSeat) {
    AskTheHuman();
  } else {
    const CardValue chosen = HeartBotLogic::ChooseCardToThrow(
        HeartBotLogic::Botlevel(), deck.SituationOf(CurrentTurn), Random::Play());
    ThrowCard(deck.GetCardOfIndex(chosen.Index));
  }
  _engine.Saves.SaveHeartsGame();
}

void TurnHandlerHearts::AskTheHuman() {
  const Cards& hand = _engine.Seats.Human().CardList;
  // The last card leaves no choice, so it is thrown without asking.
  if (hand.size() == 1) {
    ThrowCard(*hand.front());
    _engine.Table().Show(TablePart::topPanel, false);
    return;
  }
  // The phase has to be set before the glow: CanCardBeTouched opens hearts for a hand that must
  // lead them only during humanTurn.
  _engine.Enter(GamePhase::humanTurn);
  _engine.Deck.GlowCardAllowedToTouch();
  YourTurnNotification();
}

void TurnHandlerHearts::YourTurnNotification() {
  _engine.Table().SetNotificationMessage("Your Turn To Throw Card");
}

void TurnHandlerHearts::ThrowCard(Card& card) {
  // The card joins the trick before its flight but leaves the hand only when it lands in
  // PositionToThrow, so in between it is in both.
  _engine.Deck.AddToThrownCardList(card);
  _engine.Enter(GamePhase::cardFlying);
  _engine.Table().UpdateThrownCardHistory(card.Value().Index, /*replayed=*/false);
  _engine.Flow().StartTask(ThrowAndChangeTurn(&card));
}

Task TurnHandlerHearts::ThrowAndChangeTurn(Card* card) {
  co_await PositionToThrow(card);
  // A skip pressed during the flight is carried out here, once the card has landed and any banner
  // is over.
  if (_skip == SkipState::pressed) {
    SkipTheRest();
  } else {
    // After the fourth card this points back to the leader, which does no harm: the gathering sets
    // the winner's seat before anyone is asked.
    CurrentTurn = SeatAfter(CurrentTurn);
    ThrowCardsInTurn();
  }
}

Task TurnHandlerHearts::PositionToThrow(Card* card) {
  const Seat seat = card->ParentListIndex;
  card->SetCardGlow(false);
  card->SetSortingOrder(kThrownCardOrder);
  card->SetScale(kThrownCardScale);
  card->SetRotation(0);
  card->SetFace(true);
  card->JumpTo(_engine.Table().TrickSpot(seat), kThrowHeight, timing::kThrow);
  MainAudioManager::Play(SoundToPlayEnum::CardSpread);
  co_await Seconds(timing::kThrow);

  card->Place(_engine.Table().TrickSpot(seat), kThrownCardScale);
  if (auto* haptics = HapticFeedbackController::GetInstance()) haptics->PlayCardThrowHaptic();
  _engine.Seats[seat].RemoveCard({card});
  _engine.Saves.SaveHeartsGame();
  if (seat == kHumanSeat) _engine.Seats.ArrangePlayerCards(kHumanSeat);
  co_await ShowHeartOrSpadeUsed(card);
}

Task TurnHandlerHearts::ShowHeartOrSpadeUsed(Card* card) {
  GameManagerHearts& game = _engine.Game;
  if (card->Value().IsHeart() && game.isHeartBroken && !game.hasHeartBroken) {
    // Set before the banner is awaited, so the mark and the banner come once a round, with the
    // first heart.
    game.hasHeartBroken = true;
    game.heartBroker = card->ParentListIndex;
    _engine.Saves.SaveHeartsGame();
    if (game.heartBroker == kHumanSeat) UserDataManager::IncrementHeartBroken();
    _engine.Table().Show(TablePart::heartBrokenMark, true);
    co_await game.ShowBanner(TablePart::heartBrokenBanner);
  } else if (card->Value().IsQueenOfSpades() && !game.hasQueenShown) {
    // CanSkip reads this flag too, as the sign that the queen is out.
    game.hasQueenShown = true;
    _engine.Saves.SaveHeartsGame();
    MainAudioManager::Play(SoundToPlayEnum::QueenLaugh);
    _engine.Table().Show(TablePart::queenMark, true);
    co_await game.ShowBanner(TablePart::queenBanner);
  }
}

Task TurnHandlerHearts::MoveAllThrownCardsToWinner() {
  _engine.Enter(GamePhase::gathering);
  const Cards trick = _engine.Deck.CurrentThrownCards;
  Card& winCard = _engine.Deck.WinnerOfTheTrick();
  const Seat winnerSeat = winCard.ParentListIndex;
  winCard.SetSortingOrder(kWinningCardOrder);
  winCard.SetCardGlow(true);
  co_await Seconds(timing::kWinnerHighlight);

  for (Card* card : trick) {
    card->ChangeColorTo(card == &winCard ? 0 : 1, timing::kTrickFade);
    card->GlideTo(winCard.Position(), winCard.Rotation(), timing::kTrickConverge);
  }
  co_await Seconds(timing::kBeforeTrickFlight);

  winCard.SetCardGlow(false);
  MainAudioManager::Play(SoundToPlayEnum::CardSwap, /*overlap=*/false);
  const QPointF points = _engine.Table().PointsPosition(winnerSeat);
  for (Card* card : trick) {
    // Stops one percent short of the target: from x = 0 towards x = 5 the card ends at 4.95.
    card->GlideTo(Lerp(card->Position(), points, 0.99), card->Rotation(), timing::kTrickFlight);
    // Shrinks from 0.98 to about 0.33 during the flight; the next step takes it down to nothing.
    card->Resize(card->Scale() / 3, timing::kTrickFlight);
  }
  co_await Seconds(timing::kTrickFlight);

  for (Card* card : trick) card->Resize(0, timing::kTrickShrink, Ease::Linear);
  co_await Seconds(timing::kTrickShrink);

  for (Card* card : trick) _engine.Deck.PutAway(*card);
  co_await ProcessNextTrickCardsThrow(winnerSeat);
}

Task TurnHandlerHearts::ProcessNextTrickCardsThrow(Seat winnerSeat) {
  PlayerHearts& winner = _engine.Seats[winnerSeat];
  // The values are taken before ClearThrownCard empties the trick, as the points and the queen are
  // counted from them.
  const CardValues trick = ValuesOf(_engine.Deck.CurrentThrownCards);
  winner.SetScoredHand(winner.ScoredHand() + PointsIn(trick));
  if (Holds(trick, kQueenOfSpades)) ++winner.queenOfSpadeCount;
  if (PointsIn(trick) > 0) ScalePuchuk(winner.ScoredHandText);
  _engine.Deck.ClearThrownCard();
  _engine.Game.isPassRound = false;
  _engine.Game.newRoundStarting = false;
  CurrentTurn = winnerSeat;
  co_await Seconds(timing::kAfterTrick);

  // Comes between two tricks, with the points just counted and before the next card is thrown.
  OfferSkip();
  ThrowCardsInTurn();
}

void TurnHandlerHearts::ScalePuchuk(Element& label) {
  // Grows the label to 1.2 and, on the second, reversed loop, brings it back.
  label.ScaleTo(1 + kPuchukScaleIncrement, timing::kPointsPulse / 2)
      .Looped(2, Tween::Repeat::yoyo)
      .Start(label);
}

void TurnHandlerHearts::OfferSkip() {
  // The state moves from unavailable to offered to pressed, so the button is offered at most once
  // until WhenAllCardsAreThrown resets it.
  if (_skip != SkipState::unavailable || !_engine.Deck.CanSkip()) return;
  _skip = SkipState::offered;
  _engine.Table().Show(TablePart::skipButton, true);
}

bool TurnHandlerHearts::SkipButtonClicked() {
  if (_skip != SkipState::offered) return false;
  _skip = SkipState::pressed;
  // While a card is flying the press is only recorded, and ThrowAndChangeTurn acts on it. In other
  // phases the rest is skipped at once.
  if (_engine.Phase() != GamePhase::cardFlying) SkipTheRest();
  return true;
}

// A trick that is still being gathered holds no points, so it can be cut short.
void TurnHandlerHearts::SkipTheRest() {
  // Must come first: a gathering left running would go on to call ThrowCardsInTurn while the round
  // is being scored.
  _gathering.Stop();
  _engine.Deck.WhenScoringCardAllThrown();
  WhenAllCardsAreThrown();
}

void TurnHandlerHearts::WhenAllCardsAreThrown() {
  _skip = SkipState::unavailable;
  GameTable& table = _engine.Table();
  table.Show(TablePart::skipButton, false);
  table.ResetThrownCardsHistory();
  table.Show(TablePart::thrownHistory, false);
  _engine.Flow().StartTask(_engine.Game.ScoreTheRound());
}

}  // namespace hearts
