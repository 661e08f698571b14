/*
 * Turns the running game into JSON text under one preferences key and rebuilds it from there.
 * Saving takes a snapshot of the engine's parts and replaces the stored text. Loading runs as a
 * task of the engine's flow: it parses and checks the text, then restores the round, the seats and
 * the played cards, and finally picks the step at which play goes on. That last choice rests on
 * the restored flags, so it must come after all the restoring.
 */
#include "hearts/saved_game/save_state_handler_hearts.h"

#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/state/constant.h"
#include "foundation/state/orvek_constants.h"
#include "hearts/flow/timings.h"
#include "hearts/hearts_engine.h"
#include "hearts/statistics/user_data_manager.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

QString StoredText() { return Preferences::GetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA); }

CardData DataOf(const Card* card) { return {card->Value().Index, card->ParentListIndex}; }

std::vector<CardData> DataOfAll(const Cards& cards) {
  // Sized beforehand, because `transform` writes into existing elements. The order of the cards is
  // kept.
  std::vector<CardData> data(cards.size());
  std::ranges::transform(cards, data.begin(), DataOf);
  return data;
}

PlayerStateHearts StateOf(const PlayerHearts* player) {
  return {.Index = player->Id,
          .ScoreHand = player->ScoredHand(),
          .cardDataList = DataOfAll(player->CardList),
          .BotProfileIndex = player->GetBotProfileIndex(),
          .ThrownCard = player->ThrownCard ? DataOf(player->ThrownCard) : CardData(),
          .queenOfSpadeCount = player->queenOfSpadeCount,
          .Thrown = player->ThrownCard != nullptr};
}

}  // namespace

// A missing text and one of a single character both count as no saved game.
bool SaveStateHandlerHearts::IfSaveDataExist() { return StoredText().size() > 1; }

void SaveStateHandlerHearts::ClearSavedData() {
  Preferences::DeleteKey(OrvekConstants::Key::KEY_GAME_SAVED_DATA);
  Constant::VantleSaveDataLoaded() = false;
}

SaveStateHearts SaveStateHandlerHearts::Snapshot() const {
  const GameManagerHearts& game = _engine.Game;
  std::vector<PlayerStateHearts> players(kSeatCount);
  std::ranges::transform(_engine.Seats.GetPlayers(), players.begin(), StateOf);
  return {.playerList = std::move(players),
          .gameRound = game.GetGameRoundCount(),
          .allThrownCardList = DataOfAll(_engine.Deck.AllThrownCards),
          .currentThrownCards = DataOfAll(_engine.Deck.CurrentThrownCards),
          .playerTurn = _engine.Turns.CurrentTurn,
          .heartBroken = game.isHeartBroken,
          .newRoundStarting = game.newRoundStarting,
          .canPassCard = game.canPassCard,
          .isPassRound = game.isPassRound,
          .continueBtnPressed = game.ContinueButtonOfReDistributePressed,
          .heartCount = game.HeartCardCount,
          .directionIndex = static_cast<int>(_engine.Turns.currentPassDirection),
          .scoreDataList = _engine.Sheet.scoreDataList,
          .hasHeartBroken = game.hasHeartBroken,
          .queenOfSpade = game.hasQueenShown,
          .scoreData = !_engine.Sheet.scoreDataList.empty(),
          .cardSpread = game.cardSpread,
          .EntryFee = OrvekConstants::CoinsPerPoint()};
}

void SaveStateHandlerHearts::SaveHeartsGame() const {
  const GamePhase phase = _engine.Phase();
  if (_held || phase == GamePhase::gameOver || phase == GamePhase::leaving) return;
  // Must be asked before the write below, after which a saved game exists. Later saves of the same
  // game find it and are not counted as new.
  const bool isNewGame = !IfSaveDataExist();
  Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, Json::Text(Snapshot()));
  if (isNewGame) {
    PrintLog::Log("Saved data found so so this is new and increasing play count. ");
    UserDataManager::IncrementGameStarted();
  }
}

void SaveStateHandlerHearts::ResumeSaving() {
  // The hold is lifted in any phase, as `exchange` runs first. Only a deal that has already
  // reached the re-deal choice is saved here; an unfinished one leaves that to a later save.
  if (std::exchange(_held, false) && _engine.Phase() == GamePhase::redealChoice) SaveHeartsGame();
}

void SaveStateHandlerHearts::PauseAndLoadSavedData() {
  _engine.Flow().StartTask(LoadSaveDataHearts());
}

Task SaveStateHandlerHearts::LoadSaveDataHearts() {
  GameTable& table = _engine.Table();
  _engine.Enter(GamePhase::loading);
  table.Show(TablePart::loadingPanel, true);
  table.Show(TablePart::thrownHistory, true);
  co_await Seconds(timing::kBeforeLoading);

  const auto state = Json::Parse<SaveStateHearts>(StoredText());
  const int botCount = static_cast<int>(table.BotProfileList().size());
  // Stands for a failed parse. When parsing succeeds, the result of `FindFault` replaces it, and
  // an empty result means that the game can be restored.
  std::optional<QString> fault = "it cannot be parsed";
  // The number of profiles goes along because `RestoreSeats` uses the stored profile index to look
  // into that list.
  if (state) fault = state->FindFault(botCount);
  if (fault) {
    ReportsLog::CrashExceptionLog("The saved game is damaged and was deleted: " + *fault);
    // Nothing has been restored yet, so the stored text is all there is to remove, and `Leave`
    // does that without a charge.
    _engine.Leave(Forfeit::nothing);
    OrvekUtil::LoadMainScene(GameActionsEnum::none);
    co_return;
  }

  // The cards must exist before the seats and the played cards look them up by index.
  _engine.Deck.CreateNewDeck();
  RestoreRound(*state);
  RestoreSeats(*state);
  RestorePlayedCards(*state);
  _engine.Turns.OfferSkip();
  ReportsLog::AnalyticsLog("SAVED_GAME_LOADED");
  co_await Seconds(timing::kAfterLoading);

  Constant::VantleSaveDataLoaded() = true;
  table.Show(TablePart::loadingPanel, false);
  ContinuePlay(state->RoundIsFinished());
}

void SaveStateHandlerHearts::RestoreRound(const SaveStateHearts& state) {
  GameManagerHearts& game = _engine.Game;
  game.isHeartBroken = state.heartBroken;
  game.newRoundStarting = state.newRoundStarting;
  game.canPassCard = state.canPassCard;
  game.isPassRound = state.isPassRound;
  game.ContinueButtonOfReDistributePressed = state.continueBtnPressed;
  game.HeartCardCount = state.heartCount;
  game.hasHeartBroken = state.hasHeartBroken;
  game.hasQueenShown = state.queenOfSpade;
  game.cardSpread = state.cardSpread;
  // A finished round resumes as the next one: saved in round 4, it comes back as round 5, the
  // number that `PlayNewRound` then needs.
  game.SetGameRound(state.gameRound + (state.RoundIsFinished() ? 1 : 0));

  _engine.Turns.CurrentTurn = state.SeatToPlay();
  _engine.Turns.currentPassDirection = static_cast<PassDirection>(state.directionIndex);
  // Moves the direction on along with the round number. It has to follow the assignment above,
  // which would overwrite its result.
  if (state.RoundIsFinished()) _engine.Turns.UpdatePassDirection();
  _engine.Sheet.scoreDataList = state.scoreDataList;
  // The stake comes from the saved game, so leaving later costs what was agreed when it began.
  OrvekConstants::CoinsPerPoint() = state.EntryFee;

  _engine.Table().Show(TablePart::queenMark, game.hasQueenShown);
  _engine.Table().Show(TablePart::heartBrokenMark, game.hasHeartBroken);
}

void SaveStateHandlerHearts::RestoreSeats(const SaveStateHearts& state) {
  const std::vector<BotProfile>& profiles = _engine.Table().BotProfileList();
  for (const PlayerStateHearts& saved : state.playerList) {
    PlayerHearts& player = _engine.Seats[saved.Index];
    // The human's seat takes no bot profile, so its stored index is not used.
    if (player.Id != kHumanSeat) {
      player.SetBotProfile(profiles[static_cast<std::size_t>(saved.BotProfileIndex)]);
    }
    player.SetScoredHand(saved.ScoreHand);
    player.queenOfSpadeCount = saved.queenOfSpadeCount;
    for (const CardValue value : state.HandOf(player.Id)) {
      player.AddCards({&_engine.Deck.GetCardOfIndex(value.Index)});
    }
  }
  _engine.Seats.ArrangePlayersCards();
  _engine.Seats.Human().MakeTopCardShown();
}

void SaveStateHandlerHearts::RestorePlayedCards(const SaveStateHearts& state) {
  CardManagerHearts& deck = _engine.Deck;
  for (const CardData& saved : state.allThrownCardList) {
    Card& card = deck.GetCardOfIndex(saved.cardIndex);
    // The deck's card gets back the list index that was saved with it, before the card joins the
    // pile.
    card.ParentListIndex = saved.parentIndex;
    deck.AddToAllThrownCardList(card);
    deck.PutAway(card);
    // The history shows the cards of the round being played; those of a finished round are not
    // replayed into it.
    if (!state.RoundIsFinished()) {
      _engine.Table().UpdateThrownCardHistory(saved.cardIndex, /*replayed=*/true);
    }
  }
  // Goes through the trick in its saved order, so the lead stays at the front, where the led suit
  // is read from.
  for (const CardData& saved : state.currentThrownCards) {
    Card& card = deck.GetCardOfIndex(saved.cardIndex);
    card.ParentListIndex = saved.parentIndex;
    card.SetActive(true);
    deck.CurrentThrownCards.push_back(&card);
    // The trick is held twice, in the deck's list and at the seat that threw the card, and
    // `Snapshot` reads both.
    _engine.Seats[saved.parentIndex].ThrownCard = &card;
    // Started but not awaited, so the cards of the trick move into place side by side.
    _engine.Flow().StartTask(_engine.Turns.PositionToThrow(&card));
  }
}

void SaveStateHandlerHearts::ContinuePlay(bool roundIsFinished) {
  GameManagerHearts& game = _engine.Game;
  GameTable& table = _engine.Table();
  table.Show(TablePart::thrownHistory, false);
  // The order of these tests matters, since several can be true at once. Cards that were not yet
  // dealt out come first: nothing in the hands can be continued, so the deal is made again.
  if (!game.cardSpread) {
    _engine.Deck.CreateShuffleAndDistributeCards();
  } else if (_engine.Sheet.IsGameOver()) {
    table.Show(TablePart::skipButton, false);
    // Called on the game directly, because the engine's move of the same name is accepted only in
    // `roundEnd`. This test precedes the one for a finished round, so a decided game is not dealt
    // another.
    game.CurrentRoundOver();
  } else if (!game.ContinueButtonOfReDistributePressed) {
    // The player had not yet chosen to keep the hand when the game was saved, so the question is
    // put again.
    game.OfferRedistribution();
  } else if (roundIsFinished) {
    // Relies on the round number and pass direction that `RestoreRound` has already moved on.
    game.PlayNewRound();
  } else if (game.canPassCard) {
    table.Show(TablePart::emojiButtons, true);
    _engine.Turns.PassCardInTurns();
  } else {
    table.Show(TablePart::emojiButtons, true);
    table.Show(TablePart::thrownHistory, true);
    // The pass is over, so play resumes with the seat in `CurrentTurn`, on top of any trick
    // already restored.
    _engine.Turns.ThrowCardsInTurn();
  }
}

}  // namespace hearts
