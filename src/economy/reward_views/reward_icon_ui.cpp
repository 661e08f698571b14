/*
 * Shows a reward's picture, name and amount, and animates the icon each time it is enabled. Fading
 * and unfolding are separate tweens with their own handles, so either can be restarted without
 * disturbing the other.
 */
#include "economy/reward_views/reward_icon_ui.h"

#include "economy/reward_views/reward_amount.h"

namespace hearts {
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kUnfoldSeconds = 0.2;

}  // namespace

void RewardIconUI::OnEnabled() {
  // Both values are reset before the tweens start, as `ScaleUp` begins from the current scale. The
  // icon reaches full height after 0.2 seconds and full opacity after 0.5.
  SetOpacity(0);
  SetVerticalScale(0);
  Show(kFadeInSeconds);
  ScaleUp(1, kUnfoldSeconds);
}

void RewardIconUI::SetValues(const QString& rewardName, const Sprite& rewardTypeImage,
                             const QColor& rewardParticleStartColor, std::int64_t rewardAmount) {
  image.SetSource(rewardTypeImage);
  SetRewardColours(rewardParticleStartColor);
  rewardAmountText.SetText(RewardAmountText(rewardAmount));
  rewardNameText.SetLocalizedText(rewardName);
}

void RewardIconUI::SetValues(const RewardDataForLevelUp& reward) {
  const RewardTypeData& type = reward.rewardTypeData;
  SetValues(type.name, type.sprite, type.particleImageColor, reward.value);
}

void RewardIconUI::ScaleUp(double scaleTo, double seconds) {
  const auto stretch = [this](double scale) { SetVerticalScale(scale); };
  // Stops the earlier tween, so that two never drive the scale at once; the new one carries on
  // from wherever it had got to.
  _unfold.Stop();
  _unfold = Tween::Between(VerticalScale(), scaleTo, seconds, stretch).Start(WhileEnabled());
}

void RewardIconUI::Fade(double opacity, double seconds) {
  _fade.Stop();
  _fade = FadeTo(opacity, seconds).Start(WhileEnabled());
}

}  // namespace hearts
