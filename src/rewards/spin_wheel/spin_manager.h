// The lucky wheel's panel. A spin is free each day and again after each wait, and every free spin
// renews a few more that take an advertisement each. Its view is `SpinWheelView`.
#pragma once

#include "ads/manager/rewarded_offer.h"
#include "foundation/timers/count_down_timer.h"
#include "rewards/spin_wheel/picker_wheel.h"
#include "ui/panels/panel_with_dot_ween.h"
#include "ui/widgets/button_canvas.h"

namespace hearts {

class SpinManager : public PanelWithDotWeen {
  Q_OBJECT

 public:
  // The advertisement spins left; -1 stands for the remote limit.
  static constexpr auto KEY_ADS_SPIN_LIMIT = "spin_wheel_ad_watch_count";
  static constexpr auto KEY_LAST_FREE_SPIN_DATE = "spin_wheel_spin_free_date";
  static constexpr auto KEY_SPIN_WHEEL_FREE_TIMER_ID = "spin_free_timer_id";
  static constexpr auto KEY_SPIN_WITH_ADS_ID = "spin_with_ads_timer_id";
  static constexpr auto KeySpinWheelData = "key_spin_wheel_data";

  SpinManager();

  HEARTS_PART(PickerWheel, SpinWheel)
  HEARTS_PART(Button, CloseLuckyWheelPanelBtn)
  HEARTS_HIDDEN_PART(Element, OverlayToShowWhenSpinning)
  HEARTS_HIDDEN_PART(ButtonCanvas, FreeSpinButton)
  HEARTS_HIDDEN_PART(ButtonCanvas, SpinWithAdsButton)
  HEARTS_PART(Label, AdCounter)
  HEARTS_HIDDEN_PART(Element, FreeSpinTimerPanel)
  HEARTS_PART(LocText, FreeSpinTimerText)

  // These work while the panel is closed too, and say no while the wheel has nothing to pay.
  bool HasFreeSpin() { return HasPieces() && CanFreeSpinNow(); }
  bool IsSpinAvailable();
  CountDownTimer& GetSpinWheelerCountDownTimerForFree() { return _countDownTimerForFreeSpin; }
  CountDownTimer& GetSpinWheelerCountDownTimerForAds() { return _countDownTimerForSpinWheelAds; }

  void RefreshUI();
  void DelayRefresh();
  void SpinTheWheel(bool afterAds);
  // A text without usable pieces leaves the wheel as it is.
  void SetSpinWheelData(const QString& text);
  static void CollectReward(int coins);

  // After every refresh: whether a spin of either kind is available.
  Event<bool> OnSpinAvailable;

 protected:
  void OnEnabled() override;
  void OnDisabled() override { _adSpin.Withdraw(); }

 private:
  void TakeRemoteData();
  // Laid out, or to be laid out when the panel opens.
  bool HasPieces() const;
  bool CanFreeSpinNow();
  static int AdSpinsLeft();
  void ShowAdSpinsLeft();

  void AskForAdSpin();
  void SpinAndResetAdTimer(bool earned);
  void StartSpin(bool free);
  void FreeSpinConsumed();
  void StartFreeSpinTimer();
  void CollectReward(const WheelPiece& prize);
  void BlockClickInteraction(bool block);
  void HideAllButtons();

  CountDownTimer& _countDownTimerForFreeSpin = Add<CountDownTimer>(KEY_SPIN_WHEEL_FREE_TIMER_ID);
  CountDownTimer& _countDownTimerForSpinWheelAds = SpinWithAdsButton.Add<CountDownTimer>();
  RewardedOffer _adSpin;
  // An announcement that comes during a spin waits for the stop.
  bool _remoteDataWaits = false;
  bool _UIRefreshing = false;
  Handle _delayedRefresh;
};

}  // namespace hearts
