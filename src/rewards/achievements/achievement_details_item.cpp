/*
 * Fills one row from an achievement and carries out its claim. UpdateAchievementDetails keeps the
 * shared entry in AchData and sets the texts, rewards, buttons and slider from it. The claim
 * button passes that entry to the store, and only the store's success callback pays the rewards,
 * tells the listeners and switches the row to claimed. The reward elements serve twice, as display
 * and as the starting points given to the collector.
 */
#include "rewards/achievements/achievement_details_item.h"

#include <algorithm>

#include "economy/collection/reward_collecting_script.h"
#include "foundation/reports/print_log.h"
#include "foundation/text/number_formatter.h"
#include "rewards/achievements/achievement_data_handler.h"
#include "rewards/achievements/achievement_panel_components.h"
#include "rewards/achievements/achievements.h"

namespace hearts {
namespace {

constexpr std::int64_t kShortFormFrom = 10'000;

// The first line with this identifier decides; without one the result is 0, which hides that
// reward in the row.
std::int64_t FirstAmountOf(const std::vector<RewardData>& rewards, const QString& itemIdentifier) {
  const auto line = std::ranges::find(rewards, itemIdentifier, &RewardData::itemIdentifier);
  return line == rewards.end() ? 0 : line->amount;
}

}  // namespace

AchievementDetailsItem::AchievementDetailsItem() {
  BtnClaim.OnClick.Listen(*this, [this] { ClaimAchievement(); });
  BtnGo.OnClick.Listen(*this, BtnGoClicked);
}

// The item, the rewards and the unlock condition are read without a check, so callers must filter
// first, as EntriesToList does with IsComplete.
void AchievementDetailsItem::UpdateAchievementDetails(const AchievementEntry& entry) {
  AchData = entry;
  Describe(*entry);

  const std::int64_t coins = FirstAmountOf(*entry->rewards, NameOf(ECurrency::coin));
  const std::int64_t experience = FirstAmountOf(*entry->rewards, NameOf(EPlayerStats::xp));
  const std::int64_t gems = FirstAmountOf(*entry->rewards, NameOf(ECurrency::gem));
  RewardObjCoin.SetActive(coins > 0);
  RewardObjXp.SetActive(experience > 0);
  RewardObjGem.SetActive(gems > 0);
  TxtCoinValue.SetText(NumberFormatter::AddCommaOrFormat(coins, kShortFormFrom));
  TxtXpValue.SetText(QString::number(experience));
  TxtGemValue.SetText(NumberFormatter::AddCommaOrFormat(gems, kShortFormFrom));

  const std::int64_t obtained = entry->unlockCondition->valueObtained;
  const std::int64_t target = entry->Target();
  PrintLog::Log(QString("obtained:%1, target:%2").arg(obtained).arg(target));
  PrintLog::Log(entry->achievementName + QString(", obtained: %1/%2").arg(obtained).arg(target));
  // As the store decides it: progress of another game mode can reach the target and unlock nothing.
  SetUnlockState(!entry->locked, entry->claimed);
  SetProgress(obtained, target);
}

// Exactly one of the claim button, the claimed text and the go button shows. While the entry is
// locked, isClaimed makes no difference.
void AchievementDetailsItem::SetUnlockState(bool isUnlocked, bool isClaimed) {
  BgCompletedIndicator.SetActive(isUnlocked);
  BtnClaim.SetActive(isUnlocked && !isClaimed);
  TxtClaimed.SetActive(isUnlocked && isClaimed);
  BtnGo.SetActive(!isUnlocked);
}

void AchievementDetailsItem::SetProgress(std::int64_t achievedValue, std::int64_t targetValue) {
  TxtAchievedValue.SetText(QString::number(achievedValue));
  TxtTargetValue.SetText(QString::number(targetValue));
  // A target of 0 counts as reached, which also avoids dividing by zero. Otherwise 30 of 40 gives
  // 0.75, and 12 of 10 gives 1.2, which is clamped to a full slider.
  const double share =
      targetValue == 0 ? 1 : static_cast<double>(achievedValue) / static_cast<double>(targetValue);
  SliderProgress.SetValue(std::clamp(share, 0.0, 1.0));
}

void AchievementDetailsItem::ClaimAchievement() {
  PrintLog::Log("Btn Claim click");
  // Nothing is paid here: a refused claim only logs its reason and leaves the row as it was.
  Achievements::Claim(
      AchData, [this](const AchievementData& entry) { ClaimSuccess(entry); },
      [](const QString& reason) {
        PrintLog::Warning("Failed to claim the achievement: " + reason);
      });
}

void AchievementDetailsItem::BtnGoClicked() {
  if (auto* panel = AchievementPanelComponents::GetInstance()) panel->ClosePanelAchievement();
}

void AchievementDetailsItem::ClaimSuccess(const AchievementData& entry) {
  if (!entry.rewards || entry.rewards->empty()) {
    PrintLog::Error("Success callback but Failed to claim the rewards: " + entry.Identifier());
    return;
  }
  for (const RewardData& reward : *entry.rewards) {
    // A line without an item, or with an amount of zero or less, is skipped and the rest are still
    // paid.
    if (reward.item && reward.amount > 0) Pay(*reward.item, reward.amount);
  }
  // The notification dot listens to this event and asks the store again whether anything is left
  // to claim.
  if (auto* feed = AchievementDataHandler::GetInstance()) feed->ActionAchievementClaimed.Raise();
  SetUnlockState(true, true);
}

void AchievementDetailsItem::Pay(const ItemData& item, std::int64_t amount) {
  auto* collector = RewardCollectingScript::GetInstance();
  if (!collector) return;

  if (item.is_currency == 1) {
    // An identifier that names no currency, or names none, is logged and not paid.
    const auto currency = CurrencyNames::Parse(item.identifier);
    if (!currency || currency == ECurrency::none) {
      PrintLog::Warning("Invalid e-currency string: " + item.identifier);
      return;
    }
    // Every currency other than gems starts from the coin element. This must stay a reference,
    // since the collector gets the address of the row's own element.
    const Element& start = currency == ECurrency::gem ? RewardObjGem : RewardObjCoin;
    collector->CollectCurrency(amount, *currency, {.startingPoint = &start});
  } else if (item.identifier == NameOf(EPlayerStats::xp)) {
    collector->CollectXp(amount, {.startingPoint = &RewardObjXp});
  } else {
    PrintLog::Warning("Increasing value is not known or properly parsed: " + item.identifier);
  }
}

}  // namespace hearts
