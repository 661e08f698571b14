// The panel that asks for a rating. Whatever the answer, the menu goes on at `OnClosed`.
#pragma once

#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class RateGameScript : public PanelWithDotWeen {
  Q_OBJECT

 public:
  HEARTS_PART(LocText, TxtTitle, "Enjoying Hearts?")
  HEARTS_PART(LocText, TxtMsg, "A rating takes a moment, and helps other players find the game.")
  HEARTS_PART(LocText, TxtBtnRate, "Rate Now")
  HEARTS_PART(LocText, TxtBtnNotNow, "Not Now")
  HEARTS_PART(Button, BtnRate)
  HEARTS_PART(Button, BtnNotNow)
  HEARTS_PART(Button, BtnClose)

  void RateGame();
  void RateLater();
  void CloseRatePanel() { ClosedWithButtonClick(); }

 protected:
  void OnCreated() override;
};

}  // namespace hearts
