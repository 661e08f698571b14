// The panel before a new game with a stake: what is played for, and the gem fee, which a rewarded
// advertisement can pay. The cards are dealt behind it, but nothing is saved until the player
// starts.
#pragma once

#include "hearts/hearts_engine.h"

namespace hearts {

class GameEntryController : public Component {
  Q_OBJECT

 public:
  explicit GameEntryController(HeartsEngine& engine) : _engine(engine) {}

  // The table is hidden while this is active.
  HEARTS_HIDDEN_PART(Element, PanelEntryOptions)
  HEARTS_PART(Button, BtnStart)
  HEARTS_PART(Button, BtnStartWithAd)
  HEARTS_PART(Button, BtnBack)
  HEARTS_PART(Label, TxtGemsPerGame)
  HEARTS_PART(Label, TxtWinAmt)
  HEARTS_PART(Label, TxtDoubleWinAmt)
  HEARTS_PART(Label, TxtEntryFeeAmt)
  // The bots' level, in test mode.
  HEARTS_HIDDEN_PART(Label, level)

  // The start button: an interstitial may come first.
  void SubmitChoices();
  void SubmitChoicesAndStart();
  void StartWithAd();
  void BtnBackClicked();

 protected:
  void OnCreated() override;

 private:
  void ShowEntryPanel();
  void SetWinCointValues();
  void StopListening();
  bool HasTheGems() const { return _userGems >= _gemsPerGame; }
  void RewardAdWatched(bool success);
  void InformNoAds();

  HeartsEngine& _engine;
  int _gemsPerGame = 0;
  std::int64_t _userGems = 0;
  Owner _awaitingReward;
  Owner _awaitingInterstitial;
};

}  // namespace hearts
