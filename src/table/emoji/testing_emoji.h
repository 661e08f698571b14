// The seat buttons. Each opens the emoji panel aimed at its seat, and shows only while emoji can be
// played. Seat 0 is the player's own.
#pragma once

#include <array>

#include "platform/scene/elements.h"

namespace hearts {

class TestingEmoji : public Component {
  Q_OBJECT

 public:
  static constexpr std::size_t kSeats = 4;

  TestingEmoji();

  Q_INVOKABLE QObject* buttonOf(int seat) const { return &SeatButton(seat); }
  Button& SeatButton(int seat) const;
  // Emoji fly to the centre of this element; until it is set, to that of the seat's button.
  void SetSeatAnchor(int seat, Element& anchor);

  void UpdateUI(bool emojiCanBePlayed);
  void SendEmoji(const Element& receiver) const;

 protected:
  void OnEnabled() override;

 private:
  std::array<Button*, kSeats> _emojiSendButtons{};
  std::array<Element*, kSeats> _emojiPlayingDestinations{};
};

}  // namespace hearts
