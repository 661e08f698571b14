/*
 * Passes messages and flights on to the bubble of the seat concerned, and remembers where each
 * seat's text flies to. `Place` has to come before a flight, or the text heads for the canvas
 * origin.
 */
#include "table/banners/players_bubble_message_controller.h"

#include <memory>

namespace hearts {

// The list is indexed by seat, so each seat needs its view from the start.
PlayersBubbleMessageController::PlayersBubbleMessageController() {
  while (BidViewsList.Count() < kSeatCount) BidViewsList.Append(Add<BubbleMessageView>());
}

void PlayersBubbleMessageController::Place(Seat playerIndex, QPointF bubble, QPointF hand) {
  BidViewsList[playerIndex].BidPanel.SetOffset(bubble);
  _hands[playerIndex] = hand;
}

void PlayersBubbleMessageController::SetMessage(const QString& message, Seat playerIndex,
                                                bool delayMessage) {
  BidViewsList[playerIndex].SetMessage(message, delayMessage);
}

void PlayersBubbleMessageController::SetMessage(Seat playerIndex, const QString& message) {
  SetMessage(message, playerIndex, /*delayMessage=*/false);
}

void PlayersBubbleMessageController::AnimateTheMessageText(Seat playerIndex,
                                                           BubbleMessageView::Arrival call) {
  BidViewsList[playerIndex].MoveToDestination(_hands[playerIndex], /*disappearOnComplete=*/true,
                                              std::move(call));
}

void PlayersBubbleMessageController::AnimateAllText(const std::function<void(int)>& callback) {
  // Shared, because the arrivals come after this function has returned.
  const auto arrivals = std::make_shared<int>(0);
  for (const Seat seat : kSeats) {
    if (seat == kHumanSeat) continue;
    // With three bots the callback gets 1, 2 and 3 in order of arrival, whichever seat lands
    // first.
    AnimateTheMessageText(seat, [arrivals, callback](bool) { callback(++*arrivals); });
  }
}

}  // namespace hearts
