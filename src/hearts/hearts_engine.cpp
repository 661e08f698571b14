/*
 * Checks each of the player's moves against the current phase and hands an accepted one to the
 * game, the deck or the turns, which do the work. A refused move returns false before it has
 * changed anything. Phase changes go through one gate that also tells the listeners, and leaving
 * is the phase that nothing gets out of.
 */
#include "hearts/hearts_engine.h"

#include "economy/wallet/currency.h"
#include "foundation/state/constant.h"
#include "foundation/state/orvek_constants.h"
#include "hearts/scoring/owed_prize.h"
#include "hearts/statistics/user_data_manager.h"
#include "platform/storage/preferences.h"

namespace hearts {

void HeartsEngine::Start(GameTable& table) {
  _table = &table;
  Game.Start();
}

void HeartsEngine::OnDestroyed() {
  StopFlow();
  OwedPrize::CreditAll();
  Constant::JustRateAsked() = false;
}

void HeartsEngine::StopFlow() {
  _flow.StopAll();
  Game.UnSubscribe();
}

void HeartsEngine::Enter(GamePhase phase) {
  // Leaving is final, so a step that ends late cannot bring the game back to life.
  if (_phase == phase || _phase == GamePhase::leaving) return;
  _phase = phase;
  OnPhaseChanged.Raise(phase);
}

bool HeartsEngine::PlayerCanTouchCards() const {
  return _phase == GamePhase::passChoice || _phase == GamePhase::humanTurn;
}

bool HeartsEngine::ReDistribute() {
  if (_phase != GamePhase::redealChoice) return false;
  Table().Show(TablePart::redistributionPanel, false);
  Deck.ReDistribute();
  return true;
}

bool HeartsEngine::ContinueWithHand() {
  if (_phase != GamePhase::redealChoice) return false;
  // Set before the save below, so that a resumed game goes on to the pass and does not offer the
  // re-deal again.
  Game.ContinueButtonOfReDistributePressed = true;
  Table().Show(TablePart::redistributionPanel, false);
  Turns.PassCardInTurns();
  Saves.SaveHeartsGame();
  return true;
}

bool HeartsEngine::Pass(const Cards& cards) {
  const auto isOwn = [&](const Card* card) {
    // The count refuses a card picked twice: A, A, B has the right size, but A counts 2.
    return Seats.Human().Holds(*card) && std::ranges::count(cards, card) == 1;
  };
  if (_phase != GamePhase::passChoice || cards.size() != kCardsInPass ||
      !std::ranges::all_of(cards, isOwn)) {
    return false;
  }
  Turns.ChangePassTurn(cards);
  return true;
}

bool HeartsEngine::Throw(Card& card) {
  if (_phase != GamePhase::humanTurn || !Deck.CanCardBeTouched(card)) return false;
  Turns.ThrowCard(card);
  Saves.SaveHeartsGame();
  return true;
}

bool HeartsEngine::Skip() {
  const bool playing = _phase == GamePhase::humanTurn || _phase == GamePhase::cardFlying ||
                       _phase == GamePhase::gathering;
  return playing && Turns.SkipButtonClicked();
}

bool HeartsEngine::CurrentRoundOver() {
  if (_phase != GamePhase::roundEnd) return false;
  Game.CurrentRoundOver();
  return true;
}

bool HeartsEngine::PlayNextRound() {
  if (_phase != GamePhase::betweenRounds) return false;
  Game.SetGameRound(Game.GetGameRoundCount() + 1);
  Game.PlayNewRound();
  return true;
}

bool HeartsEngine::Leave(Forfeit forfeit) {
  if (_phase == GamePhase::leaving) return false;
  const int stake = OrvekConstants::CoinsPerPoint();
  // Decided while the old phase is still known; after `Enter(leaving)` a finished game would look
  // like an abandoned one and be charged.
  const bool charged = forfeit != Forfeit::nothing && _phase != GamePhase::gameOver && stake > 0;
  StopFlow();
  Enter(GamePhase::leaving);
  {
    const Preferences::Transaction together;
    SaveStateHandlerHearts::ClearSavedData();
    if (charged) Currency::DecreaseCurrency(ECurrency::coin, stake);
  }
  if (charged && forfeit == Forfeit::stakeAndGame) {
    UserDataManager::IncrementGameLost();
    UserDataManager::IncrementCoinsLost(stake);
  }
  return true;
}

void HeartsEngine::FollowLayout() {
  // The layout may change before `Start` has set the table.
  if (_table) Deck.FollowLayout();
}

}  // namespace hearts
