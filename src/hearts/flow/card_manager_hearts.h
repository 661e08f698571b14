// The 52 cards of the scene and where each of them is: in the deck, in the trick or played.
#pragma once

#include "hearts/cards/card.h"

namespace hearts {

class HeartsEngine;
class PlayerHearts;

class CardManagerHearts {
 public:
  explicit CardManagerHearts(HeartsEngine& engine) : _engine(engine) {}

  // The deck.

  void CreateNewDeck();
  Card& GetCardOfIndex(int cardIndex) const;
  static void SetSerialNumberOfTheCard(Card& card) { card.SetSerialNumber(); }
  void CreateShuffleAndDistributeCards();
  void ReDistribute();
  void FollowLayout();

  // The tricks.

  Situation SituationOf(Seat seat) const;
  // Whether the human may pick or play the card. Asking about a hand of nothing but hearts that is
  // to lead breaks hearts.
  bool CanCardBeTouched(const Card& card);
  void GlowCardAllowedToTouch();
  void AddToThrownCardList(Card& card);
  void AddToAllThrownCardList(Card& card) { AllThrownCards.push_back(&card); }
  Card& WinnerOfTheTrick() const;
  void ClearThrownCard();
  // The queen and every heart have been gathered, and more than the last trick is left.
  bool CanSkip() const;
  // Counts every card that is left as played.
  void WhenScoringCardAllThrown();
  void PutAway(Card& card) const;
  void CheckQueenOfSpadeCount();

  // The next card to be dealt comes first.
  Cards ShuffleDeckCard;
  // The lead comes first.
  Cards CurrentThrownCards;
  // The round's cards in the order played, the trick included.
  Cards AllThrownCards;

 private:
  CardValues ShuffleTheDeck();
  void ArrangeTheShuffleDeckCards();
  Task SpreadCard();
  void DealTo(PlayerHearts& player, Card& card);
  void EndTheDeal();

  HeartsEngine& _engine;
  bool _redistributeCalled = false;
};

}  // namespace hearts
