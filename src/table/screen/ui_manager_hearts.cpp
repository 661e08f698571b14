/*
 * Wires the table's buttons to the engine and the panels, and takes the player out of a game.
 * OnStarted connects the clicks; after that the handlers either switch parts on and off or ask the
 * engine to act. A new game and the exit panel first settle what is forfeited, let ConfirmLoss ask
 * where coins are at stake, and then call the engine's Leave. The scene changes only after Leave
 * returns true, so a refusal keeps the player at the table.
 */
#include "table/screen/ui_manager_hearts.h"

#include "economy/wallet/currency.h"
#include "foundation/images/images.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/text/number_formatter.h"
#include "hearts/cards/utility_vantle.h"
#include "hearts/rules/heart_bot_logic.h"
#include "table/feature_budget.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

int Stake() { return OrvekConstants::CoinsPerPoint(); }

// Stake and game go together here, or nothing does. Forfeit::stake alone comes from
// ExitConfirmButtonPressed, which does not ask through ConfirmLoss.
Forfeit ForfeitFor(bool informCoinDeduct) {
  return informCoinDeduct ? Forfeit::stakeAndGame : Forfeit::nothing;
}

// Asks only when there is something to lose.
void ConfirmLoss(Forfeit forfeit, const QString& title, const QString& questionKey,
                 const Action& leave) {
  // With a stake of 0 the action runs at once, even for stakeAndGame; the forfeit that the caller
  // captured still reaches the engine unchanged.
  if (forfeit == Forfeit::nothing || Stake() == 0) {
    leave();
  } else {
    // The title arrives translated, while the question arrives as a key and is translated here
    // together with the stake.
    AskToConfirm(title, Tr(questionKey, NumberFormatter::AddComma(Stake())), leave);
  }
}

// The missing amount only picks the picture; the text does not state it.
void InformLowCoins(std::int64_t missing) {
  AdConfirmativePanelMessage message;
  message.title = Tr("Low Currency");
  message.message = Tr("Not enough coins to start new game");
  message.image = Images::GetImage(CurrencyNames::GetCurrencyImageName(missing, ECurrency::coin));
  message.canCloseWithOverlayPanel = true;
  ShowMessage(message);
}

}  // namespace

void UIManagerHearts::OnStarted() {
  if (auto* audio = MainAudioManager::GetInstance()) audio->DimMusic();
  OrvekConstants::CurrentScene() = OrvekConstants::SceneNames::GAME_SCENE;
  ShowStake();
  // Without an Advertising instance the panel stays hidden, just as it does outside test mode.
  const Advertising* ads = Link<Advertising>::Get();
  PanelCustomCardPref.SetActive(ads && ads->IsTestMode());

  passBtn.OnClick.Listen(*this, [this] { ChangePass(); });
  _skipButton.OnClick.Listen(*this, [this] { SkipButtonClicked(); });
  ScoreButton.OnClick.Listen(*this, [this] { ViewScoreBoard(true); });
  WinnerPanel.continueGameButton.OnClick.Listen(*this, [this] { ViewScoreBoard(false); });
  // The panel's state is read at the click, so the button also works after other code has shown or
  // hidden the panel.
  HistoryButton.OnClick.Listen(
      *this, [this] { ShowThrownCardHistoryPanel(!_thrownCardHistoryPanel.IsActive()); });
  WinnerPanel.ContinueToNextRound.OnClick.Listen(*this, [this] { PlayNewRoundButtonClicked(); });
  Banners.WinScreen.OnExitGame.Listen(*this, [this] { ExitConfirmButtonPressed(); });
  RankPanel.GotoHomeButton.OnClick.Listen(*this, [this] { ReturnToHomeButtonClicked(); });
  // The pass button follows the picks: it shows while they are whole and goes as soon as they are
  // not.
  _touch.OnPicksChanged.Listen(*this, [this](bool whole) { passBtn.SetActive(whole); });
}

void UIManagerHearts::ShowStake() {
  constexpr int kLongestPlainStake = 99'999;
  StakeText.SetText(NumberFormatter::AddCommaOrFormat(Stake(), kLongestPlainStake));
  // At a stake of 0 the whole holder is hidden, not just the number.
  _coinUiHolder.SetActive(Stake() > 0);
}

void UIManagerHearts::UpdateRound(int roundNumber) {
  RoundNumberText.SetLocalizedText("Round: xx", roundNumber);
}

void UIManagerHearts::ShowPassIndicator(bool show) {
  // Hiding goes through PassDirection::NONE, so one call both sets and clears the mark.
  PassIndicator.Show(show ? _engine.Turns.currentPassDirection : PassDirection::NONE);
}

void UIManagerHearts::OfferThrownCardHistory(bool offer) {
  HistoryButton.SetActive(offer);
  // The panel opens and closes together with its button; a click on the button afterwards changes
  // the panel alone.
  ShowThrownCardHistoryPanel(offer);
}

void UIManagerHearts::ShowLoadingSavedGamePanel(bool show) {
  PanelLoadingSavedGame.SetActive(show);
  // A saved game brings its own stake.
  ShowStake();
  const Advertising* ads = Link<Advertising>::Get();
  levelTest.SetText(NameOf(HeartBotLogic::Botlevel()));
  // The level shows only in test mode, and only once the loading panel is gone.
  levelTest.SetActive(!show && ads && ads->IsTestMode());
}

void UIManagerHearts::MakeStartingResumePanelVisible(bool visible) {
  if (visible) {
    _startingResumePanel.Open();
  } else {
    _startingResumePanel.ClosedWithButtonClick();
  }
}

QPointF UIManagerHearts::GetCoinUiPosOnScreen() const {
  // Without a canvas rectangle the result is (0, 0), the centre of an empty one.
  return _coinUiHolder.CanvasRect().value_or(QRectF()).center();
}

void UIManagerHearts::ViewScoreBoard(bool show) {
  const GamePhase phase = _engine.Phase();
  const bool roundIsOver = phase == GamePhase::roundEnd || phase == GamePhase::betweenRounds ||
                           phase == GamePhase::gameOver || phase == GamePhase::leaving;
  // A repeated call changes nothing, so time is not stopped or resumed twice. The end of a round
  // blocks only the opening: a board that is already being viewed can still be closed.
  if (show == ViewScoreButton || (show && roundIsOver)) return;

  ViewScoreButton = show;
  _engine.Game.IsPlayingGame = !show;
  ShowTopPanel(!show);
  if (show) {
    WinnerPanel.ViewScore();
    UtilityVantle::MakeTimeScaleZero();
  } else {
    WinnerPanel.ClosedWithButtonClick();
    UtilityVantle::ResumeTimeScale();
  }
}

void UIManagerHearts::ReturnToHomeButtonClicked() {
  if (_engine.Leave(Forfeit::nothing)) OrvekUtil::LoadMainScene(GameActionsEnum::game_exit);
}

void UIManagerHearts::LoadNewGame(bool informCoinDeduct) {
  // The balance must cover two stakes, whether or not the current one is forfeited. With a stake
  // of 500 and 700 coins, 1000 - 700 leaves 300 missing; from 1000 coins on, the result is 0 or
  // less and the new game may go ahead. Widening before the doubling keeps a large stake from
  // overflowing an int.
  const std::int64_t missing =
      2 * std::int64_t{Stake()} - Currency::GetCurrencyValue(ECurrency::coin);
  if (missing > 0) {
    InformLowCoins(missing);
    return;
  }
  const Forfeit forfeit = ForfeitFor(informCoinDeduct);
  // The lambda copies the forfeit, because it may run after this function has returned.
  ConfirmLoss(forfeit, Tr("New Game"),
              TextKey("You will lose xx coins. <br> Do you want to start new game ?"),
              [this, forfeit] { StartNewGame(forfeit); });
}

void UIManagerHearts::StartNewGame(Forfeit forfeit) {
  if (!_engine.Leave(forfeit)) return;
  OrvekConstants::CheckedNewGame() = true;
  // Giving up a game for a new one uses up a history view; a start without a forfeit does not.
  if (forfeit != Forfeit::nothing) FeatureBudget::HistoryViews().Spend();
  OrvekUtil::LoadGameScene(GameActionsEnum::new_game);
  ReportsLog::AnalyticsLog(AnalyticsData::NEW_GAME_STARTED);
}

void UIManagerHearts::ShowExitPanel(bool informCoinDeduct) {
  const Forfeit forfeit = ForfeitFor(informCoinDeduct);
  ConfirmLoss(forfeit, Tr("Exit Game"),
              TextKey("You will lose xx coins. <br> Do you want to exit the game ?"),
              [this, forfeit] { Exit(forfeit); });
}

void UIManagerHearts::ExitGameCancelPressed() {
  _backButtonPressed = false;
  ShowExitPanel(false);
  _engine.Game.IsPlayingGame = true;
}

void UIManagerHearts::Exit(Forfeit forfeit) {
  // Nothing below may run after a refusal, or the game would be marked as no longer ongoing while
  // it is still on the table.
  if (!_engine.Leave(forfeit)) return;
  const bool inFirstTrick =
      _engine.Game.isPassRound && _engine.Deck.AllThrownCards.size() < kCardsInDeck;
  if (inFirstTrick && forfeit != Forfeit::stake) FeatureBudget::HistoryViews().Spend();
  ReportsLog::AnalyticsLog(AnalyticsData::GAME_DISCARDED);
  GameManagerHearts::OngoingGame() = false;
  OrvekUtil::LoadMainScene(GameActionsEnum::game_exit);
}

}  // namespace hearts
