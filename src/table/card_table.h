// The whole card table: the engine and everything that shows it, in the order in which they start.
// Its view is `CardTableView`.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/cards/card_distribution.h"
#include "table/cards/touch_manager_hearts.h"
#include "table/emoji/table_emoji.h"
#include "table/entry/game_entry_controller.h"
#include "table/screen/ui_manager_hearts.h"
#include "table/seats/bots_list.h"
#include "table/seats/table_seats.h"
#include "table/settings/settings_hearts.h"
#include "table/settings/table_colors.h"
#include "table/table_camera.h"
#include "table/table_director.h"

namespace hearts {

class CardTable : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(HeartsEngine, engine)
  HEARTS_PART(GameEntryController, entry, engine)
  HEARTS_PART(BotsList, bots)
  HEARTS_PART(TableCamera, camera)
  HEARTS_PART(CardDistribution, layout, camera)
  HEARTS_PART(TouchManagerHearts, touch, engine, camera)
  HEARTS_PART(TableSeats, seats, engine)
  HEARTS_PART(TableEmoji, emoji)
  HEARTS_PART(UIManagerHearts, ui, engine, touch)
  HEARTS_PART(ResourcesLoad, colors)
  HEARTS_PART(BackchangeInvokerMainMenu, felt)
  HEARTS_PART(SettingsHearts, settings, ui, touch)
  // Last: it starts the game.
  HEARTS_PART(TableDirector, director, *this)
};

}  // namespace hearts
