// Everything that appears over the table for a moment.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/banners/hearts_notification.h"
#include "table/banners/players_bubble_message_controller.h"
#include "table/banners/round_complete_controller.h"
#include "table/banners/win_animation_main_script.h"
#include "table/banners/winner_trophy_gessel.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class TableBanners : public Component {
  Q_OBJECT

 public:
  explicit TableBanners(HeartsEngine& engine) : _engine(engine) {}

  HEARTS_PART(WinnerTrophyGessel, Trophy)
  HEARTS_HIDDEN_PART(Element, QueenOfSpadesShown)
  HEARTS_HIDDEN_PART(Element, ShootTheMoonShown)
  HEARTS_PART(LocText, MoonShooterText)

  // No step of a game shows these.
  HEARTS_HIDDEN_PART(RoundCompleteController, PanelRoundComplete)
  HEARTS_PART(WinAnimationMainScript, WinScreen)
  HEARTS_PART(HeartsNotification, Notification)
  HEARTS_PART(PlayersBubbleMessageController, Bubbles)

  void ShowBrokenHeart(bool show);
  // For a round whose scores are on the seats.
  void ShowShootMoon(bool show);

 private:
  void NameTheShooter(const PlayerHearts& shooter);

  HeartsEngine& _engine;
};

}  // namespace hearts
