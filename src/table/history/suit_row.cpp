/*
 * Turns a suit and the set of played cards into one line of tagged text. The path runs from the
 * suit's cards, through an optional sort by power, to a rank name for each, which is then coloured
 * and perhaps struck through. Nothing is kept between calls, so the same style and cards give the
 * same text.
 */
#include "table/history/suit_row.h"

#include "hearts/rules/rules.h"

namespace hearts {

Sprite IconOf(Suit suit) {
  return QString("Images/icons/") + (suit == Suit::clubs ? "club" : NameOf(suit));
}

QString RankName(int cardNum) {
  switch (cardNum) {
    case CardValue::kAce:
      return "A";
    case CardValue::kJack:
      return "J";
    case CardValue::kQueen:
      return "Q";
    case CardValue::kKing:
      return "K";
    default:
      return QString::number(cardNum);
  }
}

QString SuitRowStyle::GetUpdatedThrownCardsString(Suit suit, const CardValues& played) const {
  CardValues cards = OfSuit(NewDeck(), suit);
  if (DisplayInDescendingPowerValue) {
    std::ranges::sort(cards, std::greater(), &CardValue::PowerVal);
    // The partition is stable, so both groups stay in descending order: with the ten and nine
    // played, the row goes from jack to eight, and ten and nine come last.
    if (ShowThrownCardsAtLast) {
      std::ranges::stable_partition(cards, [&](CardValue card) { return !Holds(played, card); });
    }
  }
  QString row;
  for (const CardValue card : cards) row += GetCardValue(card.CardNum(), Holds(played, card));
  return row;
}

QString SuitRowStyle::GetCardValue(int cardNum, bool disable) const {
  return GetStringWithColor(" " + RankName(cardNum), disable);
}

QString SuitRowStyle::GetStringWithColor(const QString& value, bool disable) const {
  return QString("<color='%1'>%2</color>")
      .arg(disable ? DissableCharacterColor : NormalCharacterColor,
           disable && StrikeTheDisabledCharacter ? StrikeThrough(value) : value);
}

QString SuitRowStyle::StrikeThrough(const QString& text) {
  // A combining character draws over the one before it, so the stroke follows each character; "10"
  // needs two.
  constexpr QChar kLongStrokeOverlay(0x0336);
  QString struck;
  for (const QChar character : text) struck.append(character).append(kLongStrokeOverlay);
  return struck;
}

}  // namespace hearts
