// The testers' window: a card picker, which changes nothing in the game, and buttons that add
// points to a seat. The table has one only in test mode.
#pragma once

#include "hearts/hearts_engine.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class CustomCardFetcher : public Component {
  Q_OBJECT

 public:
  explicit CustomCardFetcher(HeartsEngine& engine);

  HEARTS_PART(Button, BtnCustomCardToggle)
  HEARTS_HIDDEN_PART(PanelWithDotWeen, WindowCustomCard)
  HEARTS_PART(Picture, ImgSuite)
  HEARTS_PART(Button, BtnSuitePlus)
  HEARTS_PART(Button, BtnSuiteMinus)
  HEARTS_PART(Label, TxtCardNum)
  HEARTS_PART(Button, BtnNumPlus)
  HEARTS_PART(Button, BtnNumMinus)
  HEARTS_PART(Button, BtnFetch)
  HEARTS_PROPERTY(QColor, indicatorColor, IndicatorColor, Qt::gray)
  // One for each seat.
  HEARTS_EXPOSE(ScoreButtons)
  ObjectList<Button> ScoreButtons;

  void ToggleCustomCardWindow();
  void IncreaseSuiteIndex();
  void DecreaseSuiteIndex();
  void IncreaseCardNum();
  void DecreaseCardNum();
  void UpdateIndicator(bool success) { SetIndicatorColor(success ? Qt::green : Qt::red); }
  void ChangePlayerScore(Seat player);

 private:
  void UpdateSuiteImage();
  void UpdateCardNum();

  HeartsEngine& _engine;
  // Both count from 1, and are 0 until something is chosen.
  int _currentCardNum = 0;
  int _currentSuiteIndex = 0;
};

}  // namespace hearts
