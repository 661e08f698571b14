// The win screen: a message and confetti over a backdrop that hides the table.
#pragma once

#include "table/banners/win_animation_script.h"

namespace hearts {

class WinAnimationMainScript : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(WinAnimationScript, _winAnimationPanel)
  HEARTS_HIDDEN_PART(Label, _winMessage)
  HEARTS_PART(Button, _homeButton)
  HEARTS_PART(Button, _resultButton)

  void ShowWinAnimation(bool show);
  // The backdrop comes and goes with the panel.
  void SetBackGroundOrderToDefault() { _winAnimationPanel.SetActive(false); }
  void SetWinMessage(const QString& message);
  void ShowOnlyNewButton(bool showOnlyNewButton);
  void ExitGame() const { OnExitGame.Raise(); }

  Event<> OnExitGame;

 protected:
  void OnCreated() override;
};

}  // namespace hearts
