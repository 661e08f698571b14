// The words of one row of the history: a suit's thirteen ranks, each in a colour tag that says
// whether it has been played.
#pragma once

#include <QString>

#include "hearts/rules/vocabulary.h"
#include "platform/storage/assets.h"

namespace hearts {

inline constexpr int kSuitCount = kCardsInDeck / kCardsInSuit;

Sprite IconOf(Suit suit);
// "A", "2" to "10", "J", "Q" or "K".
QString RankName(int cardNum);

struct SuitRowStyle {
  QString GetUpdatedThrownCardsString(Suit suit, const CardValues& played) const;
  QString GetCardValue(int cardNum, bool disable) const;
  QString GetStringWithColor(const QString& value, bool disable) const;
  static QString StrikeThrough(const QString& text);

  // Without it the ranks go from the ace to the king, and played ones keep their places.
  bool DisplayInDescendingPowerValue = true;
  bool ShowThrownCardsAtLast = true;
  QString NormalCharacterColor = "white";
  QString DissableCharacterColor = "#808080";
  bool StrikeTheDisabledCharacter = false;
};

}  // namespace hearts
