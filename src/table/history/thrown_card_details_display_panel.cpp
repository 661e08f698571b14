/*
 * Records the cards of a round as they are thrown and shows them by suit, as long as the stored
 * budget of views is not empty. Cards go into one list, and the rows are rewritten from it after
 * every change. Spending happens at the end of a round, while the count and the lock are redrawn
 * when the panel is enabled or the budget refilled. A refill goes from the lock's button to an
 * offer, then to an advertisement, whose result arrives later through a listener.
 */
#include "table/history/thrown_card_details_display_panel.h"

#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"

namespace hearts {

ThrownCardDetailsDisplayPanel::ThrownCardDetailsDisplayPanel(TouchManagerHearts& touch)
    : _touch(touch) {
  // Rows are appended in suit order because the refresh finds a suit's row by its number.
  for (int suit = 0; suit < kSuitCount; ++suit) {
    _thrownCardsDisplayerList.Append(Add<ImageTextDisplayer>(IconOf(static_cast<Suit>(suit))));
  }
  AdButtonToUnlockHistoryPanel.OnClick.Listen(*this, [this] { WatchAdAndUnlockTheHistoryPanel(); });
  _confirmationPanelForThrownCardUnlock.RewardVideoButton.OnClick.Listen(
      *this, [this] { ShowRewardedAd(); });
}

void ThrownCardDetailsDisplayPanel::LoadSavedDetailsAndUpdateUI() {
  _remainingHistoryViewCountText.SetLocalizedText("View Cards xx", _budget.Text());
  _watchAdToUnlockThrownCardText.SetLocalizedText("See thrown <br>  cards xx times",
                                                  _budget.Total());
  LockPanel.SetActive(!CanUpdateHistoryInUi());
  RefreshThrownCardUIDetails();
}

void ThrownCardDetailsDisplayPanel::RefreshThrownCardUIDetails() {
  // Recording goes on while the panel is locked, but the rows then show every card as unplayed. A
  // refill in mid-round therefore reveals what has been thrown so far.
  const CardValues shown = CanUpdateHistoryInUi() ? _thrown : CardValues();
  for (int suit = 0; suit < kSuitCount; ++suit) {
    _thrownCardsDisplayerList[suit].SetTextValue(
        Style.GetUpdatedThrownCardsString(static_cast<Suit>(suit), shown));
  }
}

void ThrownCardDetailsDisplayPanel::UpdateThrownCard(int thrownCardIndex, bool replayed) {
  if (thrownCardIndex < 0 || thrownCardIndex >= kCardsInDeck) return;
  _thrown.push_back({thrownCardIndex});
  RefreshThrownCardUIDetails();
  // This compares the size alone, so the list has to be emptied between rounds for the next last
  // card to be recognised.
  if (_thrown.size() == kCardsInDeck && !replayed) {
    PrintLog::Log("Game completed so decrease the available slots");
    DecreaseHistoryUnlockCount();
  }
}

void ThrownCardDetailsDisplayPanel::ResetThrownCardsHistory() {
  _thrown.clear();
  RefreshThrownCardUIDetails();
}

void ThrownCardDetailsDisplayPanel::DecreaseHistoryUnlockCount() {
  _budget.Spend();
  if (!CanUpdateHistoryInUi()) ResetThrownCardsHistory();
}

void ThrownCardDetailsDisplayPanel::WatchAdAndUnlockTheHistoryPanel() {
  AdConfirmativePanelMessage offer;
  offer.title = Tr("View Cards");
  offer.message = Tr("View card history for xx <br> rounds by watching ad", _budget.Total());
  offer.image = "Images/icons/history";
  offer.canCloseWithOverlayPanel = true;
  offer.closeButtonAction = [this] { ResumeGameTouch(); };
  // The flag goes up before the offer opens, and comes down when the offer is closed or an
  // advertisement reports either result.
  _touch.WatchingAdToUnlockThrownCard = true;
  _confirmationPanelForThrownCardUnlock.Show(offer);
}

void ThrownCardDetailsDisplayPanel::ShowRewardedAd() {
  // Dropping an earlier wait keeps a second press from leaving two listeners that would both
  // answer one result.
  _awaitingReward.Stop();
  if (SkipWatchingAds) {
    constexpr double kPretendedSeconds = 2;
    _awaitingReward =
        CallAfter(kPretendedSeconds, [this] { RewardAdWatched(RewardAdWatchSuccessCallback); });
    return;
  }
  // Listening starts before the advertisement is requested, so even an immediate result is heard.
  _awaitingReward = Advertising::OnRewardAdsViewedSuccessfully().Listen(
      *this, [this](bool success) { RewardAdWatched(success); });
  if (Advertising* ads = Link<Advertising>::Get()) {
    ads->ShowRewardAds(RewardAdTypeEnum::Default, /*reloadIfNotLoaded=*/true);
  }
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_ATTEMPT + AnalyticsData::FROM_CARD_HISTORY);
  AnalyticsData::RewardedAdCalledFrom() = AnalyticsData::FROM_CARD_HISTORY;
}

// After a failure the wait goes on, so a reward that comes late still counts.
void ThrownCardDetailsDisplayPanel::RewardAdWatched(bool success) {
  ResumeGameTouch();
  if (!success) {
    PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    return;
  }
  _awaitingReward.Stop();
  UnlockTheHistoryPanel();
}

void ThrownCardDetailsDisplayPanel::UnlockTheHistoryPanel() {
  _confirmationPanelForThrownCardUnlock.ClosedWithButtonClick();
  ResetToFullAvailableUnlockCount();
}

void ThrownCardDetailsDisplayPanel::ResetToFullAvailableUnlockCount() {
  _budget.Refill();
  LoadSavedDetailsAndUpdateUI();
}

}  // namespace hearts
