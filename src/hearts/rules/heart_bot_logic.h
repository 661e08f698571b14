// What the computer seats pass and play. Among equal cards, the one earlier in the hand is chosen.
#pragma once

#include "hearts/rules/vocabulary.h"

namespace hearts {

class Random;

struct HeartBotLogic {
  // The level of all three bots. It is not stored: every run begins at `Intermediate`.
  static BotLevel& Botlevel();

  static CardValues ChooseCardToPass(BotLevel level, CardValues hand, int totalCardToTake);
  // Always one of `LegalCards(situation)`, of which there must be at least one.
  static CardValue ChooseCardToThrow(BotLevel level, const Situation& situation, Random& random);
};

}  // namespace hearts
