/*
 * Offers stateless helpers for the card table. The speed functions go through the stored
 * preference, the seat functions push a place outward from the table's centre, and the searches
 * compare card values by suit and power. Sorting and shuffling work in place on lists of card
 * pointers and leave the cards themselves alone.
 */
#include "hearts/cards/utility_vantle.h"

#include <cmath>
#include <string_view>

#include "foundation/state/constant.h"
#include "hearts/rules/rules.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

// Directions with y up: seat 0 is at the bottom, 1 on the right, 2 at the top and 3 on the left.
constexpr PerSeat<QPointF> kOutward{{QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)}};

bool IsSeat(Seat seat) { return seat >= 0 && seat < kSeatCount; }

int PositionIn(const CardValues& cards, CardValues::const_iterator found) {
  return found == cards.end() ? UtilityVantle::kNotFound : static_cast<int>(found - cards.begin());
}

}  // namespace

void UtilityVantle::SetTimeScale(float speed) {
  Preferences::SetFloat(Constant::VantleGameSpeed, speed);
  // Reads the value back, so a new speed passes the same check as a stored one.
  ResumeTimeScale();
}

void UtilityVantle::ResumeTimeScale() {
  const float speed = Preferences::GetFloat(Constant::VantleGameSpeed, Constant::DefaultGameSpeed);
  // A damaged value would hold every game still, with no way to the slider that changes it.
  Time::SetScale(std::isnormal(speed) && speed > 0 ? speed : Constant::DefaultGameSpeed);
}

// The preference is left alone, so ResumeTimeScale can bring the old speed back.
void UtilityVantle::MakeTimeScaleZero() { Time::SetScale(0); }

void UtilityVantle::PlayClickSound() { MainAudioManager::Play(SoundToPlayEnum::ButtonClick); }

void UtilityVantle::SortCardListIndex(Cards& cards) {
  std::ranges::sort(cards, InDisplayOrder, &Card::Value);
}

QPointF UtilityVantle::GetCardDistributionPosition(Seat seat, QPointF seatPosition) {
  return IsSeat(seat) ? seatPosition + 2.5 * kOutward[seat] : QPointF();
}

QPointF UtilityVantle::GetWinningCardPositionOfPlayer(Seat seat, QPointF seatPosition) {
  // Doubling carries the cards past the seat: seat 1 at (4, 0) gives (10, 0).
  return IsSeat(seat) ? 2 * (seatPosition + kOutward[seat]) : seatPosition;
}

QPointF UtilityVantle::GetDialogueBoxPos(Seat id) {
  constexpr PerSeat<QPointF> kPlaces{
      {QPointF(0, 0), QPointF(-50, 65), QPointF(-50, -10), QPointF(60, 40)}};
  return IsSeat(id) ? kPlaces[id] : QPointF();
}

int UtilityVantle::IndexNumberAccordingToType(Suit suit) {
  // Indexed by the enum's number; a value outside 0 to 3 makes `at` throw.
  return std::array{0, 3, 2, 1}.at(static_cast<std::size_t>(suit));
}

bool UtilityVantle::CheckCardInList(const CardValues& cards, int cardnum, Suit suit) {
  return Holds(cards, CardValue::Of(cardnum, suit));
}

int UtilityVantle::CardTypeCount(const CardValues& cards, Suit suit) {
  return static_cast<int>(std::ranges::count(cards, suit, &CardValue::Type));
}

int UtilityVantle::GetIndexInList(const CardValues& cards, int cardnum, Suit suit) {
  return PositionIn(cards, std::ranges::find(cards, CardValue::Of(cardnum, suit)));
}

Suit UtilityVantle::MaxnumTaasType(const CardValues& cards) {
  constexpr std::array kByPrecedence{Suit::clubs, Suit::heart, Suit::diamond, Suit::spade};
  // max_element keeps the first of equal counts, so the order of the array settles ties.
  return *std::ranges::max_element(kByPrecedence, {},
                                   [&cards](Suit suit) { return CardTypeCount(cards, suit); });
}

int UtilityVantle::HighestTopCardOfType(const CardValues& hand, const CardValues& played,
                                        Suit suit) {
  const int acePower = CardValue::Of(CardValue::kAce, suit).PowerVal();
  const auto isTop = [&](CardValue card) {
    const auto above = std::ranges::count_if(
        played, [card](CardValue other) { return Util::Vantle::IsCurrentCardLarger(card, other); });
    // A card is on top when the higher ones of its suit have all been played. With king and ace
    // gone, the queen has 12 + 2 = 14, the ace's power; the jack has 11 + 2 = 13 and fails, as the
    // queen is still out.
    return card.Type() == suit && card.PowerVal() + above == acePower;
  };
  return PositionIn(hand, std::ranges::find_if(hand, isTop));
}

bool Util::Vantle::IsCurrentCardLarger(CardValue previous, CardValue current) {
  // Cards of different suits do not beat each other here, whichever way round they are given.
  return previous.Type() == current.Type() && previous.PowerVal() < current.PowerVal();
}

void Util::SuffleCards(Cards& cards) {
  // An empty list gives -1 and a single card 0, so in both cases the loop does not run.
  const int count = static_cast<int>(cards.size()) - 1;
  for (int i = 0; i < count; ++i) {
    std::iter_swap(cards.begin() + i, cards.begin() + Random::Play().Range(0, count));
  }
}

void Util::SortPlayerCard(Cards& cards) {
  std::ranges::sort(cards, {}, [](const Card* card) {
    // The string_view makes the names compare as text.
    return std::pair(std::string_view(NameOf(card->Value().Type())), card->Value().CardNum());
  });
}

void Util::SortByNumber(Cards& cards) {
  // Cards of equal number from different suits end up in no fixed order.
  std::ranges::sort(cards, {}, [](const Card* card) { return card->Value().CardNum(); });
}

QVector3D Util::ChangeMySingleCoordinate(int xyz, QVector3D pos, float value) {
  pos[xyz == 1 || xyz == 2 ? xyz - 1 : 2] = value;
  return pos;
}

}  // namespace hearts
