// The table's own buttons, marks and panels, and the ways out of a game: a new one, or the menu.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/banners/pirket_notification.h"
#include "table/banners/table_banners.h"
#include "table/cards/touch_manager_hearts.h"
#include "table/history/thrown_card_details_display_panel.h"
#include "table/redeal/re_distribute_cards.h"
#include "table/scores/results_panel.h"
#include "table/scores/score_board.h"
#include "table/screen/pass_animation_handler.h"
#include "table/test_mode/custom_card_fetcher.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class UIManagerHearts : public Component, public Singleton<UIManagerHearts> {
  Q_OBJECT

  // Ahead of the parts, some of which are made with them.
  HeartsEngine& _engine;
  TouchManagerHearts& _touch;

 public:
  UIManagerHearts(HeartsEngine& engine, TouchManagerHearts& touch)
      : _engine(engine), _touch(touch) {}

  // The top bar.
  HEARTS_PART(Element, _topPanel)
  HEARTS_PART(Button, MenuButton)
  HEARTS_PART(Button, ScoreButton)
  HEARTS_HIDDEN_PART(Button, HistoryButton)
  HEARTS_PART(LocText, RoundNumberText)
  HEARTS_HIDDEN_PART(Element, _coinUiHolder)
  HEARTS_PART(Label, StakeText)
  // The bots' level, in test mode.
  HEARTS_HIDDEN_PART(Label, levelTest)

  // On the felt.
  HEARTS_HIDDEN_PART(ReDistributeCards, _redistributionPanel, _engine)
  HEARTS_HIDDEN_PART(PassAnimationHandler, PassIndicator)
  HEARTS_HIDDEN_PART(Button, passBtn)
  HEARTS_HIDDEN_PART(Button, _skipButton)
  HEARTS_HIDDEN_PART(Element, HeartBrokenHolder)
  HEARTS_HIDDEN_PART(Element, QueeenOfSpadeHolder)
  HEARTS_PART(PirketNotification, TurnBanner)
  HEARTS_HIDDEN_PART(ThrownCardDetailsDisplayPanel, _thrownCardHistoryPanel, _touch)

  // Over the table.
  HEARTS_HIDDEN_PART(Element, PanelLoadingSavedGame)
  HEARTS_HIDDEN_PART(PanelWithDotWeen, _startingResumePanel)
  HEARTS_PART(TableBanners, Banners, _engine)
  HEARTS_HIDDEN_PART(ScoreBoard, WinnerPanel, _engine)
  HEARTS_HIDDEN_PART(ResultsPanel, RankPanel, _engine)
  // Only in test mode.
  HEARTS_HIDDEN_PART(CustomCardFetcher, PanelCustomCardPref, _engine)

  void UpdateRound(int roundNumber);
  void ShowTopPanel(bool show) { _topPanel.SetActive(show); }
  void ShowSkipButton(bool show) { _skipButton.SetActive(show); }
  void ShowRedistributionPanel(bool show) { _redistributionPanel.SetActive(show); }
  void ShowPassIndicator(bool show);
  void PassButtonActive() { passBtn.SetActive(true); }
  void PassButtonNotActive() { passBtn.SetActive(false); }
  // During the tricks the history shows, and the top bar has a button that folds it away.
  void OfferThrownCardHistory(bool offer);
  void ShowThrownCardHistoryPanel(bool show) { _thrownCardHistoryPanel.SetActive(show); }
  void ShowRoundCompletePanel(bool show) { Banners.PanelRoundComplete.SetActive(show); }
  void ShowLoadingSavedGamePanel(bool show);
  void MakeStartingResumePanelVisible(bool visible);
  // On the canvas.
  QPointF GetCoinUiPosOnScreen() const;

  void ChangePass() { _engine.Pass(_touch.TouchedCards()); }
  void SkipButtonClicked() { _engine.Skip(); }
  void PlayNewRoundButtonClicked() { _engine.PlayNextRound(); }
  // Pauses the game behind the scores so far. From a round's last trick to the next deal the board
  // belongs to the round's end, and cannot be opened this way.
  void ViewScoreBoard(bool show);
  void ViewVantleScore() { Banners.WinScreen.ShowWinAnimation(false); }

  // With `informCoinDeduct` the stake is lost, and the player is asked first.
  void LoadNewGame(bool informCoinDeduct);
  void ShowExitPanel(bool informCoinDeduct);
  // Leaves at the price of the stake, without counting a lost game.
  void ExitConfirmButtonPressed() { Exit(Forfeit::stake); }
  void ExitGameCancelPressed();
  void ReturnToHomeButtonClicked();

  void BackButtonPressed(bool pressed) { _backButtonPressed = pressed; }
  bool BackButtonIsPressed() const { return _backButtonPressed; }

  // The score board is being viewed from the table, not shown for the end of a round.
  bool ViewScoreButton = false;

 protected:
  void OnStarted() override;

 private:
  void ShowStake();
  void StartNewGame(Forfeit forfeit);
  void Exit(Forfeit forfeit);

  bool _backButtonPressed = false;
};

}  // namespace hearts
