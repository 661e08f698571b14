// The end of a game: the four seats by rank, and the way home.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/banners/win_animation_script.h"
#include "table/scores/player_result_data.h"
#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class ResultsPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  explicit ResultsPanel(HeartsEngine& engine);

  HEARTS_PART(LocText, ResultTitle)
  HEARTS_PART(LocText, PlaceText)
  HEARTS_PART(Picture, PlaceImage)
  HEARTS_PART(Button, GotoHomeButton)
  // A short show, as the screen then waits for the player.
  HEARTS_HIDDEN_PART(WinAnimationScript, Confetti, /*bursts=*/3)
  HEARTS_PROPERTY(bool, won, Won, false)
  // The winner comes first.
  HEARTS_EXPOSE(Players)
  ObjectList<PlayerResultData> Players;

  // Fills the rows and opens the panel.
  void UpdateResultPlayerListAccordingToRank(const std::array<Seat, kSeatCount>& seatsByRank);

 private:
  void ShowPlace(int rank);

  HeartsEngine& _engine;
};

}  // namespace hearts
