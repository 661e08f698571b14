// Where the cards of a hand lie: the player's row while it is dealt, the fan that it becomes, and
// the piles of the computer seats.
#pragma once

#include "hearts/cards/card.h"
#include "table/table_camera.h"

namespace hearts {

using CardPositions = std::vector<QPointF>;

class CardDistribution : public Component {
  Q_OBJECT

 public:
  static constexpr double CardMoveTime = 0.4;

  explicit CardDistribution(const TableCamera& camera) : _camera(camera) {}

  // A new deal begins.
  void Reset();
  // Flies a dealt card to its slot and turns it up.
  void ArrangePlayerCard(Card& card, int cardIndex);
  Task FlipCard(Card* card, bool flipUp);
  Task FlipAllCards(Cards cards);

  // Fans the player's hand, which comes in display order, and returns its slots.
  CardPositions RearrangePlayerCard(const Cards& cardList) const;
  void ArrangeOtherPlayerCards(const Cards& botCardList, Seat playerId) const;

 private:
  Task FlyToSlot(Card* card, QPointF slot);

  const TableCamera& _camera;
  Owner _dealing;
  // Cards that turn up later lie above the earlier ones, and all above the deck.
  int _sortingOrder = kCardsInDeck;
};

}  // namespace hearts
