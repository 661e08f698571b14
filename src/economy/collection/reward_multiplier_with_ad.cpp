/*
 * Offers a larger reward in return for watching an advertisement. `SetButton` stores the action
 * and the total, a click listens for the outcome and asks for an advertisement, and a success
 * passes the total to the action. Disarming ends both the listening and the offer.
 */
#include "economy/collection/reward_multiplier_with_ad.h"

#include "economy/reward_views/reward_amount.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"

namespace hearts {

void RewardMultiplierWithAd::OnCreated() {
  OnClick.Listen(*this, [this] { BtnClicked(); });
}

void RewardMultiplierWithAd::SetButton(std::int64_t normalReward, float multiplier,
                                       RewardAction rewardUserAction, const Sprite& rewardSprite,
                                       const QString& label, const QString& from) {
  _from = from;
  _rewardMultiplier = multiplier;
  // Worked out once, so that the label and the payout agree: 250 at a multiplier of 2 shows and
  // pays 500.
  _multipliedRewardValue = Saturate<int>(multiplier * static_cast<float>(normalReward));
  _rewardUserAction = std::move(rewardUserAction);

  TxtLabel.SetLocalizedText(label);
  if (multiplier > 1) {
    TxtMultiplier.SetTextWithCurrentLanguage(QString("%1x").arg(multiplier));
  } else {
    TxtMultiplier.SetLocalizedText("Offer");
  }
  if (!rewardSprite.isEmpty()) RewardImage.SetSource(rewardSprite);
  TxtRewardToClaim.SetText(RewardAmountText(_multipliedRewardValue) + "  ");
}

void RewardMultiplierWithAd::Disarm() {
  _listening.Stop();
  _rewardUserAction = {};
}

void RewardMultiplierWithAd::BtnClicked() {
  if (!_from.isEmpty() && _rewardMultiplier > 1) {
    const QString attempt = AnalyticsData::REWARD_AD_ATTEMPT + AnalyticsData::FOR_2X;
    ReportsLog::AnalyticsLog(attempt);
    ReportsLog::AnalyticsLog(attempt + _from);
    AnalyticsData::RewardedAdCalledFrom() = AnalyticsData::FOR_2X + _from;
  }
  // Listening starts before the advertisement is requested, so an immediate outcome is heard. A
  // failure leaves the listener in place, and another click must not add a second.
  if (!_listening.IsRunning()) {
    _listening = Advertising::OnRewardAdsViewedSuccessfully().Listen(
        *this, [this](bool success) { RewardAdWatched(success); });
  }
  if (auto* ads = Link<Advertising>::Get()) {
    ads->ShowRewardAds(RewardAdTypeEnum::Default, /*reloadIfNotLoaded=*/true);
  }
}

void RewardMultiplierWithAd::RewardAdWatched(bool success) {
  if (!success) {
    PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    return;
  }
  // Copied out because `Disarm` clears the member. Disarming first lets the action set up a new
  // offer without losing it.
  const RewardAction reward = _rewardUserAction;
  Disarm();
  if (reward) reward(_multipliedRewardValue);
}

}  // namespace hearts
