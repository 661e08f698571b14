/*
 * Keeps the trick on the table and the list of cards played this round, and answers the rule
 * questions that depend on them. A throw enters both lists at once, along with the seat's
 * ThrownCard and the heart count, while ClearThrownCard empties the trick but leaves the round's
 * list. The rule functions work on plain card values, so SituationOf copies the hands, the trick
 * and the flags into a snapshot for each question.
 */
#include "foundation/reports/print_log.h"
#include "hearts/hearts_engine.h"
#include "hearts/rules/rules.h"
#include "hearts/statistics/user_data_manager.h"

namespace hearts {

Situation CardManagerHearts::SituationOf(Seat seat) const {
  Situation situation{.seat = seat,
                      .trick = ValuesOf(CurrentThrownCards),
                      .firstTrick = _engine.Game.isPassRound,
                      .heartsBroken = _engine.Game.isHeartBroken};
  for (const Seat each : kSeats) situation.hands[each] = ValuesOf(_engine.Seats[each].CardList);
  return situation;
}

bool CardManagerHearts::CanCardBeTouched(const Card& card) {
  if (!_engine.Seats.Human().Holds(card)) return false;
  // During the pass the rules of play do not apply, so any card of the human's hand will do.
  if (_engine.Game.canPassCard) return true;
  const Situation situation = SituationOf(kHumanSeat);
  if (_engine.Phase() == GamePhase::humanTurn && MustLeadHearts(situation)) {
    _engine.Game.isHeartBroken = true;
  }
  return Holds(LegalCards(situation), card.Value());
}

void CardManagerHearts::GlowCardAllowedToTouch() {
  for (Card* card : _engine.Seats.Human().CardList) {
    const bool allowed = CanCardBeTouched(*card);
    card->SetCardGlow(allowed);
    card->SetCardNotGlow(!allowed);
  }
}

void CardManagerHearts::AddToThrownCardList(Card& card) {
  // Read before the card is added, so it is false for a lead.
  const bool follows = !CurrentThrownCards.empty();
  _engine.Seats[card.ParentListIndex].ThrownCard = &card;
  CurrentThrownCards.push_back(&card);
  AllThrownCards.push_back(&card);
  if (card.Value().IsHeart()) {
    ++_engine.Game.HeartCardCount;
    if (follows && card.ParentListIndex == kHumanSeat) PrintLog::Log("Heart broken by human");
    _engine.Game.isHeartBroken = true;
  }
}

Card& CardManagerHearts::WinnerOfTheTrick() const {
  // WinnerOf yields a position in the trick, not a seat: 2 means the third card thrown. The trick
  // must not be empty.
  return *CurrentThrownCards[static_cast<std::size_t>(WinnerOf(ValuesOf(CurrentThrownCards)))];
}

void CardManagerHearts::ClearThrownCard() {
  CurrentThrownCards.clear();
  for (PlayerHearts* player : _engine.Seats.GetPlayers()) player->ThrownCard = nullptr;
}

bool CardManagerHearts::CanSkip() const {
  // Hearts are counted when thrown, not when gathered, so the trick on the table has to be checked
  // for points separately.
  return _engine.Game.hasQueenShown && _engine.Game.HeartCardCount == kCardsInSuit &&
         PointsIn(ValuesOf(CurrentThrownCards)) == 0 && _engine.Seats.Human().CardList.size() > 1;
}

void CardManagerHearts::WhenScoringCardAllThrown() {
  for (PlayerHearts* player : _engine.Seats.GetPlayers()) {
    // Each hand is emptied as its cards are appended. Cards of an unfinished trick were listed
    // when thrown and have left their hands, so they are not added twice.
    std::ranges::copy(std::exchange(player->CardList, {}), std::back_inserter(AllThrownCards));
  }
  for (Card* card : AllThrownCards) PutAway(*card);
  ClearThrownCard();
}

void CardManagerHearts::PutAway(Card& card) const {
  constexpr QPointF kBelowTheTable(0, -5);
  card.SetActive(false);
  card.Place(_engine.Table().SeatPosition(kHumanSeat) + kBelowTheTable, 1);
  card.SetFaceWithoutAnim(false);
}

void CardManagerHearts::CheckQueenOfSpadeCount() {
  // Has to read the human's count before the loop sets it to zero for the next round.
  if (_engine.Seats.Human().queenOfSpadeCount == 0) UserDataManager::IncrementAvoidQueenOfSpade();
  for (PlayerHearts* player : _engine.Seats.GetPlayers()) player->queenOfSpadeCount = 0;
}

}  // namespace hearts
