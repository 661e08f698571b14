// The rules of Hearts as plain functions of the cards, with no timing and no drawing.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

#include "hearts/rules/vocabulary.h"

namespace hearts {

class Random;

CardValues Where(const CardValues& cards, const auto& wanted) {
  CardValues found;
  std::ranges::copy_if(cards, std::back_inserter(found), wanted);
  return found;
}
CardValues OfSuit(const CardValues& cards, Suit suit);
bool Holds(const CardValues& cards, CardValue card);

// The deck in index order.
CardValues NewDeck();
void Shuffle(CardValues& deck, Random& random);
constexpr Seat DealerOf(int round) { return (round - 1) % kSeatCount; }

// How a bot holds its cards: clubs, diamonds, hearts, spades, each from the two to the ace.
bool InHandOrder(CardValue a, CardValue b);
// How the player sees them: spades, hearts, clubs, diamonds, each from the two to the ace.
bool InDisplayOrder(CardValue a, CardValue b);

PassDirection DirectionAfter(PassDirection direction);
Seat ReceiverOf(Seat giver, PassDirection direction);
std::array<Seat, kSeatCount> GiversInOrder(PassDirection direction);

// In hand order.
CardValues LegalCards(const Situation& situation);
// True when hearts are broken by a leader who holds nothing else.
bool MustLeadHearts(const Situation& situation);
// The position of the winning card in a trick of at least one card.
int WinnerOf(const CardValues& trick);
int PointsIn(const CardValues& cards);

std::optional<Seat> MoonShooter(const PerSeat<int>& pointsTaken);
// What the round adds to each total.
PerSeat<int> RoundScores(const PerSeat<int>& pointsTaken);
bool EndsTheGame(const PerSeat<int>& totals);
// The winner first. Equal totals keep seat order, so places are never shared.
std::array<Seat, kSeatCount> SeatsByRank(const PerSeat<int>& totals);

}  // namespace hearts
