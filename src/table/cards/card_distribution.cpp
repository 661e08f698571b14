/*
 * Lays out the cards of a deal. The player's cards fly to a row and turn up one by one, then move
 * into a fan, while each bot's cards lie face down in a pile. The flights and flips of the deal
 * belong to one owner, so `Reset` can end them together before the next deal.
 */
#include "table/cards/card_distribution.h"

#include "foundation/reports/print_log.h"
#include "hearts/flow/timings.h"

namespace hearts {
namespace {

constexpr double kHalfFlipSeconds = 0.25;
constexpr double kBetweenFlipsSeconds = 0.06;
constexpr double kPileScale = 0.45;

// A row of cards along the lower edge, in world units. Margins reach to the middle of a card.
struct Row {
  // Centred between the margins, and closer than `spacing` only where it has to be.
  CardPositions Slots(int count, QSizeF extents) const {
    const double room = extents.width() - leftMargin - rightMargin;
    // With a width of 20 the fan has 17.6 of room: thirteen cards close up to about 1.47, while
    // three keep 1.7 and stand at -1.7, 0 and 1.7. A single card takes step 0, which avoids
    // dividing by zero, and lands in the middle.
    const double step = count > 1 ? std::min(spacing, room / (count - 1)) : 0;
    const double first = leftMargin - extents.width() / 2 + (room - (count - 1) * step) / 2;
    CardPositions positions;
    for (int slot = 0; slot < count; ++slot) {
      positions.emplace_back(first + slot * step, height - extents.height() / 2);
    }
    return positions;
  }

  double leftMargin;
  double rightMargin;
  double spacing;
  double height;
};

constexpr Row kDealRow{.leftMargin = 1.1, .rightMargin = 0.9, .spacing = 1.8, .height = 2};
constexpr Row kFan{
    .leftMargin = 1.2, .rightMargin = 1.2, .spacing = 1.7, .height = TableCamera::kHandHeight};

// Starts from the card's present width, so a flip can take over from an unfinished one.
Tween WidenTo(Card& card, double width) {
  return Tween::Between(card.Flip(), QPointF(width, 1), kHalfFlipSeconds,
                        [&card](QPointF factors) { card.SetFlip(factors); });
}

}  // namespace

void CardDistribution::Reset() {
  _dealing.StopAll();
  _sortingOrder = kCardsInDeck;
}

void CardDistribution::ArrangePlayerCard(Card& card, int cardIndex) {
  // The row is always laid for a full hand, so a card's slot does not shift as others arrive. An
  // index outside the hand throws.
  const CardPositions row = kDealRow.Slots(kCardsInHand, _camera.Extents());
  _dealing.StartTask(FlyToSlot(&card, row.at(static_cast<std::size_t>(cardIndex))));
}

Task CardDistribution::FlyToSlot(Card* card, QPointF slot) {
  card->GlideTo(slot, /*degrees=*/0, CardMoveTime);
  card->Resize(TableCamera::kHandScale, CardMoveTime);
  // The glide and the resize run side by side, and this wait matches their length, so the card
  // turns only after landing.
  co_await Seconds(CardMoveTime);
  co_await FlipCard(card, /*flipUp=*/true);
}

Task CardDistribution::FlipCard(Card* card, bool flipUp) {
  co_await WidenTo(*card, 0);
  // At width 0 the card is edge-on, so the change of face and of order cannot be seen.
  card->SetSortingOrder(_sortingOrder++);
  card->SetFaceWithoutAnim(flipUp);
  co_await WidenTo(*card, 1);
}

// Flips overlap: each takes 0.5 seconds, and the next starts after 0.06. The list is taken by
// value because the task outlives the call that starts it.
Task CardDistribution::FlipAllCards(Cards cards) {
  for (Card* card : cards) {
    _dealing.StartTask(FlipCard(card, /*flipUp=*/true));
    co_await Seconds(kBetweenFlipsSeconds);
  }
  PrintLog::Log("Flip completed");
}

CardPositions CardDistribution::RearrangePlayerCard(const Cards& cardList) const {
  CardPositions fan = kFan.Slots(static_cast<int>(cardList.size()), _camera.Extents());
  for (std::size_t slot = 0; Card * card : cardList) {
    card->MoveToDestinationWithoutScaleAnim(fan[slot], timing::kCardMove);
    // Orders restart at 0 from the left, so each card overlaps its left neighbour. The increment
    // comes here, after the slot has been used for the move.
    card->SetSortingOrder(static_cast<int>(slot++));
    card->SetScale(TableCamera::kHandScale);
    card->SetRotation(0);
  }
  return fan;
}

void CardDistribution::ArrangeOtherPlayerCards(const Cards& botCardList, Seat playerId) const {
  for (Card* card : botCardList) {
    card->SetFace(false);
    card->Place(_camera.SeatPosition(playerId), kPileScale);
  }
}

}  // namespace hearts
