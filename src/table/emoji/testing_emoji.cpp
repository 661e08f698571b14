/*
 * Makes the seat buttons and turns a tap into a request for the emoji panel. SendEmoji measures
 * the sender, who is always seat 0, and the tapped seat, and passes both centres to
 * EmojiController. The buttons follow the EmojiCanBePlayed event while this component is enabled.
 */
#include "table/emoji/testing_emoji.h"

#include "foundation/reports/print_log.h"
#include "table/emoji/emoji_controller.h"

namespace hearts {
namespace {

QPointF CentreOf(const Element& seat) {
  const auto rect = seat.CanvasRect();
  return rect ? rect->center() : seat.Offset();
}

}  // namespace

TestingEmoji::TestingEmoji() {
  for (std::size_t seat = 0; seat < kSeats; ++seat) {
    auto& button = AddInactive<Button>();
    button.setObjectName(QString("EmojiSendButton%1").arg(seat));
    // The destination is looked up at the tap, not captured here, so an anchor set later by
    // SetSeatAnchor is used.
    button.OnClick.Listen(*this, [this, seat] { SendEmoji(*_emojiPlayingDestinations.at(seat)); });
    _emojiPlayingDestinations.at(seat) = _emojiSendButtons.at(seat) = &button;
  }
}

Button& TestingEmoji::SeatButton(int seat) const {
  return *_emojiSendButtons.at(static_cast<std::size_t>(seat));
}

void TestingEmoji::SetSeatAnchor(int seat, Element& anchor) {
  _emojiPlayingDestinations.at(static_cast<std::size_t>(seat)) = &anchor;
}

void TestingEmoji::OnEnabled() {
  EmojiController::EmojiCanBePlayed().Listen(WhileEnabled(), [this](bool can) { UpdateUI(can); });
}

void TestingEmoji::UpdateUI(bool emojiCanBePlayed) {
  for (Button* button : _emojiSendButtons) button->SetActive(emojiCanBePlayed);
}

void TestingEmoji::SendEmoji(const Element& receiver) const {
  const Element& sender = *_emojiPlayingDestinations.front();
  // Elements are compared by address, so the receiver must be the one stored as seat 0's
  // destination to count as the player's own seat.
  const bool forSelf = &receiver == &sender;
  PrintLog::Log("Receiver is : " + receiver.objectName());
  if (forSelf) PrintLog::Log("Sender & receiver same ");
  if (auto* controller = EmojiController::GetInstance()) {
    controller->OpenEmojiPanel(CentreOf(sender), CentreOf(receiver), forSelf);
  }
}

}  // namespace hearts
