/*
 * Takes the game from round to round: it resumes a saved game or starts a new one, scores a
 * finished round, then leads on to the next round or settles the game. ScoreTheRound ends with the
 * table's score animation, and the table answers with CurrentRoundOver, which chooses between
 * GameOver and the next-round button. PlayNewRound resets the round's flags and deals, either
 * directly or when the wait for an advertisement ends. The listeners and the timeout of that wait
 * share the owner _adWait, so they can be dropped together.
 */
#include "hearts/flow/game_manager_hearts.h"

#include "ads/manager/ads_controller.h"
#include "ads/rating/game_rating_manager.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/state/constant.h"
#include "foundation/state/orvek_constants.h"
#include "foundation/timers/task_time_out.h"
#include "hearts/cards/utility_vantle.h"
#include "hearts/flow/timings.h"
#include "hearts/hearts_engine.h"
#include "hearts/rules/rules.h"
#include "hearts/statistics/user_data_manager.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr auto kAdTimeOutName = "key_next_round_wait_ads_close";

struct GamesOfTheRun {
  bool ongoing = false;
};

void LoadInterstitial(bool forRoundComplete) {
  if (auto* ads = AdsController::GetInstance())
    ads->LoadInterstitialAdsIfNotLoaded(forRoundComplete);
}

}  // namespace

bool& GameManagerHearts::OngoingGame() { return PerRun<GamesOfTheRun>().ongoing; }

void GameManagerHearts::SetGameRound(int round) {
  _gameRoundCount = round;
  _engine.Table().UpdateRound(round);
}

void GameManagerHearts::Start() {
  Constant::FirstInSession() = false;
  _engine.Seats.ArrangePlayersPosition();
  GameRatingManager::Instance().IncrementSessionCount();

  // Loading needs all three: a save exists, it has not been loaded yet, and no game is under way
  // in this run. Otherwise play begins at round 1.
  if (SaveStateHandlerHearts::IfSaveDataExist() && !Constant::VantleSaveDataLoaded() &&
      !OngoingGame()) {
    PrintLog::Log("VantleSaveDataLoaded ==== False");
    _engine.Saves.PauseAndLoadSavedData();
  } else {
    StartNewGame();
  }
}

void GameManagerHearts::StartNewGame() {
  SetGameRound(1);
  _engine.Deck.CreateNewDeck();
  _engine.Deck.CreateShuffleAndDistributeCards();
  // The exchange sets the flag and yields its former value. A further game, started while the flag
  // is still set, is dealt but skips the steps below.
  if (std::exchange(OngoingGame(), true)) return;

  UtilityVantle::ResumeTimeScale();
  Constant::FirstTrumpBreakInGame() = false;
  ReportsLog::AnalyticsLog("GAME_STARTED", "entry_fee", OrvekConstants::CoinsPerPoint());
}

void GameManagerHearts::OfferRedistribution() {
  _engine.Enter(GamePhase::redealChoice);
  _engine.Table().Show(TablePart::emojiButtons, true);
  _engine.Table().Show(TablePart::redistributionPanel, true);
}

Task GameManagerHearts::ShowBanner(TablePart banner) {
  _engine.Table().Show(banner, true);
  // Waits in real seconds, so a changed game speed does not shorten or stretch the banner.
  co_await RealSeconds(timing::kBannerReal);
  _engine.Table().Show(banner, false);
}

Task GameManagerHearts::ScoreTheRound() {
  _engine.Enter(GamePhase::roundEnd);
  // Kept for the moon check below, which works on the points as taken, while SetScoredHand puts
  // the round's scores in the seats.
  const PerSeat<int> taken = _engine.Seats.PointsTaken();
  const PerSeat<int> scores = RoundScores(taken);
  for (const Seat seat : kSeats) _engine.Seats[seat].SetScoredHand(scores[seat]);
  _engine.Sheet.AddRoundScores(scores);
  // Saved once the scores are on the sheet, before the banner holds the task up for three seconds.
  _engine.Saves.SaveHeartsGame();

  if (const auto shooter = MoonShooter(taken)) {
    if (shooter == kHumanSeat) UserDataManager::IncrementShootTheMoon();
    ReportsLog::AnalyticsLog(shooter == kHumanSeat ? "SHOOT_THE_MOON_HUMAN" : "SHOOT_THE_MOON_BOT");
    MainAudioManager::Play(SoundToPlayEnum::ShootTheMoon);
    co_await ShowBanner(TablePart::moonBanner);
  }
  _engine.Table().AnimateScoreCall();
}

void GameManagerHearts::CurrentRoundOver() {
  // GameOver makes its own queen check, so returning here keeps the round from being counted
  // twice.
  if (_engine.Sheet.IsGameOver()) {
    GameOver();
    return;
  }
  _engine.Deck.CheckQueenOfSpadeCount();
  LoadInterstitial(/*forRoundComplete=*/true);
  UserDataManager::IncrementXpValues("round_complete");
  // ScoreTheRound has replaced the points taken with the round's score, so it is the score that
  // must be zero.
  if (_engine.Seats.Human().ScoredHand() == 0) UserDataManager::IncrementNoPoints();
  _engine.Turns.UpdatePassDirection();
  _engine.Enter(GamePhase::betweenRounds);
  _engine.Table().Show(TablePart::nextRoundButton, true);
}

// The statistics follow the settlement, which deletes the saved game, so none can count twice.
void GameManagerHearts::GameOver() {
  _engine.Enter(GamePhase::gameOver);
  // The seat order is kept until the end, where ShowResults needs it.
  const auto seatsByRank = _engine.Ranks.UpdateRank();
  _engine.Ranks.CoinAfterGameOver();

  _engine.Deck.CheckQueenOfSpadeCount();
  _engine.Ranks.CountTheResult();
  // Keeps the last round's direction from carrying over into a following game.
  _engine.Turns.currentPassDirection = PassDirection::LEFT;
  ReportsLog::AnalyticsLog("GAME_COMPLETED");
  LoadInterstitial(/*forRoundComplete=*/false);

  GameTable& table = _engine.Table();
  table.Show(TablePart::nextRoundButton, false);
  table.Show(TablePart::scoreBoard, false);
  table.ShowResults(seatsByRank);
}

void GameManagerHearts::PlayNewRound() {
  PrintLog::Log("PlayNewRound Called");
  _engine.Enter(GamePhase::waiting);
  // PassCardInTurns later decides canPassCard anew from the pass direction, and sets isPassRound,
  // which is not reset here.
  newRoundStarting = canPassCard = true;
  cardSpread = ContinueButtonOfReDistributePressed = false;
  isHeartBroken = hasHeartBroken = hasQueenShown = false;
  HeartCardCount = 0;
  // ThrowCardsInTurn takes 52 listed cards and an empty trick for the end of the round, so last
  // round's cards must not stay in the list.
  _engine.Deck.AllThrownCards.clear();

  GameTable& table = _engine.Table();
  table.SetNotificationMessage({});
  for (const TablePart part :
       {TablePart::queenMark, TablePart::heartBrokenMark, TablePart::moonBanner,
        TablePart::nextRoundButton, TablePart::scoreBoard}) {
    table.Show(part, false);
  }
  table.Show(TablePart::topPanel, true);

  // With no controller, or no advertisement due, the deal starts at once.
  if (auto* ads = AdsController::GetInstance(); ads && ads->CanShowAdsAtRoundEnd()) {
    WaitForAd();
    ads->ShowInterstitialAd_NextRound();
  } else {
    ProceedNextRound();
  }
}

// Comes before the request, which can report "closed" before it returns.
void GameManagerHearts::WaitForAd() {
  PrintLog::Log("### Can show ads");
  PrintLog::Log("### 1");
  PrintLog::Log("### Subscribe to interstitial ad events");
  AdsController::OnInterstitialAdOpened().Listen(_adWait, [] {
    PrintLog::Log("### Interstitial ad opened");
    // An advertisement on screen may outlast the timeout, so from here on only its closing starts
    // the deal. The cancel callback is empty, so cancelling deals nothing.
    TaskTimeOut::Cancel(kAdTimeOutName);
  });
  AdsController::OnInterstitialAdClosed().Listen(_adWait, [this](bool closedAfterShowingAds) {
    PrintLog::Log(QString("### Interstitial ad closed: Closed after showing ads ->  %1")
                      .arg(closedAfterShowingAds ? "True" : "False"));
    ProceedNextRound();
  });
  // If no advertisement has opened after 5 seconds, the round goes on without one.
  TaskTimeOut::NewTimeOut(_adWait, kAdTimeOutName, timing::kAdToOpenReal, /*onCancelled=*/{},
                          [this] { ProceedNextRound(); });
}

void GameManagerHearts::UnSubscribe() {
  // There is nothing to drop when PlayNewRound deals without waiting.
  if (!_adWait.HasWork()) return;
  PrintLog::Log("### 2 2");
  PrintLog::Log("### Unsubscribe from interstitial ad events");
  _adWait.StopAll();
}

void GameManagerHearts::ProceedNextRound() {
  // Ends the wait before dealing, so that a later close event or the timeout cannot deal the round
  // a second time.
  UnSubscribe();
  _engine.Deck.CreateShuffleAndDistributeCards();
  _engine.Saves.SaveHeartsGame();
}

}  // namespace hearts
