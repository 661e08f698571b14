// The score board. After a round it writes the new scores in, seat by seat, and then hands the game
// back to the engine; between times the player can open it just to look.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/scores/score_column.h"
#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class ScoreBoard : public PanelWithDotWeen {
  Q_OBJECT

 public:
  explicit ScoreBoard(HeartsEngine& engine);

  HEARTS_PART(LocText, RoundText)
  HEARTS_HIDDEN_PART(Button, ContinueToNextRound)
  // Closes the board that is only being looked at.
  HEARTS_HIDDEN_PART(Button, continueGameButton)
  HEARTS_PROPERTY(int, gameOverPoints, GameOverPoints, kGameOverPoints)
  // In seat order.
  HEARTS_EXPOSE(Columns)
  ObjectList<ScoreColumn> Columns;

  // Opens the board with every finished round and the totals.
  void ViewScore();
  // Opens the board for the round that has just been scored.
  void AnimateScore();
  // Opens the board as it stands, or closes it.
  void ShowWinnerPanel(bool show);

 private:
  std::span<const int> ScoresOf(Seat seat) const;
  void OpenWithHeads(bool viewOnly);
  void MarkTheLeaders();
  Task WriteNewestRound();

  HeartsEngine& _engine;
};

}  // namespace hearts
