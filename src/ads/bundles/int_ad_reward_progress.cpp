/*
 * Shows progress towards a reward bundle and pays it out once unlocked. An unlock records the
 * rewards as owed and puts them in a waiting list; SetValues draws the panel, which either fills a
 * slider to the new milestone or closes by itself. Close starts the payments if rewards are
 * waiting, and the last payment to end calls it again to hide the panel and raise the ad-closed
 * event. A pending app-open ad also comes through here, and may become an ad break followed by an
 * interstitial.
 */
#include "ads/bundles/int_ad_reward_progress.h"

#include "ads/bundles/interstitial_reward_manager.h"
#include "ads/manager/ads_controller.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/level_up/owed_level_rewards.h"
#include "foundation/reports/reports_log.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

using Manager = InterstitialRewardManager;

constexpr auto kMilestoneComplete = "Images/icons/star";
constexpr auto kMilestoneIncomplete = "Images/icons/star_empty";
// A longer slider goes without: they would run into each other.
constexpr int kMostMilestones = 20;
constexpr double kFillSeconds = 1;
constexpr double kFadeSeconds = 0.5;

// Coin is tested first, so an identifier that holds both words counts as coin. One with neither
// gives none, which EnqueueRewards leaves out.
ECurrency CurrencyOf(const CurrencyData& reward) {
  if (reward.identifier.contains("coin", Qt::CaseInsensitive)) return ECurrency::coin;
  return reward.identifier.contains("gem", Qt::CaseInsensitive) ? ECurrency::gem : ECurrency::none;
}

}  // namespace

void IntAdRewardProgress::OnStarted() {
  AdsController* ads = AdsController::GetInstance();
  if (!ads) return;
  BtnClose.OnClick.Listen(*this, [this] { Close(); });
  BtnReset.SetActive(ads->IsTestMode());
  for (Manager* manager :
       {&Manager::GetRewardManagerInterstitial(), &Manager::GetRewardManagerAppOpen()}) {
    manager->ActionRewardUnlocked.Listen(
        *this, std::bind_front(&IntAdRewardProgress::EnqueueRewards, this));
    // One listener for each manager, so a single click discards both bundle sets.
    BtnReset.OnClick.Listen(*this, [manager] { manager->DiscardRewardBundleSet(); });
  }
  ads->ActionAppOpenAdPending.Listen(*this, [this] { ShowAppOpenAd(); });
  // An ad that was not shown never leads to the panel's Close, so the flag is cleared here. Close
  // clears it itself and then raises this event with true, which this listener ignores.
  AdsController::OnInterstitialAdClosed().Listen(*this, [](bool shown) {
    if (!shown) Manager::PanelAdBreakShown() = false;
  });
  AdsController::UseInterstitialAdReward() = true;
}

void IntAdRewardProgress::ShowAppOpenAd() {
  AdsController& ads = *AdsController::GetInstance();
  const RewardBundle* bundle = Manager::GetRewardManagerAppOpen().GetActiveRewardBundle();
  // The break needs a bundle to announce, a loaded interstitial and an interval that has run out;
  // otherwise the app-open ad shows without one.
  if (!bundle || !ads.IsAnyInterstitialAdsLoaded() ||
      !ads.IsIntAdsIntervalUpForAction(OrvekConstants::LastGameAction())) {
    ads.ShowAppOpenAd();
    return;
  }
  AdBreakCtrl.ShowAdBreakPanel(bundle->RewardList, [&ads] {
    // Only now, as an earlier panel that closes during the break would clear it.
    Manager::PanelAdBreakShown() = true;
    ads.ShowInterstitialAds(OrvekConstants::AdNetworkToShowInTransition());
  });
}

void IntAdRewardProgress::SetValues(int totalMilestones, int completedMilestones,
                                    const std::vector<CurrencyData>& rewards, bool rewardConfirmed,
                                    bool display) {
  // Stops the fill of an earlier display, whose last step would otherwise bring the close button
  // back in the middle of this one.
  _animation.StopAll();
  ShowAdBreakPanel(false);
  RewardContainer.Show(rewards);
  PanelNoRewards.SetActive(rewards.empty());
  BtnClose.SetActive(rewards.empty());
  const bool unlocked = !rewards.empty() && completedMilestones == totalMilestones;
  TxtBtnClose.SetLocalizedText(unlocked ? "Tap to collect" : "Tap to close");
  // With fewer than two milestones there is no progress to show, and a confirmed reward needs no
  // tap. Close then runs at once, and goes straight to payment if rewards are waiting.
  const bool closesItself = totalMilestones < 2 || rewardConfirmed;
  SliderProgress.SetActive(!rewards.empty() && !closesItself);
  if (display) ShowPanel();

  if (rewards.empty()) {
    ReportsLog::AnalyticsLog("INTERSTITIAL_REWARD_UNAVAILABLE");
    return;
  }
  TxtProgress.SetText(QString("%1/%2").arg(completedMilestones).arg(totalMilestones));
  if (closesItself) {
    ReportsLog::AnalyticsLog("INTERSTITIAL_REWARD_AUTO_COLLECT");
    Close();
  } else {
    // Starts one milestone behind, so that the player sees the newest one fill: 3 of 5 opens with
    // the slider at 2 and two full stars, then slides to 3 and fills the third.
    ShowMilestones(totalMilestones, completedMilestones > 0 ? completedMilestones - 1 : 0);
    FillTo(completedMilestones);
  }
}

void IntAdRewardProgress::ShowPanel() {
  // An earlier payment may have faded the container to 0.
  MainContainer.SetOpacity(1);
  MainContainer.SetActive(true);
  // Without this, showing the panel again while it is open would leave two listeners, and one
  // press would click twice.
  _backKey.Stop();
  _backKey = Device::Get().OnBackKeyCaptured.Listen(MainContainer.WhileEnabled(), [this] {
    if (!AdBreakCtrl.IsActive()) BtnClose.Click();
  });
}

void IntAdRewardProgress::ShowMilestones(int total, int completed) {
  SliderProgress.SetMaximum(total);
  SliderProgress.SetValue(completed);
  MilestoneImgList.DestroyAll();
  if (total > kMostMilestones) return;
  for (int index = 0; index < total; ++index) {
    MilestoneImgList.Append(
        Add<Picture>(index < completed ? kMilestoneComplete : kMilestoneIncomplete));
  }
}

void IntAdRewardProgress::FillTo(int completedMilestones) {
  const auto slide = [this](double value) { SliderProgress.SetValue(value); };
  Tween::Between<double>(SliderProgress.Value(), completedMilestones, kFillSeconds, slide)
      .Eased(Ease::InOutQuad)
      .Unscaled()
      .Start(_animation);

  // Not left to the tween, which anyone may stop.
  const auto filled = [this, completedMilestones] {
    SliderProgress.SetValue(completedMilestones);
    // The list is empty when there are too many milestones for stars, and with none completed
    // there is no star to fill. Milestone 3 sits at index 2.
    if (completedMilestones > 0 && completedMilestones <= MilestoneImgList.Count()) {
      MilestoneImgList[completedMilestones - 1].SetSource(kMilestoneComplete);
    }
    BtnClose.SetActive(true);
  };
  _animation.CallAfter(kFillSeconds, filled, Timebase::real);
}

// They are owed from the write that unlocks the bundle on, so that an app that stops before the tap
// loses nothing: the next menu pays what has not arrived.
void IntAdRewardProgress::EnqueueRewards(const RewardBundle& bundle) {
  for (const CurrencyData& reward : bundle.RewardList) {
    const ECurrency currency = CurrencyOf(reward);
    if (currency == ECurrency::none) continue;
    OwedLevelRewards::Add(currency, Magnitude(reward.value));
    _waitingRewards.push_back(reward);
  }
}

void IntAdRewardProgress::Close() {
  // Ignored while payments are under way; the last one calls Close again.
  if (_paymentsUnderWay > 0) return;
  _animation.StopAll();
  BtnClose.SetActive(false);
  if (!_waitingRewards.empty()) {
    PayWaitingRewards();
    return;
  }
  MainContainer.SetActive(false);
  Manager::PanelAdBreakShown() = false;
  CallIntAdCloseEvent();
  ReportsLog::AnalyticsLog("INTERSTITIAL_REWARDED_COLLECTED");
}

void IntAdRewardProgress::PayWaitingRewards() {
  // The rewards fly in the scene, behind this panel.
  MainContainer.FadeTo(0, kFadeSeconds).Eased(Ease::InQuad).Unscaled().Start(_animation);

  // The loop counts as one, so that a flight that ends inside its call is not taken for the last.
  _paymentsUnderWay = 1;
  // The list is emptied before any payment, so that the Close at the end finds nothing waiting and
  // hides the panel. With two flights the count goes 1, 2, 3; the call after the loop takes it to
  // 2, and the flights take it to 0.
  for (const CurrencyData& reward : std::exchange(_waitingRewards, {})) {
    const ECurrency currency = CurrencyOf(reward);
    if (auto* collector = RewardCollectingScript::GetInstance()) {
      ++_paymentsUnderWay;
      collector->CollectCurrency(reward.value, currency,
                                 {.onComplete = {*this, [this] { PaymentEnded(); }},
                                  .creditPortion = OwedLevelRewards::CreditOf(currency)});
    } else {
      // With no collector there is no flight to wait for, so the count stays as it is.
      OwedLevelRewards::Credit(currency, Magnitude(reward.value));
    }
  }
  PaymentEnded();
}

void IntAdRewardProgress::PaymentEnded() {
  if (--_paymentsUnderWay == 0) Close();
}

void IntAdRewardProgress::CallIntAdCloseEvent() {
  AdsController::OnInterstitialAdClosed().Raise(true);
}

}  // namespace hearts
