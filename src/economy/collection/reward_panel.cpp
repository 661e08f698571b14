/*
 * Fills the reward panel and animates a completed multiplier offer. Both ways of showing rewards
 * go through `Present`, which clears what the previous reward left behind and opens the panel, so
 * an offer has to be added after it. When an offer is completed, the new total is first announced
 * to the listeners, and then a label flies from the offer to the amount, which counts up. The
 * amounts here are for display and nothing is credited.
 */
#include "economy/collection/reward_panel.h"

#include "economy/reward_views/reward_amount.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/state/orvek_constants.h"

namespace hearts {
namespace {

constexpr auto kDefaultRewardSprite = "Images/icons/gift";
constexpr double kRowFadeSeconds = 0.25;

// The multiplier's flying label; lengths are canvas units.
constexpr double FirstScale = 3;
constexpr double LastScale = 1;
constexpr double HoverHeight = 200;
// The lift, the jump and the count follow one another at a second each, three seconds in all.
constexpr double HoverDuration = 1;
constexpr double JumpHeight = 72;
constexpr double JumpDuration = 1;
constexpr double ValueIncreaseDuration = 1;

// The tolerance treats a multiplier that is 1 but for float rounding as no offer: 1.0000005 makes
// none, while 2 and 0.5 do.
bool MakesOffer(const RewardPresentation& presentation) {
  const float multiplier = presentation.rewardMultiplierWithAd;
  return !presentation.autoCollect && multiplier > 0 &&
         std::abs(1 - multiplier) >= 1e-6F * std::max(multiplier, 1.0F);
}

// An element without a place on the canvas gives the point (0, 0).
QPointF CentreOf(const Element& element) {
  return element.CanvasRect().value_or(QRectF()).center();
}

}  // namespace

RewardPanel::RewardPanel()
    : PanelWithDotWeen({.openAnimation = AnimationAction::fadeInOut,
                        .closeAnimation = AnimationAction::fadeInOut}) {
  RewardCollect.DelayVisibility = true;
}

void RewardPanel::ShowReward(std::int64_t amount, ECurrency currency, const Sprite& image,
                             const RewardPresentation& presentation) {
  RewardItemImage.SetSource(image.isEmpty() ? kDefaultRewardSprite : image);
  _rewardValueText.SetText(RewardAmountText(amount));
  Present(presentation, /*single=*/true);
  SetCollectButtonText(amount, presentation.rewardMultiplierWithAd > 1);
  // Has to come after `Present`, which disarms and hides the offer button.
  OfferMultiplier(amount, currency, presentation);
}

void RewardPanel::ShowRewards(const std::vector<RewardData>& rewards,
                              const RewardPresentation& presentation) {
  // Rows are kept and reused. After a list of five, a list of two fills the first two rows and the
  // other three stay hidden.
  for (RewardItemView* row : Rows.Items()) row->SetActive(false);
  int shown = 0;
  for (const RewardData& reward : rewards) {
    if (shown == Rows.Count()) {
      Rows.Append(_multipleRewardShowingContainer.AddInactive<RewardItemView>());
    }
    RewardItemView& row = Rows[shown++];
    row.SetValues(reward.itemIdentifier, reward.amount);
    row.SetActive(true);
  }
  Present(presentation, /*single=*/false);
  // The amount does not matter here, as the text that contains it is hidden.
  SetCollectButtonText(0, /*multiplyOfferGiven=*/false);
}

void RewardPanel::OfferMultiplier(std::int64_t amount, ECurrency currency,
                                  const RewardPresentation& presentation) {
  if (!MakesOffer(presentation)) return;
  // The action keeps the amount before multiplication, from which the display later counts up.
  BtnRewardMultiplierWithAd.SetButton(
      amount, presentation.rewardMultiplierWithAd,
      [this, amount](std::int64_t total) { HandleRewardMultiplier(amount, total); },
      Images::GetImage(CurrencyNames::GetCurrencyImageName(1, currency)), TextKey("Get"),
      presentation.analyticsMsg);
  BtnRewardMultiplierWithAd.SetActive(true);
}

void RewardPanel::WithdrawButtons() {
  // Hiding is not enough: a button that has been clicked would still answer the next successful
  // advertisement.
  BtnRewardMultiplierWithAd.Disarm();
  BtnRewardMultiplierWithAd.SetActive(false);
  RewardCollect.SetActive(false);
}

void RewardPanel::FadeRows() {
  for (RewardItemView* row : Rows.Items()) row->Hide(kRowFadeSeconds);
}

void RewardPanel::Present(const RewardPresentation& presentation, bool single) {
  WithdrawButtons();
  // An animation still running for the previous reward would go on writing its amounts over the
  // new one.
  _rewardMultiplierSequence.Stop();
  _rewardMultiplierText.SetActive(false);
  _singleRewardShowingContianer.SetActive(single);
  _multipleRewardShowingContainer.SetActive(!single);

  const bool welcomes =
      presentation.titleSprite == Images::GetImage(OrvekConstants::Names::WelcomeSprite);
  Heading.SetLocalizedText(welcomes ? TextKey("Welcome!") : TextKey("Your reward"));
  TitleImage.SetSource(presentation.titleSprite);
  TitleImage.SetActive(!presentation.titleSprite.isEmpty());
  RewardMessageText.SetLocalizedText(presentation.message);
  RewardMessageText.SetActive(!presentation.message.isEmpty());

  const RemoteValues& remote = RemoteConfigHelper::Values();
  // The delays are set while the button is still withdrawn, so they are in place when it becomes
  // active.
  RewardCollect.DelayVisibleTime = remote.CollectBtnDelay;
  RewardCollect.DelayInteractableWithVisibility = remote.CollectBtnInteractableWithVisibility;
  RewardCollect.SetActive(!presentation.autoCollect);
  CanCloseWithEscapeButton = false;
  Open();
}

void RewardPanel::SetCollectButtonText(std::int64_t amount, bool multiplyOfferGiven) {
  _rewardCollectButtonDefaultText.SetActive(!multiplyOfferGiven);
  _rewardCollectButtonForMultipleChoicesText.SetActive(multiplyOfferGiven);
  _rewardCollectButtonForMultipleChoicesText.SetLocalizedText("xx is enough",
                                                              RewardAmountText(amount));
}

void RewardPanel::HandleRewardMultiplier(std::int64_t existingValue, std::int64_t totalValue) {
  // Listeners get the total before the animation begins, so a player who collects while the label
  // is still flying receives the multiplied amount.
  OnMultiplied.Raise(totalValue);
  _rewardMultiplierSequence =
      WhileEnabled().StartTask(ShowMultipliedRewardValue(existingValue, totalValue));
  BtnRewardMultiplierWithAd.SetActive(false);
  SetCollectButtonText(totalValue, /*multiplyOfferGiven=*/false);
}

// For 100 that became 300, the label reads "300", or "+200" with `ShowExtraAddedValue`, and the
// amount then counts from 100 to 300.
Task RewardPanel::ShowMultipliedRewardValue(std::int64_t existingValue, std::int64_t totalValue) {
  Label& flying = _rewardMultiplierText;
  flying.SetText(ShowExtraAddedValue ? "+" + RewardAmountText(totalValue - existingValue)
                                     : RewardAmountText(totalValue));
  flying.SetOffset(CentreOf(BtnRewardMultiplierWithAd));
  flying.SetScale(FirstScale);
  flying.SetActive(true);
  // Offsets grow downwards, so subtracting lifts the label.
  const QPointF raised = flying.Offset() - QPointF(0, HoverHeight);
  co_await flying.MoveTo(raised, HoverDuration).Unscaled();

  // Both ends of the jump are fixed when it begins. The scale shrinks evenly with progress, from 3
  // through 2 at the half to 1.
  const auto jump = [&flying, raised, landing = CentreOf(AmountLabel())](double progress) {
    flying.SetOffset(Lerp(raised, landing, progress) - QPointF(0, JumpHeight * Hop(progress)));
    flying.SetScale(Lerp(FirstScale, LastScale, progress));
  };
  co_await Tween(JumpDuration, jump).Eased(Ease::InQuad).Unscaled();
  flying.SetActive(false);

  const auto show = [this](std::int64_t value) { AmountLabel().SetText(RewardAmountText(value)); };
  co_await Tween::Between(existingValue, totalValue, ValueIncreaseDuration, show)
      .Eased(Ease::Linear)
      .Unscaled();
}

// With a list on show there must be at least one row. Offers on lists are made for a single
// reward, so the first row is the right one.
Label& RewardPanel::AmountLabel() {
  return _singleRewardShowingContianer.IsActive() ? _rewardValueText : Rows[0].rewardAmountText;
}

}  // namespace hearts
