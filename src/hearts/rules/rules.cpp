/*
 * Answers the questions of play from plain values: who passes to whom, what may be played, who
 * takes a trick and what a round costs. Apart from the shuffle, which changes the deck it is
 * given, the functions return new values and keep no state, so they can be called in any order.
 */
#include "hearts/rules/rules.h"

#include <string_view>
#include <utility>

#include "platform/core/random.h"

namespace hearts {

CardValues OfSuit(const CardValues& cards, Suit suit) {
  return Where(cards, [suit](CardValue card) { return card.Type() == suit; });
}

bool Holds(const CardValues& cards, CardValue card) {
  return std::ranges::find(cards, card) != cards.end();
}

CardValues NewDeck() {
  CardValues deck;
  for (int index = 0; index < kCardsInDeck; ++index) deck.push_back({index});
  return deck;
}

void Shuffle(CardValues& deck, Random& random) {
  const int count = static_cast<int>(deck.size());
  for (CardValue& card : deck) {
    std::swap(card, deck[static_cast<std::size_t>(random.Range(0, count))]);
  }
}

bool InHandOrder(CardValue a, CardValue b) {
  if (a.Type() == b.Type()) return a.PowerVal() < b.PowerVal();
  // Compares the names as text, which gives the alphabetical order clubs, diamond, heart, spade;
  // bare pointers would compare addresses.
  return std::string_view(NameOf(a.Type())) < NameOf(b.Type());
}

bool InDisplayOrder(CardValue a, CardValue b) {
  return a.Type() == b.Type() ? a.PowerVal() < b.PowerVal() : a.Type() < b.Type();
}

PassDirection DirectionAfter(PassDirection direction) {
  if (direction == PassDirection::NONE) return PassDirection::LEFT;
  return static_cast<PassDirection>(static_cast<int>(direction) + 1);
}

Seat ReceiverOf(Seat giver, PassDirection direction) {
  // Indexed by the direction's enum value, so both orders must change together. Seat 0 passes left
  // to 3, right to 1 and across to 2.
  constexpr std::array kPlacesOn{3, 1, 2, 0};
  return SeatAfter(giver, kPlacesOn.at(static_cast<std::size_t>(direction)));
}

std::array<Seat, kSeatCount> GiversInOrder(PassDirection direction) {
  // Each giver is followed by the seat that received from it where possible: to the left, 0 gives
  // to 3, then 3 to 2.
  if (direction == PassDirection::LEFT) return {0, 3, 2, 1};
  if (direction == PassDirection::CROSS) return {0, 2, 1, 3};
  return kSeats;
}

CardValues LegalCards(const Situation& situation) {
  const CardValues& hand = situation.Hand();
  CardValues preferred;
  if (!situation.Leads()) {
    preferred = OfSuit(hand, situation.trick.front().Type());
    if (preferred.empty() && situation.firstTrick) {
      preferred = Where(hand, [](CardValue card) { return card.Points() == 0; });
    }
  } else if (situation.firstTrick) {
    // Returned without the fallback below, so the result is empty unless the leader holds the two
    // of clubs.
    return Where(hand, [](CardValue card) { return card == kTwoOfClubs; });
  } else if (!situation.heartsBroken) {
    preferred = Where(hand, [](CardValue card) { return !card.IsHeart(); });
  }
  // An empty preference means that the rule cannot be met, such as a hand of nothing but hearts
  // before they are broken; then everything is allowed.
  return preferred.empty() ? hand : preferred;
}

bool MustLeadHearts(const Situation& situation) {
  return situation.Leads() && !situation.firstTrick && !situation.heartsBroken &&
         std::ranges::all_of(situation.Hand(), &CardValue::IsHeart);
}

int WinnerOf(const CardValues& trick) {
  const auto power = [lead = trick.front().Type()](CardValue card) {
    // Other suits count 0, below the led suit's minimum of 2. For 5 of clubs, ace of hearts, 9 of
    // clubs the powers are 5, 0, 9, and position 2 wins.
    return card.Type() == lead ? card.PowerVal() : 0;
  };
  return static_cast<int>(std::ranges::max_element(trick, {}, power) - trick.begin());
}

int PointsIn(const CardValues& cards) {
  int points = 0;
  for (const CardValue card : cards) points += card.Points();
  return points;
}

std::optional<Seat> MoonShooter(const PerSeat<int>& pointsTaken) {
  for (const Seat seat : kSeats) {
    if (pointsTaken[seat] == kPointsInRound) return seat;
  }
  return std::nullopt;
}

PerSeat<int> RoundScores(const PerSeat<int>& pointsTaken) {
  const auto shooter = MoonShooter(pointsTaken);
  if (!shooter) return pointsTaken;
  PerSeat<int> scores{};
  scores.fill(kPointsInRound);
  // If seat 2 took all 26 points, the scores are 26, 26, 0, 26.
  scores[*shooter] = 0;
  return scores;
}

bool EndsTheGame(const PerSeat<int>& totals) { return std::ranges::max(totals) >= kGameOverPoints; }

std::array<Seat, kSeatCount> SeatsByRank(const PerSeat<int>& totals) {
  auto seats = kSeats;
  // The seat breaks ties: totals 20, 8, 20, 51 give the order 1, 0, 2, 3.
  std::ranges::sort(seats, {}, [&totals](Seat seat) { return std::pair(totals[seat], seat); });
  return seats;
}

}  // namespace hearts
