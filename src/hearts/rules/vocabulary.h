// The words of the game: suits, cards, seats and passes, as plain values.
#pragma once

#include <array>
#include <compare>
#include <vector>

namespace hearts {

inline constexpr int kCardsInSuit = 13;
inline constexpr int kCardsInDeck = 52;
inline constexpr int kCardsInHand = 13;
inline constexpr int kCardsInPass = 3;
inline constexpr int kQueenPoints = 13;
inline constexpr int kPointsInRound = 26;
inline constexpr int kGameOverPoints = 50;

// In the order of the blocks of card indices.
enum class Suit { spade, heart, clubs, diamond };

constexpr const char* NameOf(Suit suit) {
  return std::array{"spade", "heart", "clubs", "diamond"}.at(static_cast<std::size_t>(suit));
}

// One of the 52 cards.
struct CardValue {
  static constexpr int kAce = 1;
  static constexpr int kJack = 11;
  static constexpr int kQueen = 12;
  static constexpr int kKing = 13;

  static constexpr CardValue Of(int cardNum, Suit suit) {
    return {static_cast<int>(suit) * kCardsInSuit + cardNum - 1};
  }

  constexpr Suit Type() const { return static_cast<Suit>(Index / kCardsInSuit); }
  constexpr bool IsHeart() const { return Type() == Suit::heart; }
  constexpr bool IsQueenOfSpades() const { return *this == Of(kQueen, Suit::spade); }
  constexpr const char* Color() const {
    return IsHeart() || Type() == Suit::diamond ? "red" : "black";
  }

  // Ace 1 to king 13.
  constexpr int CardNum() const { return Index % kCardsInSuit + 1; }
  // What wins a trick: two 2 to ace 14.
  constexpr int PowerVal() const { return CardNum() == kAce ? kKing + 1 : CardNum(); }
  // How dangerous the card is to hold: 2 to 52.
  constexpr int PowerValueHearts() const {
    if (IsQueenOfSpades()) return 52;
    if (PowerVal() >= kJack) return PowerVal() + (IsHeart() ? 37 : 33);
    return PowerVal() + (IsHeart() ? 30 : 0);
  }
  constexpr int Points() const {
    if (IsQueenOfSpades()) return kQueenPoints;
    return IsHeart() ? 1 : 0;
  }

  constexpr bool operator==(const CardValue&) const = default;

  // 0 to 51, in blocks of a suit from the ace to the king.
  int Index = 0;
};

using CardValues = std::vector<CardValue>;

inline constexpr CardValue kQueenOfSpades = CardValue::Of(CardValue::kQueen, Suit::spade);
inline constexpr CardValue kTwoOfClubs = CardValue::Of(2, Suit::clubs);

// 0 the human at the bottom, 1 right, 2 top, 3 left, which is also the order of play.
using Seat = int;

inline constexpr int kSeatCount = 4;
inline constexpr Seat kHumanSeat = 0;
inline constexpr std::array<Seat, kSeatCount> kSeats{0, 1, 2, 3};

constexpr Seat SeatAfter(Seat seat, int places = 1) { return (seat + places) % kSeatCount; }

template <class T>
struct PerSeat : std::array<T, kSeatCount> {
  constexpr T& operator[](Seat seat) { return this->at(static_cast<std::size_t>(seat)); }
  constexpr const T& operator[](Seat seat) const {
    return this->at(static_cast<std::size_t>(seat));
  }
};

enum class PassDirection { LEFT, RIGHT, CROSS, NONE };

enum class BotLevel { Beginner, Intermediate, Advanced };

constexpr const char* NameOf(BotLevel level) {
  return std::array{"Beginner", "Intermediate", "Advanced"}.at(static_cast<std::size_t>(level));
}

// Everything that decides what a seat may play, and what a bot does play.
struct Situation {
  const CardValues& Hand() const { return hands[seat]; }
  bool Leads() const { return trick.empty(); }

  Seat seat = kHumanSeat;
  PerSeat<CardValues> hands{};
  // The cards on the table, the lead first.
  CardValues trick;
  bool firstTrick = false;
  bool heartsBroken = false;
};

}  // namespace hearts
