/*
 * Checks the rules and the bots' choices on hands written as short text, without an engine or a
 * table. Most cases are rows of a situation and its expected answer, built by SituationWith() and
 * compared as card values. PlayRound() goes further and lets four bots of one level play out a
 * shuffled deck, keeping turn, trick and broken hearts by itself. The last test folds 150 such
 * rounds into one number, which also shows changes that no row covers.
 */
#include "hearts/rules/rules.h"

#include <gmock/gmock.h>

#include "card_text.h"
#include "hearts/cards/utility_vantle.h"
#include "hearts/rules/heart_bot_logic.h"
#include "hearts/seats/table_fit.h"
#include "platform/core/random.h"

namespace hearts {
namespace {

using enum BotLevel;
using testing::ElementsAre;

enum class Moment { firstTrick, unbroken, broken };
using enum Moment;

// Gives the hand to seat 0 and the other hand to seat 1, and leaves seats 2 and 3 empty. The first
// trick and broken hearts are separate flags of the situation, but a Moment sets at most one of
// them.
Situation SituationWith(Moment moment, const char* hand, const char* trick,
                        const char* otherHand = "") {
  return {.hands = {{CardsOf(hand), CardsOf(otherHand), {}, {}}},
          .trick = CardsOf(trick),
          .firstTrick = moment == firstTrick,
          .heartsBroken = moment == broken};
}

TEST(Rules, DangerRisesFromPlainCardsThroughHeartsToTheQueen) {
  std::vector<int> dangers;
  for (const CardValue card : CardsOf("2C TD 2H TH JS KD AS JH AH QS")) {
    dangers.push_back(card.PowerValueHearts());
  }
  // The expected values overlap the suits on purpose: 2H and TH are 30 above their rank, JS, KD
  // and AS 33 above it, and JH and AH 37 above it. So the ace of spades (47) is worse than the ten
  // of hearts (40) but better than the jack (48), and the queen of spades tops them with 52.
  EXPECT_THAT(dangers, ElementsAre(2, 10, 32, 40, 44, 46, 47, 48, 51, 52));
}

TEST(Rules, OnlyLegalCardsAreOffered) {
  // The rows hold each rule beside its exception. Point cards are barred from the first trick
  // unless the hand has nothing else, and hearts may not be led before they are broken unless the
  // hand is all hearts. The queen of spades may be led at that time.
  const struct {
    Moment moment;
    const char *hand, *trick, *legal;
  } cases[] = {
      {firstTrick, "AC 2C 5D", "", "2C"},
      {firstTrick, "QS 3H 5D KS", "2C", "5D KS"},
      {firstTrick, "QS 3H", "2C", "QS 3H"},
      {unbroken, "3H 9H 5D", "", "5D"},
      {unbroken, "3H QS", "", "QS"},
      {unbroken, "3H 9H", "", "3H 9H"},
      {broken, "3H 5D", "", "3H 5D"},
      {unbroken, "3H 5D 9D", "KD 2C", "5D 9D"},
      {unbroken, "3H QS 5C", "KD", "3H QS 5C"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(LegalCards(SituationWith(each.moment, each.hand, each.trick)), CardsOf(each.legal))
        << each.hand << " after " << each.trick;
  }
}

TEST(Rules, TheHighestCardOfTheLeadSuitWins) {
  // The answer is a place in the trick, not a seat: KC at index 2 beats 7C, while AH is of another
  // suit and cannot win.
  EXPECT_EQ(WinnerOf(CardsOf("7C AH KC 2C")), 2);
  EXPECT_EQ(WinnerOf(CardsOf("KS QS 2S AS")), 3);
  EXPECT_EQ(WinnerOf(CardsOf("2D AS AH AC")), 0);
  // Three hearts at 1 point each and the queen at 13 make 16.
  EXPECT_EQ(PointsIn(CardsOf("2H QS AH 9H")), 16);
}

TEST(Rules, ScoresMoonAndRanks) {
  // Only the full 26 is turned round onto the others; 25 points stay with the seat that took them.
  EXPECT_THAT(RoundScores({{0, 26, 0, 0}}), ElementsAre(26, 0, 26, 26));
  EXPECT_THAT(RoundScores({{25, 1, 0, 0}}), ElementsAre(25, 1, 0, 0));
  EXPECT_FALSE(EndsTheGame({{49, 10, 20, 30}}));
  EXPECT_TRUE(EndsTheGame({{0, 0, 50, 0}}));
  // The lowest score ranks first, and the tie at 30 keeps seat order, 0 before 2.
  EXPECT_THAT(SeatsByRank({{30, 12, 30, 50}}), ElementsAre(1, 0, 2, 3));
}

TEST(Rules, TheTableFitsTheScreen) {
  const TableFit scene{8, {{QPointF(0, -4), QPointF(9, 0), QPointF(0, 4), QPointF(-9, 0)}}};
  EXPECT_EQ(scene.FittedTo(1.8).cameraSize, 6);
  EXPECT_EQ(scene.FittedTo(1.65).cameraSize, 6.8);
  EXPECT_EQ(scene.FittedTo(1.5).seats, scene.seats);
  // The side seats come in from 9 to 5 here but stand at 6 for the still smaller value 1, so the
  // layout changes in steps and not on one sliding scale.
  EXPECT_THAT(scene.FittedTo(1.25).seats,
              ElementsAre(QPointF(0, -4), QPointF(5, 0.5), QPointF(0, 4.5), QPointF(-5, 0.5)));
  EXPECT_EQ(scene.FittedTo(1).seats[1], QPointF(6, 0.5));
}

TEST(Rules, TableHelpersAnswerForAnySeatAndAnyHand) {
  EXPECT_EQ(UtilityVantle::GetCardDistributionPosition(3, {-9, 0}), QPointF(-11.5, 0));
  // An unknown seat gets the origin here, but GetWinningCardPositionOfPlayer() hands the given
  // position back unchanged.
  EXPECT_EQ(UtilityVantle::GetCardDistributionPosition(4, {-9, 0}), QPointF());
  EXPECT_EQ(UtilityVantle::GetWinningCardPositionOfPlayer(0, {0, -4}), QPointF(0, -10));
  EXPECT_EQ(UtilityVantle::GetWinningCardPositionOfPlayer(-1, {0, -4}), QPointF(0, -4));
  EXPECT_EQ(UtilityVantle::GetDialogueBoxPos(7), QPointF());
  // 20 is the answer when the card is not in the list, so a caller must not use it as an index
  // unchecked.
  EXPECT_EQ(UtilityVantle::GetIndexInList(CardsOf("2C 3C"), 5, Suit::clubs), 20);
  // Spades, hearts and clubs have four cards each, and the tie goes to clubs.
  EXPECT_EQ(UtilityVantle::MaxnumTaasType(CardsOf("2S 3S 4S 5S 2H 3H 4H 5H 2C 3C 4C 5C")),
            Suit::clubs);
  EXPECT_EQ(
      UtilityVantle::HighestTopCardOfType(CardsOf("2D QD JD"), CardsOf("KD AD 5D"), Suit::diamond),
      1);
}

TEST(Bots, PassTheirFirstOrTheirMostDangerousCards) {
  const CardValues hand = CardsOf("2C AC 3D AD KH QS");
  EXPECT_EQ(HeartBotLogic::ChooseCardToPass(Beginner, hand, 3), CardsOf("2C AC 3D"));
  // AC and AD are both aces of plain suits; the one that stands earlier in the hand is passed.
  EXPECT_EQ(HeartBotLogic::ChooseCardToPass(Advanced, hand, 3), CardsOf("QS KH AC"));
}

TEST(Bots, PlayByTheirLevel) {
  // Only the advanced rows name another hand, because that bot's lead depends on it. Against 6C it
  // leads 5C, its highest club that still loses; against a lone 2C its clubs would win, so it
  // leads 2D under the 9D. Its last row sits in the fourth seat, where 8D and KD both win, so it
  // gets rid of the king.
  const struct {
    BotLevel level;
    Moment moment;
    const char *hand, *trick, *played, *otherHand = "";
  } cases[] = {
      {Beginner, firstTrick, "AC 2C", "", "2C"},
      {Beginner, firstTrick, "KD AH QS AS", "2C", "AS"},
      {Beginner, firstTrick, "AH QS", "2C", "QS"},
      {Beginner, unbroken, "9H 4H", "", "4H"},
      {Beginner, unbroken, "3D QS", "5C", "3D"},
      {Intermediate, unbroken, "4C 9D 3H", "", "4C"},
      {Intermediate, broken, "4C 9D 3H", "", "3H"},
      {Intermediate, broken, "QS KS", "2S", "KS"},
      {Intermediate, broken, "AD 2H", "2S", "AD"},
      {Advanced, broken, "3C 5C 2D", "", "5C", "6C 9D 2S"},
      {Advanced, broken, "3C 5C 2D", "", "2D", "2C 9D"},
      {Advanced, broken, "AD 2H QS", "2C", "QS"},
      {Advanced, broken, "AD 2H 9H", "2C", "9H"},
      {Advanced, broken, "5S KS", "7S 2H", "5S"},
      {Advanced, broken, "5S QS KS", "7S 2H", "QS"},
      {Advanced, broken, "5S QS", "7S AS", "QS"},
      {Advanced, broken, "9S JS QS", "2S 3S 4S", "JS"},
      {Advanced, broken, "3D 8D KD", "9D", "8D"},
      {Advanced, broken, "8D KD", "2D 2H", "8D"},
      {Advanced, broken, "8D KD", "2D 2H 3D", "KD"},
  };
  Random random(1);
  for (const auto& each : cases) {
    const Situation situation = SituationWith(each.moment, each.hand, each.trick, each.otherHand);
    EXPECT_EQ(HeartBotLogic::ChooseCardToThrow(each.level, situation, random), CardOf(each.played))
        << NameOf(each.level) << " with " << each.hand << " after " << each.trick;
  }
}

// Every card of one round between four bots, in the order played.
CardValues PlayRound(BotLevel level, Random& random) {
  CardValues deck = NewDeck();
  Shuffle(deck, random);
  Situation now{.firstTrick = true};
  for (Seat seat = 0; const CardValue card : deck) {
    // Whoever is dealt the two of clubs leads the first trick.
    if (card == kTwoOfClubs) now.seat = seat;
    now.hands[seat].push_back(card);
    seat = SeatAfter(seat);
  }
  for (CardValues& hand : now.hands) std::ranges::sort(hand, InHandOrder);

  CardValues played;
  while (played.size() < kCardsInDeck) {
    const CardValue card = HeartBotLogic::ChooseCardToThrow(level, now, random);
    played.push_back(card);
    std::erase(now.hands[now.seat], card);
    now.trick.push_back(card);
    // Updated after the choice, so a bot decides on the state before its own card.
    now.heartsBroken |= card.IsHeart();
    now.seat = SeatAfter(now.seat);
    if (now.trick.size() < kSeatCount) continue;
    // After four cards the turn is back at the leader, so stepping on by the winner's index
    // reaches the winning seat: leader 2 and index 3 give seat 1. The exchange also empties the
    // trick for the next lead.
    now.seat = SeatAfter(now.seat, WinnerOf(std::exchange(now.trick, {})));
    now.firstTrick = false;
  }
  return played;
}

// A refactoring leaves this number alone; only a deliberate change to the shuffle, the rules or the
// bots may move it.
TEST(Bots, PlayAsTheyAlwaysHave) {
  Random random(2025);
  std::uint32_t fingerprint = 0;
  for (const BotLevel level : {Beginner, Intermediate, Advanced}) {
    for (int round = 0; round < 50; ++round) {
      for (const CardValue card : PlayRound(level, random)) {
        // Multiplying first makes the order count: indices 1 then 2 give 55, but 2 then 1 give
        // 107. Unsigned arithmetic wraps with a defined result, so the 7,800 cards may overflow
        // it.
        fingerprint = fingerprint * 53 + static_cast<std::uint32_t>(card.Index);
      }
    }
  }
  EXPECT_EQ(fingerprint, 127520740U);
}

}  // namespace
}  // namespace hearts
