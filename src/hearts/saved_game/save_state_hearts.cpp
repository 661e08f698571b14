/*
 * Decides whether a stored game can be carried on, and works out hands, turn and totals from it.
 * FindFault goes from plain number ranges to rules that relate the cards to one another and stops
 * at the first fault found. The order matters, because the later checks use stored numbers as
 * seats and subscripts. Throughout, a card in the trick is expected in two lists at once, the
 * trick and all thrown cards, and may also still be listed by its seat.
 */
#include "hearts/saved_game/save_state_hearts.h"

#include <numeric>

#include "hearts/rules/rules.h"

namespace hearts {
namespace {

// Far beyond any game, and small enough that no sum overflows.
constexpr int kLargestCount = 10'000;

// Accepts 0 and refuses the limit itself. Callers that want the limit included pass one more.
bool Below(int limit, std::int64_t value) { return value >= 0 && value < limit; }

bool InRange(const std::vector<CardData>& cards) {
  return std::ranges::all_of(cards, [](const CardData& card) {
    return Below(kCardsInDeck, card.cardIndex) && Below(kSeatCount, card.parentIndex);
  });
}

bool NumbersAreInRange(const SaveStateHearts& state, int botProfileCount) {
  for (Seat seat = 0; const PlayerStateHearts& player : state.playerList) {
    // The entries must stand in seat order, so the third must have Index 2, because HandOf finds a
    // seat by its position in the list.
    const bool sound = player.Index == seat++ && InRange(player.cardDataList) &&
                       Below(botProfileCount, player.BotProfileIndex) &&
                       Below(kLargestCount, player.ScoreHand) &&
                       Below(kLargestCount, player.queenOfSpadeCount);
    if (!sound) return false;
  }
  // The limits are exclusive, hence the two additions of 1: heartCount may equal a whole suit, and
  // directionIndex may be NONE.
  return InRange(state.allThrownCardList) && InRange(state.currentThrownCards) &&
         state.gameRound >= 1 && state.gameRound < kLargestCount &&
         Below(kSeatCount, state.playerTurn) && Below(kCardsInSuit + 1, state.heartCount) &&
         Below(static_cast<int>(PassDirection::NONE) + 1, state.directionIndex) &&
         state.EntryFee >= 0;
}

bool SheetIsSound(const std::vector<ScoreData>& sheet) {
  if (!sheet.empty() && sheet.size() != kSeatCount) return false;
  // An empty sheet never reaches the lambda, so front() is only called when there is a column.
  // Rounds and scores both stay below 10,000, so a column sums to at most 9,999 * 9,999 =
  // 99,980,001, which fits an int.
  return std::ranges::all_of(sheet, [&sheet](const ScoreData& column) {
    const std::vector<int>& scores = column.roundScores;
    return scores.size() == sheet.front().roundScores.size() && scores.size() < kLargestCount &&
           std::ranges::all_of(scores, [](int score) { return Below(kLargestCount, score); });
  });
}

bool TrickIsSound(const SaveStateHearts& state) {
  const std::vector<CardData>& trick = state.currentThrownCards;
  for (int place = 0; const CardData& card : trick) {
    // The seats must follow one another from the leader on, and a card must occur once in the
    // trick and once among all thrown cards.
    const bool sound =
        card.parentIndex == SeatAfter(trick.front().parentIndex, place++) &&
        std::ranges::count(trick, card.cardIndex, &CardData::cardIndex) == 1 &&
        std::ranges::count(state.allThrownCardList, card.cardIndex, &CardData::cardIndex) == 1;
    if (!sound) return false;
  }
  return trick.size() <= kSeatCount;
}

// Thrown cards and hands together must make exactly one deck. A card in flight is counted once,
// since HandOf leaves it out.
std::optional<QString> FindFaultInCards(const SaveStateHearts& state) {
  CardValues cards;
  for (const CardData& card : state.allThrownCardList) cards.push_back({card.cardIndex});
  PerSeat<std::ptrdiff_t> heldAtTheLead{};
  for (const Seat seat : kSeats) {
    const CardValues hand = state.HandOf(seat);
    cards.insert(cards.end(), hand.begin(), hand.end());
    // Adds back the card already played to this trick: a seat with five cards left and one thrown
    // counts six, like a seat that still holds six.
    heldAtTheLead[seat] = std::ssize(hand) + std::ranges::count(state.currentThrownCards, seat,
                                                                &CardData::parentIndex);
  }
  std::ranges::sort(cards, {}, &CardValue::Index);

  if (!state.cardSpread) {
    return cards.empty() ? std::nullopt : std::optional<QString>("cards are out before the deal");
  }
  if (cards != NewDeck()) return "a card is missing or appears twice";
  if (std::ranges::count(heldAtTheLead, heldAtTheLead[0]) != kSeatCount) {
    return "the hands differ in length";
  }
  return std::nullopt;
}

std::optional<QString> FindFaultInPhase(const SaveStateHearts& state) {
  if (!state.cardSpread || EndsTheGame(TotalsOf(state.scoreDataList))) return std::nullopt;
  // Until the pass is over, no card may have been thrown.
  if (!state.continueBtnPressed || state.canPassCard) {
    if (!state.allThrownCardList.empty()) return "cards were played before the pass";
  } else if (state.isPassRound && state.currentThrownCards.empty() && !state.RoundIsFinished()) {
    // With isPassRound set and no trick begun, the next card is the first lead, so the seat to
    // play must hold the two of clubs.
    if (!Holds(state.HandOf(state.playerTurn), kTwoOfClubs)) {
      return "the first leader does not hold the two of clubs";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> SaveStateHearts::FindFault(int botProfileCount) const {
  // Comes before all else because HandOf subscripts playerList with any of the four seats.
  if (playerList.size() != kSeatCount) return "it does not have four seats";
  if (!NumbersAreInRange(*this, botProfileCount)) return "a number is out of range";
  if (!SheetIsSound(scoreDataList)) return "the score sheet is malformed";
  if (!TrickIsSound(*this)) return "the trick is malformed";
  if (auto fault = FindFaultInCards(*this)) return fault;
  return FindFaultInPhase(*this);
}

CardValues SaveStateHearts::HandOf(Seat seat) const {
  CardValues hand;
  for (const CardData& card : playerList[static_cast<std::size_t>(seat)].cardDataList) {
    // Matches on card and seat together. A card listed here but thrown by another seat stays in
    // the hand, and so shows up as a duplicate in FindFaultInCards.
    const bool thrown = std::ranges::count(currentThrownCards, CardData{card.cardIndex, seat}) > 0;
    if (!thrown) hand.push_back({card.cardIndex});
  }
  return hand;
}

// The trick says who has played; a seat's `Thrown` may be left over from a skipped round.
Seat SaveStateHearts::SeatToPlay() const {
  return currentThrownCards.empty() ? playerTurn : SeatAfter(currentThrownCards.back().parentIndex);
}

bool SaveStateHearts::RoundIsFinished() const {
  // The thrown cards already number a full deck while the last trick lies on the table; only the
  // empty trick shows that it has been taken.
  return allThrownCardList.size() == kCardsInDeck && currentThrownCards.empty();
}

// Columns belong to seats by position, and playerId is not read. An empty sheet gives four zeros.
PerSeat<int> TotalsOf(const std::vector<ScoreData>& sheet) {
  PerSeat<int> totals{};
  for (Seat seat = 0; const ScoreData& column : sheet) {
    totals[seat++] = std::reduce(column.roundScores.begin(), column.roundScores.end());
  }
  return totals;
}

}  // namespace hearts
