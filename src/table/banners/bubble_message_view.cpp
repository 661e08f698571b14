/*
 * Shows a seat's message in its bubble and sends the text flying from there. A flight moves a
 * fresh label, not the bubble's own, so the bubble is free for the next message meanwhile. Each
 * flight is a task that awaits its animations one after another and then reports the arrival.
 */
#include "table/banners/bubble_message_view.h"

#include "platform/core/random.h"

namespace hearts {
namespace {

constexpr double kShowPunchSeconds = 0.2;
constexpr double kArrivalPunchSeconds = 0.25;
constexpr double kSwellSeconds = 0.25;
constexpr double kSwellScale = 1.2;
constexpr double kJumpSeconds = 0.5;
constexpr double kJumpHeight = 144;

// Sets the scale outright around 1, whatever it was before, so the element should be at its normal
// size when this starts. The element must outlive the tween.
Tween PunchScale(Element& element, double seconds) {
  const auto apply = [&element](double progress) {
    element.SetScale(1 + 0.4 * Punch(progress, 5));
  };
  return Tween(seconds, apply).Eased(Ease::Linear);
}

// The start is read when the tween is made, so the element must already be in place. The scale
// begins at the swollen size, which `Jump` reaches just before. The hop is subtracted because y
// grows downwards.
Tween JumpTo(Element& element, QPointF destination) {
  const auto apply = [&element, start = element.Offset(), destination](double progress) {
    element.SetScale(Lerp(kSwellScale, 1.0, progress));
    element.SetOffset(Lerp(start, destination, progress) - QPointF(0, kJumpHeight * Hop(progress)));
  };
  return Tween(kJumpSeconds, apply).Eased(Ease::InOutSine);
}

}  // namespace

void BubbleMessageView::SetMessage(const QString& message, bool updateMsgWithDelay) {
  ShowBidPanelWithText(true);
  // A text still waiting from an earlier call would otherwise replace this one.
  _delayedText.Stop();
  if (updateMsgWithDelay) {
    // The bubble opens at once and keeps its former text until the delay is over.
    _delayedText = CallAfter(Random::Decoration().Real(0.2, 0.5),
                             [this, message] { MessageText.SetText(message); });
  } else {
    MessageText.SetText(message);
  }
}

void BubbleMessageView::ShowBidPanelWithText(bool show) {
  BidPanel.SetActive(show);
  // The flag is exchanged only when showing, so hiding the bubble does not use up the one punch
  // after each enabling.
  if (show && std::exchange(_firstTimeAfterEnabled, false)) {
    PunchScale(BidPanel, kShowPunchSeconds).Start(*this);
  }
}

void BubbleMessageView::MoveMessageToDest(QPointF destination, double time, Arrival callback) {
  StartTask(Glide(&TakeText(), destination, time, std::move(callback)));
}

void BubbleMessageView::MoveToDestination(QPointF destination, bool disappearOnComplete,
                                          Arrival callback) {
  StartTask(Jump(&TakeText(), destination, disappearOnComplete, std::move(callback)));
}

Label& BubbleMessageView::TakeText() {
  auto& copy = Add<Label>(MessageText.Text());
  // The flight starts from where the bubble stands.
  copy.SetOffset(BidPanel.Offset());
  BidPanel.SetActive(false);
  return Copies.Append(copy);
}

Task BubbleMessageView::Glide(Label* copy, QPointF destination, double time, Arrival callback) {
  co_await copy->MoveTo(destination, time);
  co_await PunchScale(*copy, kArrivalPunchSeconds);
  // Here the copy is gone before the callback runs, while `Jump` calls back first.
  copy->Destroy();
  if (callback) callback(true);
}

Task BubbleMessageView::Jump(Label* copy, QPointF destination, bool disappearOnComplete,
                             Arrival callback) {
  co_await copy->ScaleTo(kSwellScale, kSwellSeconds);
  co_await JumpTo(*copy, destination);
  co_await PunchScale(*copy, kArrivalPunchSeconds);
  if (callback) callback(true);
  // Otherwise the copy stays at its destination.
  if (disappearOnComplete) copy->Destroy();
}

}  // namespace hearts
