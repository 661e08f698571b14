// Everything that emoji need at the table. Add it as one part of the scene, show it with a
// `TableEmojiView` that fills the canvas above the cards, and lay an `EmojiSeatButton` over each
// portrait. The buttons show after `controller.SetEmojiCanPlayStatus(true)`.
#pragma once

#include "table/emoji/emoji_controller.h"
#include "table/emoji/emoji_play_controller.h"
#include "table/emoji/testing_emoji.h"

namespace hearts {

class TableEmoji : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(TestingEmoji, seats)
  HEARTS_PART(EmojiPlayController, player)
  HEARTS_PART(EmojiController, controller)
};

}  // namespace hearts
