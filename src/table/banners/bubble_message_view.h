// One seat's speech bubble, whose text can fly out of it. Places are in canvas units, and are the
// offsets of the elements from the top left of the canvas.
#pragma once

#include <QPointF>
#include <functional>

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"

namespace hearts {

class BubbleMessageView : public Component {
  Q_OBJECT

 public:
  using Arrival = std::function<void(bool)>;

  HEARTS_HIDDEN_PART(Element, BidPanel)
  HEARTS_PART(Label, MessageText)
  // The copies of the text that have left the bubble.
  HEARTS_EXPOSE(Copies)
  ObjectList<Label> Copies;

  void SetMessage(const QString& message, bool updateMsgWithDelay);
  void ShowBidPanelWithText(bool show);

  // Both hide the bubble at once. The first sends its text straight, the second in a jump.
  void MoveMessageToDest(QPointF destination, double time, Arrival callback);
  void MoveToDestination(QPointF destination, bool disappearOnComplete, Arrival callback);

 protected:
  void OnEnabled() override { _firstTimeAfterEnabled = true; }

 private:
  Label& TakeText();
  Task Glide(Label* copy, QPointF destination, double time, Arrival callback);
  Task Jump(Label* copy, QPointF destination, bool disappearOnComplete, Arrival callback);

  bool _firstTimeAfterEnabled = true;
  Handle _delayedText;
};

}  // namespace hearts
