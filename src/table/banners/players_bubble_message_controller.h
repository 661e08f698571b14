// The speech bubbles of the four seats.
#pragma once

#include <QPointF>
#include <functional>

#include "hearts/rules/vocabulary.h"
#include "table/banners/bubble_message_view.h"

namespace hearts {

class PlayersBubbleMessageController : public Component {
  Q_OBJECT

 public:
  PlayersBubbleMessageController();

  HEARTS_EXPOSE(BidViewsList)
  ObjectList<BubbleMessageView> BidViewsList;

  // Where the seat's bubble stands and where its text flies to, on the canvas.
  void Place(Seat playerIndex, QPointF bubble, QPointF hand);

  void SetMessage(const QString& message, Seat playerIndex, bool delayMessage);
  void SetMessage(Seat playerIndex, const QString& message);
  void AnimateTheMessageText(Seat playerIndex, BubbleMessageView::Arrival call);
  // Sends off every bot's text; `callback` counts the arrivals from 1.
  void AnimateAllText(const std::function<void(int)>& callback);

 private:
  PerSeat<QPointF> _hands{};
};

}  // namespace hearts
