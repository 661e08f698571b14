/*
 * Runs the lucky wheel panel: it fills the wheel from the remote configuration, decides between a
 * free spin and one for an advertisement, and pays the prize. Both kinds of spin meet in
 * StartSpin, whose end callback records a free spin, opens the collection and refreshes the panel.
 * The saved date of the last free spin and the saved count of advertisement spins decide what is
 * offered. RefreshUI derives the buttons from them and announces whether a spin is available, so
 * it has to follow a change to either.
 */
#include "rewards/spin_wheel/spin_manager.h"

#include "economy/collection/reward_collecting_script.h"
#include "economy/wallet/currency.h"
#include "foundation/files/json_helper.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/state/player_progress.h"
#include "foundation/text/date_and_time_helper.h"
#include "foundation/text/number_formatter.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// Stored in place of a count, it makes AdSpinsLeft read the limit from the configuration.
constexpr int kRemoteLimit = -1;
constexpr double kRefreshDelaySeconds = 1;

QString TextOf(bool flag) { return flag ? "True" : "False"; }

bool IsPrize(const WheelPiece& piece) {
  return piece.amount >= 0 &&
         (piece.CurrencyType == ECurrency::coin || piece.CurrencyType == ECurrency::gem);
}

// Coins grow with the level; every amount is rounded to what its label can show.
void ScaleAmount(WheelPiece& piece) {
  const float growth = std::pow(static_cast<float>(PlayerProgress::CurrentLevel()),
                                PlayerProgress::CurrentMultiplier());
  // Level 4 with a multiplier of 0.5 gives a factor of 2, so 500 coins become 1000 before
  // rounding. Gems keep a factor of 1.
  const int factor = piece.CurrencyType == ECurrency::coin ? Saturate<int>(growth) : 1;
  piece.amount = Saturate<int>(
      NumberFormatter::RoundOffForShortFormat(SaturatingMultiply(piece.amount, factor)));
}

// Those that can be drawn and paid; none from a text that is not such a list, or holds too many.
std::vector<WheelPiece> PiecesOf(const QString& text) {
  auto pieces = JsonHelper::FromJson<WheelPiece>(text).value_or(std::vector<WheelPiece>());
  std::erase_if(pieces, std::not_fn(IsPrize));
  if (std::ssize(pieces) > PickerWheel::kMostPiecesThatFit) pieces.clear();
  return pieces;
}

}  // namespace

// Wired here, as the wait runs out whether or not the panel has ever been opened.
SpinManager::SpinManager() {
  CloseLuckyWheelPanelBtn.OnClick.Listen(*this, [this] { ClosedWithButtonClick(); });
  FreeSpinButton.OnClick.Listen(*this, [this] {
    ReportsLog::AnalyticsLog(AnalyticsData::FREE_SPIN_CLICKED);
    SpinTheWheel(/*afterAds=*/false);
  });
  SpinWithAdsButton.OnClick.Listen(*this, [this] {
    ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_ATTEMPT + AnalyticsData::FROM_SPIN_WHEEL);
    SpinTheWheel(/*afterAds=*/true);
  });

  _countDownTimerForFreeSpin.OnTimerIsUp.Listen(*this, [this] { RefreshUI(); });
  _countDownTimerForFreeSpin.OnTimerValueUpdated.Listen(*this, [this](std::int64_t seconds) {
    FreeSpinTimerText.SetLocalizedText("Free Spin xx",
                                       DateAndTimeHelper::SecondsToMinutesString(seconds));
  });

  CountDownTimer& adTimer = _countDownTimerForSpinWheelAds;
  adTimer.SetID(KEY_SPIN_WITH_ADS_ID, /*pauseTimerOnDisable=*/true);
  adTimer.OnTimerIsUp.Listen(*this,
                             [this] { SpinWithAdsButton.GetText().SetLocalizedText("Spin"); });
  adTimer.OnTimerValueUpdated.Listen(*this, [this](std::int64_t seconds) {
    SpinWithAdsButton.SetButtonText(DateAndTimeHelper::SecondsToMinutesString(seconds));
  });
}

void SpinManager::OnEnabled() {
  if (AdsController* ads = AdsController::GetInstance()) {
    ads->LoadRewardAdIfNotLoaded();
    ads->HideBannerAd();
  }
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(WhileEnabled(),
                                                       [this] { TakeRemoteData(); });
  // The wheel may still be turning when the panel is enabled again, so the overlay and the close
  // button are matched to it.
  BlockClickInteraction(SpinWheel.IsSpinning());
  TakeRemoteData();
}

void SpinManager::TakeRemoteData() {
  // New pieces during a spin could put another prize at the index already drawn. The data is left
  // waiting, and the end callback in StartSpin takes it.
  _remoteDataWaits = SpinWheel.IsSpinning();
  if (_remoteDataWaits) return;
  SetSpinWheelData(RemoteConfigHelper::Values().SpinWheelDataJson);
  // Turns the marker -1 into a real count. With a limit of 5 it stores 5, and later changes to the
  // limit have no effect until a free spin puts the marker back.
  Preferences::SetInt(KEY_ADS_SPIN_LIMIT, AdSpinsLeft());
  RefreshUI();
}

void SpinManager::SetSpinWheelData(const QString& text) {
  std::vector<WheelPiece> pieces = PiecesOf(text);
  // A text without usable pieces leaves the wheel as it is.
  if (pieces.empty()) return;
  for (WheelPiece& piece : pieces) ScaleAmount(piece);
  // The text is saved as received, without the scaling by level, which is applied anew whenever
  // the data is taken.
  Preferences::SetString(KeySpinWheelData, text);
  SpinWheel.SetPieces(std::move(pieces));
}

bool SpinManager::HasPieces() const {
  // Before the panel has filled the wheel, the configuration itself tells whether there will be
  // pieces.
  return !SpinWheel.Pieces().empty() ||
         !PiecesOf(RemoteConfigHelper::Values().SpinWheelDataJson).empty();
}

bool SpinManager::CanFreeSpinNow() {
  const QDateTime lastSpin =
      DateAndTimeHelper::ToDate(Preferences::GetString(KEY_LAST_FREE_SPIN_DATE));
  if (lastSpin == DateAndTimeHelper::MinValue()) return true;
  // On the day of the last free spin, only the saved wait counts.
  if (lastSpin.date() == Time::LocalNow().date()) {
    return !_countDownTimerForFreeSpin.CanContinueFromSavedTimer();
  }
  // On another date the wait is dropped, however much of it is left: a spin at 23:50 with a wait
  // of four hours is free again at midnight. Asking therefore changes saved state, and resets the
  // timer.
  _countDownTimerForFreeSpin.ResetTimer();
  Preferences::SetString(KEY_LAST_FREE_SPIN_DATE, {});
  return true;
}

int SpinManager::AdSpinsLeft() {
  const int stored = Preferences::GetInt(KEY_ADS_SPIN_LIMIT, kRemoteLimit);
  // A stored 0 means that the spins are used up and stays 0; only a negative value falls back to
  // the limit.
  return stored < 0 ? RemoteConfigHelper::Values().SpinWheelWithAdsLimit : stored;
}

bool SpinManager::IsSpinAvailable() {
  return HasPieces() && (AdSpinsLeft() > 0 || CanFreeSpinNow());
}

void SpinManager::RefreshUI() {
  // The timers started below and the listeners of OnSpinAvailable can lead back here. Such a
  // nested call is put off instead of running inside the first, and the flag is released as the
  // last step.
  if (std::exchange(_UIRefreshing, true)) {
    PrintLog::Log("Multiple Refresh Ui called so delaying");
    return DelayRefresh();
  }
  const bool free = CanFreeSpinNow();
  const bool ready = !SpinWheel.IsSpinning() && !SpinWheel.Pieces().empty();
  PrintLog::Log("$$$ Show free spin timer panel: " + TextOf(!free));
  FreeSpinTimerPanel.SetActive(!free);
  FreeSpinButton.SetActive(ready && free);
  // Offered only when no free spin is, so the free one is used first.
  SpinWithAdsButton.SetActive(ready && !free && !AdsController::IsRewardAdsLimitReached() &&
                              AdSpinsLeft() > 0);
  if (SpinWithAdsButton.IsActive()) {
    // The label is set before the timer starts, as the timer's updates replace it with the time
    // left.
    SpinWithAdsButton.GetText().SetLocalizedText("Spin");
    _countDownTimerForSpinWheelAds.StartTimer(/*continueTimer=*/true);
  }
  if (!free) StartFreeSpinTimer();
  ShowAdSpinsLeft();

  const bool available = IsSpinAvailable();
  PrintLog::Log("Spin available is : " + TextOf(available));
  OnSpinAvailable.Raise(available);
  _UIRefreshing = false;
}

void SpinManager::DelayRefresh() {
  // Replaces a refresh that is still pending, so several requests within the delay end in one.
  _delayedRefresh.Stop();
  _delayedRefresh = WhileEnabled().CallAfter(kRefreshDelaySeconds, [this] { RefreshUI(); });
}

void SpinManager::ShowAdSpinsLeft() {
  AdCounter.SetText(QString::number(AdSpinsLeft()));
  AdCounter.SetActive(AdSpinsLeft() > 0);
}

void SpinManager::SpinTheWheel(bool afterAds) {
  if (SpinWheel.IsSpinning() || SpinWheel.Pieces().empty()) return;
  PrintLog::Log(QString("spin the wheel watching ads Rem %1").arg(AdSpinsLeft()));
  if (afterAds) return AskForAdSpin();
  // A free spin also refills the advertisement spins: with a limit of 3, a stored 0 becomes -1 and
  // reads as 3 again.
  if (CanFreeSpinNow()) Preferences::SetInt(KEY_ADS_SPIN_LIMIT, kRemoteLimit);
  StartSpin(/*free=*/true);
}

void SpinManager::AskForAdSpin() {
  // The count or the limit on advertisements may have changed since the button was shown, so both
  // are checked again at the tap.
  if (AdSpinsLeft() <= 0 || AdsController::IsRewardAdsLimitReached()) return RefreshUI();
  // Stays blocked until the advertisement reports back: without a reward it is lifted at once,
  // otherwise the spin keeps it until the prize is collected.
  BlockClickInteraction(true);
  _adSpin.Show(
      AnalyticsData::FROM_SPIN_WHEEL, [this] { SpinAndResetAdTimer(/*earned=*/true); },
      [this] { SpinAndResetAdTimer(/*earned=*/false); });
}

void SpinManager::SpinAndResetAdTimer(bool earned) {
  _adSpin.Withdraw();
  if (!earned) {
    BlockClickInteraction(false);
    return RefreshUI();
  }
  // Counted only when earned: the marker with a limit of 3 becomes a stored 2. The floor of 0
  // matters, as a stored -1 would bring back the whole limit.
  Preferences::SetInt(KEY_ADS_SPIN_LIMIT, std::max(AdSpinsLeft() - 1, 0));
  if (CanFreeSpinNow()) FreeSpinTimerPanel.SetActive(false);
  StartSpin(/*free=*/false);
}

void SpinManager::StartSpin(bool free) {
  SpinWheel.OnSpinEnd([this, free](const WheelPiece& prize) {
    // A free spin is recorded once the wheel has stopped, while one for an advertisement was
    // counted before it started. This comes ahead of the refresh, which would otherwise offer the
    // free spin again.
    if (free) FreeSpinConsumed();
    CollectReward(prize);
    if (_remoteDataWaits) {
      // It ends in RefreshUI itself, so the other branch is needed only when no data waits.
      TakeRemoteData();
    } else {
      RefreshUI();
    }
  });
  ShowAdSpinsLeft();
  HideAllButtons();
  BlockClickInteraction(true);
  SpinWheel.Spin();
}

void SpinManager::FreeSpinConsumed() {
  const Preferences::Transaction together;
  // Saved before the timer starts, as StartFreeSpinTimer looks at this date through
  // CanFreeSpinNow.
  Preferences::SetString(KEY_LAST_FREE_SPIN_DATE, DateAndTimeHelper::ToText(Time::LocalNow()));
  StartFreeSpinTimer();
}

void SpinManager::StartFreeSpinTimer() {
  _countDownTimerForFreeSpin.SetTimeLength(RemoteConfigHelper::Values().FreeSpinTimer);
  // Right after a free spin the date is today but no wait is running, so CanFreeSpinNow is still
  // true and a new wait begins. On later refreshes it is false, and the saved wait continues.
  _countDownTimerForFreeSpin.StartTimer(/*continueTimer=*/!CanFreeSpinNow());
}

void SpinManager::CollectReward(const WheelPiece& prize) {
  // Lifted before the collector is looked up, so that the panel can be closed even if there is
  // none.
  BlockClickInteraction(false);
  auto* collector = RewardCollectingScript::GetInstance();
  if (!collector) return;
  collector->ShowPanelToCollectCurrency(
      prize.amount, prize.CurrencyType, prize.Icon, {},
      {.rewardMultiplierWithAd = RemoteConfigHelper::Values().CollectMultiplierSpinWheel,
       .analyticsMsg = AnalyticsData::FROM_SPIN_WHEEL});
}

void SpinManager::CollectReward(int coins) { Currency::IncreaseCurrency(ECurrency::coin, coins); }

void SpinManager::BlockClickInteraction(bool block) {
  OverlayToShowWhenSpinning.SetActive(block);
  CloseLuckyWheelPanelBtn.SetActive(!block);
  // Hiding the close button alone would leave the Escape key as a way out during a spin.
  CanCloseWithEscapeButton = !block;
}

void SpinManager::HideAllButtons() {
  FreeSpinButton.SetActive(false);
  SpinWithAdsButton.SetActive(false);
}

}  // namespace hearts
