// A button that offers coins or gems for watching an advertisement, with an optional cooldown that
// survives a restart. Set its options before it first becomes active.
#pragma once

#include "economy/wallet/currency_names.h"
#include "foundation/timers/count_down_timer.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class RewardedAdButton : public Button {
  Q_OBJECT

 public:
  // Makes a button that has a caption of its own pay the manager's automatic reward.
  static void AttachTo(Button& button);
  // Raised instead of an advertisement by a button with `ConfirmBeforeShowingAds`.
  static Event<>& OnFreeRewardsRequested();

  // The offer, the loading text or the cooldown.
  HEARTS_PART(LocText, TimerText)
  HEARTS_HIDDEN_PART(Label, LimitText)
  HEARTS_PART(Element, RewardIcon)
  HEARTS_PART(Picture, _currencyIcon)
  HEARTS_PART(Label, _CurrencyValueTxt)

  void ShowAdsAvailability(bool rewardAdsAvailable);
  void ShowRewardedVideo();
  void RestTimer(bool adWatchSuccess);
  CountDownTimer& GetCountDownTimer();
  // True while the cooldown runs.
  bool IsAvailableForCollection() { return IsCoolingDown(); }

  // With a value, the text is a key whose placeholder takes it.
  void SetTimerText(const QString& timer, const QString& value = {});
  void ShowTimerText(bool show) { TimerText.SetActive(show); }
  void SetCurrencyUI(ECurrency currency, std::int64_t amount);
  void SetInteractable(bool interactable);
  void ShowRewardIcon(bool show) { RewardIcon.SetActive(show); }
  void SetAdsLimitCount(int remaining);

  // Tells the cooldowns of several buttons apart.
  QString UniquieId;
  // Seconds; 0 or less for no cooldown.
  std::int64_t TimeIntervalBetweenAds = 0;
  bool DontShowTimer = false;

  // Without a custom reward, the manager pays its automatic one.
  bool UseCustomReward = false;
  std::int64_t RewardAmount = 0;
  ECurrency RewardCurrency = ECurrency::coin;

  // The caption is `VideoAvailableShortMessage`, or else names the amount.
  bool UseDefaultMessage = true;
  QString VideoAvailableShortMessage;
  QString LoadingText;

  // Hidden until an advertisement is loaded or a cooldown runs.
  bool HideAtFirstIfNoAds = false;
  // A loaded advertisement never brings the button up.
  bool IgnoreButtonShow = false;
  // Looks ready whether or not an advertisement is loaded.
  bool ResponseUiOnlyOnClick = false;
  bool ConfirmBeforeShowingAds = false;

  Event<bool> OnAdsAvailable;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

 private:
  struct Reward {
    ECurrency currency;
    std::int64_t amount;
  };

  Reward OfferedReward() const;
  QString Caption(bool available, ECurrency currency) const;
  bool IsCoolingDown() { return GetCountDownTimer().CanContinueFromSavedTimer(); }
  void SetTimerChange(std::int64_t seconds);
  void TellTimeLeft();
  void RestartCooldown();

  CountDownTimer& _rewardAdsTimer = Add<CountDownTimer>();
  Handle _result;
};

}  // namespace hearts
