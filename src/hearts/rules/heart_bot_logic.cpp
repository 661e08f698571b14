/*
 * Picks a bot's cards by two scales: the power that wins a trick, and the danger of holding the
 * card. A throw is first narrowed to the legal cards, then treated as a lead, a card of the led
 * suit or a discard. In each case the level decides how much thought goes into it, from a random
 * or first card up to a look at the trick and the other hands.
 */
#include "hearts/rules/heart_bot_logic.h"

#include <limits>

#include "hearts/rules/rules.h"
#include "platform/core/random.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

// Ranks across suits: queen of spades 52, ace of hearts 51, ace of another suit 47, ten of hearts
// 40, ten of clubs 10.
constexpr auto kDanger = &CardValue::PowerValueHearts;

CardValue MostDangerous(const CardValues& cards) {
  return *std::ranges::max_element(cards, {}, kDanger);
}

CardValue LeastDangerous(const CardValues& cards) {
  return *std::ranges::min_element(cards, {}, kDanger);
}

CardValue Weakest(const CardValues& cards) {
  return *std::ranges::min_element(cards, {}, &CardValue::PowerVal);
}

CardValue AnyOf(const CardValues& cards, Random& random) {
  return cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size())))];
}

CardValues LessDangerousThan(int danger, const CardValues& cards) {
  return Where(cards, [danger](CardValue card) { return card.PowerValueHearts() < danger; });
}

bool CatchesTheQueen(CardValue card) {
  return card.Type() == Suit::spade && card.PowerVal() > kQueenOfSpades.PowerVal();
}

// Looks into the other hands for a lead that none of them can get under.
CardValue WhenPlayerIsLead(const CardValues& candidates, const Situation& situation) {
  // Stays at the maximum if nobody else holds a suit that could be led; every candidate then
  // passes as safe.
  int lowest = std::numeric_limits<int>::max();
  for (const Seat seat : kSeats) {
    if (seat == situation.seat) continue;
    for (const CardValue card : situation.hands[seat]) {
      // One limit serves all candidate suits together: if the others' lowest are the 4 of clubs
      // and the 6 of diamonds, only cards with a danger below 4 are safe.
      if (std::ranges::count(candidates, card.Type(), &CardValue::Type) == 0) continue;
      lowest = std::min(lowest, card.PowerValueHearts());
    }
  }
  const CardValues safe = LessDangerousThan(lowest, candidates);
  return safe.empty() ? Weakest(candidates) : MostDangerous(safe);
}

// `smallerCard` is the best card to duck with, if there is one.
CardValue WhenSuitCardPresent(std::optional<CardValue> smallerCard, CardValues matching,
                              const CardValues& trick) {
  if (PointsIn(trick) > 0) {
    // King and ace are kept back while points lie on the table: from the king and 5 of spades the
    // 5 is played.
    if (std::ranges::any_of(matching, CatchesTheQueen)) {
      const CardValues lower = Where(matching, std::not_fn(CatchesTheQueen));
      return MostDangerous(lower.empty() ? matching : lower);
    }
  } else if (trick.front().Type() == Suit::spade) {
    // The queen can now go under a higher spade. Ducking by danger would never choose her, as
    // nothing exceeds her 52.
    if (std::ranges::any_of(trick, CatchesTheQueen)) return MostDangerous(matching);
    if (matching.size() > 1) std::erase(matching, kQueenOfSpades);
  }
  if (smallerCard) return *smallerCard;
  // With nothing to duck with, the last seat gets rid of its worst card, while an earlier seat
  // stays low in the hope of being beaten. Over a 5 of clubs, with the 9 and the king, the last
  // seat plays the king and an earlier one the 9.
  const bool playsLast = trick.size() == kSeatCount - 1;
  return playsLast ? MostDangerous(matching) : LeastDangerous(matching);
}

CardValue MatchingCardFound(const CardValues& matching, const CardValues& trick) {
  // Only the led suit can win, so other cards are ignored. If the 9 is highest and the hand has 4,
  // 7 and jack, the 7 ducks.
  const CardValue toDuck = MostDangerous(OfSuit(trick, trick.front().Type()));
  const CardValues ducking = LessDangerousThan(toDuck.PowerValueHearts(), matching);
  return WhenSuitCardPresent(ducking.empty() ? std::nullopt : std::optional(MostDangerous(ducking)),
                             matching, trick);
}

CardValue Lead(BotLevel level, const CardValues& legal, const Situation& situation,
               Random& random) {
  if (situation.firstTrick || MustLeadHearts(situation)) return Weakest(legal);
  if (level == BotLevel::Advanced) return WhenPlayerIsLead(legal, situation);
  return level == BotLevel::Intermediate ? Weakest(legal) : AnyOf(legal, random);
}

CardValue FollowSuit(BotLevel level, const CardValues& legal, const CardValues& trick,
                     Random& random) {
  if (level == BotLevel::Advanced) return MatchingCardFound(legal, trick);
  return level == BotLevel::Intermediate ? LeastDangerous(legal) : AnyOf(legal, random);
}

CardValue Discard(BotLevel level, const CardValues& legal, bool firstTrick, Random& random) {
  if (firstTrick || level == BotLevel::Intermediate) return MostDangerous(legal);
  if (level == BotLevel::Beginner) return legal.front();

  const CardValues scoring = Where(legal, [](CardValue card) { return card.Points() > 0; });
  if (!scoring.empty()) return MostDangerous(scoring);
  const int most = MostDangerous(legal).PowerValueHearts();
  // Equal danger is common here: the kings of clubs, diamonds and spades are all 46, and chance
  // decides between them.
  return AnyOf(Where(legal, [most](CardValue card) { return card.PowerValueHearts() == most; }),
               random);
}

struct BotSetting {
  BotLevel level = BotLevel::Intermediate;
};

}  // namespace

BotLevel& HeartBotLogic::Botlevel() { return PerRun<BotSetting>().level; }

CardValues HeartBotLogic::ChooseCardToPass(BotLevel level, CardValues hand, int totalCardToTake) {
  CardValues chosen;
  while (std::ssize(chosen) < totalCardToTake && !hand.empty()) {
    chosen.push_back(level == BotLevel::Beginner ? hand.front() : MostDangerous(hand));
    // Works on the function's own copy of the hand; without it the same card would be chosen
    // again.
    std::erase(hand, chosen.back());
  }
  return chosen;
}

CardValue HeartBotLogic::ChooseCardToThrow(BotLevel level, const Situation& situation,
                                           Random& random) {
  const CardValues legal = LegalCards(situation);
  if (situation.Leads()) return Lead(level, legal, situation, random);
  // One card is enough to tell, because `LegalCards` returns either only the led suit or, when the
  // hand has none, other suits.
  if (legal.front().Type() == situation.trick.front().Type()) {
    return FollowSuit(level, legal, situation.trick, random);
  }
  return Discard(level, legal, situation.firstTrick, random);
}

}  // namespace hearts
