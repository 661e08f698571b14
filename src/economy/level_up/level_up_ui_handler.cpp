/*
 * Runs one level-up screen at a time, starting from the stored last level. LevelUp compares that
 * level's end with the player's experience, the screen's task fills the bar, and ShowRewards turns
 * the pending list into icons, which CollectLevelUpRewards reads back as the amounts to pay.
 * Collecting moves the stored level on by one and sends the rewards flying; the last landing calls
 * LevelUp again for the next level or closes the panel.
 */
#include "economy/level_up/level_up_ui_handler.h"

#include "economy/collection/reward_collecting_script.h"
#include "economy/level_up/owed_level_rewards.h"
#include "economy/levels/level_stats.h"
#include "economy/profile/profile.h"
#include "economy/rewards/rewards_data_handler.h"
#include "foundation/images/images.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/state/orvek_constants.h"
#include "platform/core/numbers.h"
#include "platform/storage/preferences.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr double kOpeningSeconds = 0.5;
constexpr double kFillSeconds = 1;
constexpr double kRevealSeconds = 0.5;
constexpr double kNewLevelScale = 1.75;
constexpr QColor kCoinColor(255, 235, 4);
constexpr QColor kGemColor(255, 0, 255);

// Past the end of the table the curve goes on with its last step.
std::int64_t XpAtEndOf(std::int64_t level) {
  constexpr std::int64_t kLevelsInTable = xp_for_level.size();
  constexpr std::int64_t kLastStep = xp_for_level.back() - xp_for_level[kLevelsInTable - 2];
  // Gives level 1 its starting point: LevelUp then asks for the end of level 0.
  if (level < 1) return 0;
  if (level <= kLevelsInTable) return xp_for_level.at(static_cast<std::size_t>(level - 1));
  // Level 102 ends at 11,000,000 + 2 * 1,199,000 = 13,398,000. Saturation holds a huge level at
  // the largest value instead of overflowing.
  return SaturatingAdd(xp_for_level.back(), SaturatingMultiply(level - kLevelsInTable, kLastStep));
}

LevelUpUIHandler::RewardList RewardsForLeaving(std::int64_t level) {
  const auto* handler = RewardsDataHandler::GetInstance();
  if (!handler) return {};
  LevelUpUIHandler::RewardList rewards;
  const auto add = [&](ECurrency currency, const QColor& color, std::int64_t value) {
    const QString name = NameOf(currency);
    // A zero amount gets no icon and so no flight.
    if (value > 0) rewards.push_back({{name, Images::GetImage(name), color}, value});
  };
  const CoinsAndGems earned = handler->GetRewardsData().GetLevelUpRewardsForLevel(level);
  add(ECurrency::coin, kCoinColor, earned.coins);
  add(ECurrency::gem, kGemColor, earned.gems);
  return rewards;
}

std::int64_t PlayerLevel() { return Profile::GetPlayerTotalStats(EPlayerStats::level); }

}  // namespace

void LevelUpUIHandler::OnStarted() {
  BtnCollect.OnClick.Listen(*this, [this] { CollectLevelUpRewards(); });
  BtnSkip.OnClick.Listen(*this, [this] { SkipLevelUp(); });
  LevelUp();
}

void LevelUpUIHandler::LevelUp() {
  const std::int64_t level = OrvekConstants::LastLevel();
  ReportsLog::AnalyticsLog("LEVEL_UP", "FROM_LVL", level);
  const std::int64_t targetXP = XpAtEndOf(level);
  if (Profile::GetPlayerTotalStats(EPlayerStats::xp) < targetXP) return;
  InitializeLevelUpScreenCaller(XpAtEndOf(level - 1), targetXP, level, RewardsForLeaving(level));
  // The stored level has not moved yet. From 3 with the player at 5 the gap is 2, so another
  // screen follows; from 4 the gap is 1 and this is the last.
  _hasAnotherLevelUp = PlayerLevel() - level > 1;
}

void LevelUpUIHandler::LevelUp(int currentXp, int maxXp, int level) {
  InitializeLevelUpScreenCaller(currentXp, maxXp, level, {});
}

void LevelUpUIHandler::InitializeLevelUpScreenCaller(std::int64_t startingXP, std::int64_t targetXP,
                                                     std::int64_t lastLevel,
                                                     RewardList rewardDataList) {
  // The earlier screen's task must stop before its icons and state are replaced, or it would go on
  // writing to the new screen.
  _screen.StopAll();
  rewardIconPool.DestroyAll();
  _rewardsToShow = std::move(rewardDataList);
  _skipped = false;
  ShowCloseButton(false);
  BtnSkip.SetActive(Run::Current().Config().testMode);
  _screen.StartTask(InitializeLevelUpScreen(startingXP, targetXP, lastLevel));
  LevelUpUi.Open();
}

Task LevelUpUIHandler::InitializeLevelUpScreen(std::int64_t startingXP, std::int64_t targetXP,
                                               std::int64_t lastLevel) {
  MainAudioManager::Play(SoundToPlayEnum::LevelUp, /*overlap=*/true);
  PrintLog::Log("Level up is called to ui");
  lastLevelText.SetText(QString::number(lastLevel));
  newLevelText.SetText(QString::number(lastLevel + 1));
  newLevelText.SetScale(1);
  // For level 2 the bar runs from 100 to 400 in total experience and the label reads +300.
  XPPointsText.SetText('+' + QString::number(targetXP - startingXP));
  XPSlider.SetMinimum(static_cast<double>(startingXP));
  XPSlider.SetMaximum(static_cast<double>(targetXP));
  XPSlider.SetValue(XPSlider.Minimum());
  ItemsToHideOnSliderUpdated.SetActive(true);

  co_await Seconds(kOpeningSeconds);
  co_await FillXpSlider();
  newLevelText.ScaleTo(kNewLevelScale, kRevealSeconds).Start(_screen);
  ShowRewards();
  // Shown only once the icons exist, because collecting pays what the icons hold.
  BtnCollect.SetActive(true);
}

Tween LevelUpUIHandler::FillXpSlider() {
  return Tween::Between(XPSlider.Value(), XPSlider.Maximum(), kFillSeconds,
                        [this](double xp) { XPSlider.SetValue(xp); });
}

void LevelUpUIHandler::ShowRewards() {
  ItemsToHideOnSliderUpdated.SetActive(false);
  // The list is emptied as it is read, so skipping after the rewards have appeared adds no second
  // set of icons.
  for (const RewardDataForLevelUp& reward : std::exchange(_rewardsToShow, {})) {
    auto& icon = rewardIconPool.Append(Add<RewardItemView>());
    icon.SetValues(reward.rewardTypeData.name, reward.value);
    icon.Reward = reward;
  }
}

void LevelUpUIHandler::CollectLevelUpRewards() {
  // Both buttons go first, so that a second click cannot pay for another level.
  BtnCollect.SetActive(false);
  BtnSkip.SetActive(false);
  const auto currencyOf = [](const RewardItemView& icon) {
    return CurrencyNames::GetCurrencyType(icon.Reward.rewardTypeData.name);
  };
  {
    // The level is passed and its rewards are owed in one write, so that they are paid once.
    const Preferences::Transaction together;
    OrvekConstants::SetLastLevel(OrvekConstants::LastLevel() + 1);
    OrvekConstants::SetLastXp(Saturate<std::int32_t>(XPSlider.Maximum()));
    OrvekConstants::SetLevelUpRewardsCompensated(true);
    for (const RewardItemView* icon : rewardIconPool.Items()) {
      OwedLevelRewards::Add(currencyOf(*icon), icon->Reward.value);
    }
  }
  // The amounts are already recorded as owed, so without a collector they stay there to be
  // credited later.
  auto* collector = RewardCollectingScript::GetInstance();
  if (!collector) return;

  // One more than will fly, so that a level without rewards ends as well.
  _flightsInTheAir = rewardIconPool.Count() + 1;
  for (int index = rewardIconPool.Count() - 1; index >= 0; --index) {
    const RewardItemView& icon = rewardIconPool[index];
    const ECurrency currency = currencyOf(icon);
    collector->CollectCurrency(icon.Reward.value, currency,
                               {.startingPoint = &icon.image,
                                .onComplete = {*this, [this] { FlightLanded(); }},
                                .creditPortion = OwedLevelRewards::CreditOf(currency)});
  }
  rewardIconPool.DestroyAll();
  // Accounts for the extra one: two rewards start the count at 3, and it reaches 0 once this call
  // and both flights are done.
  FlightLanded();
}

void LevelUpUIHandler::FlightLanded() {
  if (--_flightsInTheAir > 0) return;
  if (_hasAnotherLevelUp) {
    LevelUp();
    return;
  }
  ClosePanel();
  // SkipLevelUp raises the event itself, so a skipped screen does not raise it here as well.
  if (!_skipped) OnLevelUpComplete.Raise();
}

void LevelUpUIHandler::SkipLevelUp() {
  _screen.StopAll();
  // Cleared before collecting: without rewards the last landing happens inside
  // CollectLevelUpRewards, and a flag still set would open the next level's screen.
  _hasAnotherLevelUp = false;
  _skipped = true;
  newLevelText.SetScale(kNewLevelScale);
  ShowRewards();
  CollectLevelUpRewards();
  // Comes after collecting, which adds one to the stored level; set earlier, the level would end
  // one too high.
  OrvekConstants::SetLastLevel(PlayerLevel());
  OnLevelUpComplete.Raise();
}

void LevelUpUIHandler::ShowAllRewards() {
  for (RewardItemView* icon : rewardIconPool.Items()) {
    icon->Show(kRevealSeconds);
    icon->ScaleUp(1, kRevealSeconds);
  }
}

void LevelUpUIHandler::HideAllRewards() {
  for (RewardItemView* icon : rewardIconPool.Items()) icon->Hide(0);
}

}  // namespace hearts
