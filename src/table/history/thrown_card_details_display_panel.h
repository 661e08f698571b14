// The cards that have been played in this round, a row for each suit. Each round that is played out
// costs a view; with none left a lock covers the rows, and an advertisement refills the budget.
#pragma once

#include "table/cards/touch_manager_hearts.h"
#include "table/feature_budget.h"
#include "table/history/image_text_displayer.h"
#include "table/history/suit_row.h"
#include "ui/messages/dialogue_box.h"

namespace hearts {

class ThrownCardDetailsDisplayPanel : public Element {
  Q_OBJECT

 public:
  explicit ThrownCardDetailsDisplayPanel(TouchManagerHearts& touch);

  HEARTS_PART(LocText, _remainingHistoryViewCountText)
  HEARTS_HIDDEN_PART(Element, LockPanel)
  HEARTS_PART(LocText, _watchAdToUnlockThrownCardText)
  HEARTS_PART(Button, AdButtonToUnlockHistoryPanel)
  HEARTS_HIDDEN_PART(DialogueBox, _confirmationPanelForThrownCardUnlock)
  // In the order of `Suit`.
  HEARTS_EXPOSE(_thrownCardsDisplayerList)
  ObjectList<ImageTextDisplayer> _thrownCardsDisplayerList;

  // The round's last card spends a view, unless it is `replayed` from a saved game.
  void UpdateThrownCard(int thrownCardIndex, bool replayed);
  void ResetThrownCardsHistory();
  bool CanUpdateHistoryInUi() const { return _budget.HasAny(); }
  void DecreaseHistoryUnlockCount();

  void WatchAdAndUnlockTheHistoryPanel();
  void ShowRewardedAd();
  void RewardAdWatched(bool success);
  void UnlockTheHistoryPanel();
  // Every view back, stored and shown.
  void ResetToFullAvailableUnlockCount();
  void ResumeGameTouch() { _touch.WatchingAdToUnlockThrownCard = false; }

  SuitRowStyle Style;
  // For trying the refill out: it ends after two seconds, with this result and no advertisement.
  bool SkipWatchingAds = false;
  bool RewardAdWatchSuccessCallback = false;

 protected:
  void OnEnabled() override { LoadSavedDetailsAndUpdateUI(); }

 private:
  void LoadSavedDetailsAndUpdateUI();
  void RefreshThrownCardUIDetails();

  TouchManagerHearts& _touch;
  const FeatureBudget _budget = FeatureBudget::HistoryViews();
  CardValues _thrown;
  Handle _awaitingReward;
};

}  // namespace hearts
