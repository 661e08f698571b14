/*
 * Runs an advertisement offer through its states: loading, ready and cooling down. Reports from
 * the advertisement manager and the timer lead to ShowAdsAvailability, which sets the amount,
 * caption and whether taps are taken, while the timer's ticks write the remaining time over the
 * caption. A tap leads to ShowRewardedVideo, which listens for one result and asks for an
 * advertisement or a confirmation. A successful result reaches RestTimer, which pays a custom
 * reward if there is one and then restarts the cooldown.
 */
#include "ads/buttons/rewarded_ad_button.h"

#include "ads/manager/ads_controller.h"
#include "economy/collection/reward_collecting_script.h"
#include "foundation/images/images.h"
#include "foundation/reports/print_log.h"
#include "foundation/text/date_and_time_helper.h"
#include "foundation/text/number_formatter.h"
#include "ui/messages/toast_message_controller.h"

namespace hearts {
namespace {

constexpr auto KEY_REWARD_ADS = "Key_reward_ads_timer";

struct AdButtonEvents {
  Event<> freeRewardsRequested;
};

QString AmountText(std::int64_t amount) {
  constexpr std::int64_t kLargestInFull = 9999;
  return NumberFormatter::AddCommaOrFormat(amount, kLargestInFull);
}

bool IsRewardAdLoaded() {
  const AdsController* ads = AdsController::GetInstance();
  return ads && ads->IsRewardAdLoaded();
}

}  // namespace

void RewardedAdButton::AttachTo(Button& button) {
  // The added offer keeps its default options, so it has no cooldown and no custom reward.
  auto& offer = button.Add<RewardedAdButton>();
  button.OnClick.Listen(offer, [&offer] { offer.ShowRewardedVideo(); });
}

Event<>& RewardedAdButton::OnFreeRewardsRequested() {
  return PerRun<AdButtonEvents>().freeRewardsRequested;
}

void RewardedAdButton::OnCreated() {
  if (AdsController* ads = AdsController::GetInstance()) {
    ads->OnRewardAdsAvailableToView.Listen(*this,
                                           [this](bool loaded) { ShowAdsAvailability(loaded); });
  }
  CountDownTimer& timer = GetCountDownTimer();
  timer.ResumeOnEnabled = true;
  timer.OnTimerIsUp.Listen(*this, [this] { ShowAdsAvailability(true); });
  timer.OnTimerValueUpdated.Listen(*this,
                                   [this](std::int64_t seconds) { SetTimerChange(seconds); });
  OnClick.Listen(*this, [this] { ShowRewardedVideo(); });
}

void RewardedAdButton::OnEnabled() {
  // A button hidden here can still come back, because the manager's report of a loaded
  // advertisement makes ShowAdsAvailability activate it, unless IgnoreButtonShow is set.
  if (!HideAtFirstIfNoAds) return;
  const bool hasSomethingToShow = IsCoolingDown() || IsRewardAdLoaded();
  SetActive(hasSomethingToShow && !IgnoreButtonShow);
  if (hasSomethingToShow) ShowAdsAvailability(true);
}

void RewardedAdButton::OnStarted() {
  if (HideAtFirstIfNoAds) return;
  if (AdsController::GetInstance()) ShowAdsAvailability(IsRewardAdLoaded());
  ShowTimerText(true);
}

CountDownTimer& RewardedAdButton::GetCountDownTimer() {
  // The id is built at each call, so UniquieId can be assigned after construction. It must be set
  // before the timer is first used, or the cooldown is looked up under the bare key.
  _rewardAdsTimer.SetID(KEY_REWARD_ADS + UniquieId, /*pauseTimerOnDisable=*/true);
  return _rewardAdsTimer;
}

void RewardedAdButton::ShowAdsAvailability(bool rewardAdsAvailable) {
  if (rewardAdsAvailable && !IgnoreButtonShow) SetActive(true);
  const auto [currency, amount] = OfferedReward();
  SetCurrencyUI(currency, amount);

  // With DontShowTimer the normal offer stays visible during a cooldown and can be tapped;
  // ShowRewardedVideo then answers with the time left.
  const bool showsCooldown = IsCoolingDown() && !DontShowTimer;
  if (!showsCooldown) {
    SetTimerText(Caption(rewardAdsAvailable, currency), AmountText(amount));
  } else if (IsEnabled()) {
    // No caption is set in this branch, since the running timer supplies it through
    // SetTimerChange.
    _rewardAdsTimer.StartTimer(/*continueTimer=*/true);
  }
  ShowRewardIcon(true);
  SetInteractable(rewardAdsAvailable && !showsCooldown);
  OnAdsAvailable.Raise(rewardAdsAvailable);
}

// A custom reward wins over the manager's rules. Without a manager the offer reads as 0 coins.
RewardedAdButton::Reward RewardedAdButton::OfferedReward() const {
  if (UseCustomReward) return {RewardCurrency, RewardAmount};
  const AdsController* ads = AdsController::GetInstance();
  if (!ads) return {ECurrency::coin, 0};
  const AdRules& rules = ads->GetAdRule();
  if (ads->CurrencyType == ECurrency::gem) return {ECurrency::gem, rules.rewardAdGiveGems};
  return {ECurrency::coin, rules.rewardAdGivecoins};
}

QString RewardedAdButton::Caption(bool available, ECurrency currency) const {
  // ResponseUiOnlyOnClick skips the loading text, so the button shows its offer even when no
  // advertisement is loaded.
  if (!available && !ResponseUiOnlyOnClick) {
    return LoadingText.trimmed().isEmpty() ? TextKey("Loading...") : LoadingText;
  }
  if (UseDefaultMessage) return VideoAvailableShortMessage;
  return currency == ECurrency::gem ? TextKey("Get xx gems") : TextKey("Get xx coins");
}

void RewardedAdButton::SetTimerText(const QString& timer, const QString& value) {
  if (value.isEmpty()) {
    TimerText.SetTextWithCurrentLanguage(timer);
  } else {
    TimerText.SetLocalizedText(timer, value);
  }
}

void RewardedAdButton::SetCurrencyUI(ECurrency currency, std::int64_t amount) {
  _currencyIcon.SetSource(Images::GetImage(NameOf(currency)));
  _CurrencyValueTxt.SetText(AmountText(amount));
}

void RewardedAdButton::SetInteractable(bool interactable) {
  // The option overrides every request to disable the button, including the one made on each timer
  // tick.
  Button::SetInteractable(interactable || ResponseUiOnlyOnClick);
}

void RewardedAdButton::SetAdsLimitCount(int remaining) {
  LimitText.SetActive(remaining != 0);
  LimitText.SetText(QString::number(remaining));
}

void RewardedAdButton::SetTimerChange(std::int64_t seconds) {
  // Each tick disables the button again, which keeps it closed to taps for as long as the
  // countdown is shown.
  if (seconds < 0 || DontShowTimer) return;
  SetInteractable(false);
  SetTimerText(DateAndTimeHelper::SecondsToMinutesString(seconds));
}

void RewardedAdButton::ShowRewardedVideo() {
  // The cooldown is checked here as well, because DontShowTimer and ResponseUiOnlyOnClick both
  // leave the button tappable while it runs.
  if (TimeIntervalBetweenAds > 0 && IsCoolingDown()) {
    TellTimeLeft();
    return;
  }

  PrintLog::Log("Ad can be shown and trying to show.");
  // The result event is shared by all buttons, so this one listens only from its own tap on.
  // Ending an earlier wait first keeps two taps from paying twice, and listening before the
  // request catches a result that comes at once.
  _result.Stop();
  _result = AdsController::OnRewardAdsViewedSuccessfully().Listen(
      *this, [this](bool earned) { RestTimer(earned); });
  if (ConfirmBeforeShowingAds) {
    OnFreeRewardsRequested().Raise();
  } else if (AdsController* ads = AdsController::GetInstance()) {
    const auto automatic = ads->CurrencyType == ECurrency::coin ? RewardAdTypeEnum::autoCoinReward
                                                                : RewardAdTypeEnum::autoGemReward;
    // A custom reward is paid by RestTimer, so the manager is given the Default type rather than
    // one of its automatic rewards.
    ads->ShowRewardAds(UseCustomReward ? RewardAdTypeEnum::Default : automatic);
  }
}

void RewardedAdButton::TellTimeLeft() {
  PrintLog::Log("The cooldown ends at " + DateAndTimeHelper::ToText(_rewardAdsTimer.GetEndTimer()));
  PrintLog::Warning("You can't collect reward now. try after time is up");
  _rewardAdsTimer.StartTimer(/*continueTimer=*/true);
  const QString left =
      DateAndTimeHelper::SecondsToMinutesString(_rewardAdsTimer.GetRemainingTime());
  ShowToast(Tr("You can collect it after xx", left), ToastType::time);
}

void RewardedAdButton::RestTimer(bool adWatchSuccess) {
  // One tap serves one result. A failed view leaves the cooldown as it was, so the player may try
  // again straight away.
  _result.Stop();
  if (!adWatchSuccess) return;
  if (!UseCustomReward) {
    RestartCooldown();
  } else if (auto* collector = RewardCollectingScript::GetInstance()) {
    // The cooldown starts when the collection has finished, not when the advertisement ends.
    collector->CollectCurrency(
        RewardAmount, RewardCurrency,
        {.startingPoint = &_currencyIcon, .onComplete = {*this, [this] { RestartCooldown(); }}});
  }
}

// An interval of 300 starts a five-minute cooldown; 0 or less only resets the timer, so the offer
// can be used again at once.
void RewardedAdButton::RestartCooldown() {
  if (TimeIntervalBetweenAds > 0) {
    _rewardAdsTimer.ResetAndRestartTimer(TimeIntervalBetweenAds);
  } else {
    _rewardAdsTimer.ResetTimer();
  }
}

}  // namespace hearts
