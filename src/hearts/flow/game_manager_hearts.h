// The state of the round, and the steps around it: how the scene starts, how a round is scored, and
// whether the next round or the end of the game follows.
#pragma once

#include "hearts/game_table.h"

namespace hearts {

class HeartsEngine;

class GameManagerHearts {
 public:
  explicit GameManagerHearts(HeartsEngine& engine) : _engine(engine) {}

  // A game has been started in this run; the table clears it when the player exits one.
  static bool& OngoingGame();

  int GetGameRoundCount() const { return _gameRoundCount; }
  void SetGameRound(int round);

  void Start();
  void OfferRedistribution();
  Task ShowBanner(TablePart banner);
  Task ScoreTheRound();
  void CurrentRoundOver();
  // Deals the round whose number has been set, after an advertisement if one is due.
  void PlayNewRound();
  // Stops waiting for that advertisement.
  void UnSubscribe();

  // The table clears this while its score board is viewed, to keep touch off.
  bool IsPlayingGame = true;
  // The round's deal has finished.
  bool cardSpread = false;
  bool ContinueButtonOfReDistributePressed = false;
  // From the end of the deal until the human has passed.
  bool canPassCard = false;
  // The first trick has not been gathered yet.
  bool isPassRound = true;
  // The same, but only in a round after the first.
  bool newRoundStarting = false;
  // Hearts may be led.
  bool isHeartBroken = false;
  // The banners for the first heart and for the queen have been shown.
  bool hasHeartBroken = false;
  bool hasQueenShown = false;
  Seat heartBroker = kHumanSeat;
  int HeartCardCount = 0;

 private:
  void StartNewGame();
  void GameOver();
  void WaitForAd();
  void ProceedNextRound();

  HeartsEngine& _engine;
  int _gameRoundCount = 1;
  Owner _adWait;
};

}  // namespace hearts
