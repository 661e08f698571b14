// Cards as tests write them: "QS TH 2C".
#pragma once

#include <QStringList>
#include <ostream>

#include "hearts/rules/vocabulary.h"

namespace hearts {

// A letter's position is its value: Q stands at 11 and CardsOf adds one, giving card number 12.
// The suit letters must keep the order of the Suit enumeration.
inline const QString kRankLetters = "A23456789TJQK";
inline const QString kSuitLetters = "SHCD";

inline CardValues CardsOf(const QString& text) {
  CardValues cards;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    cards.push_back(CardValue::Of(static_cast<int>(kRankLetters.indexOf(word[0])) + 1,
                                  static_cast<Suit>(kSuitLetters.indexOf(word[1]))));
  }
  return cards;
}

// The text must name at least one card, since CardsOf returns an empty list for blank text.
inline CardValue CardOf(const QString& text) { return CardsOf(text).front(); }

// Reverses CardsOf, so that a failed expectation prints cards as the tests write them.
inline void PrintTo(CardValue card, std::ostream* out) {
  *out << kRankLetters[card.CardNum() - 1].toLatin1()
       << kSuitLetters[static_cast<int>(card.Type())].toLatin1();
}

}  // namespace hearts
