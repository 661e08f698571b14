/*
 * Directs scene changes and works out displayed and level-based amounts. A scene change first
 * settles the interstitial: `CanShowInterstitialAds` picks the network and asks the advertising
 * rule, then `PlanInterstitial` records the answer and requests a load. `TransitionTo` follows,
 * storing the destination and loading the transition scene. Rewards that grow with the level are
 * computed in floating point and brought back to integers before `RoundDown` trims them.
 */
#include "foundation/scenes/orvek_util.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "foundation/state/player_progress.h"
#include "foundation/text/number_formatter.h"
#include "platform/core/time.h"
#include "platform/scene/stage.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

// `reportedScene` names the change in the analytics event.
void PlanInterstitial(bool wanted, const QString& reportedScene, GameActionsEnum gameAction) {
  // Written on a refusal too, so that an earlier yes does not carry over.
  OrvekConstants::ShowAdsOnTransition() = wanted;
  if (!wanted) return;
  // The link is not checked here: `wanted` is true only when `AskRule` has found an `Advertising`.
  Link<Advertising>::Get()->LoadInterstitialAdsIfNotLoaded(/*forRoundComplete=*/false);
  ReportsLog::AnalyticsLog("interstitial_on_scene_load", reportedScene, NameOf(gameAction));
}

void TransitionTo(const QString& sceneName, bool keepScreenAwake) {
  OrvekConstants::LastScene() = OrvekConstants::CurrentScene();
  // `Load` is given the transition scene, so the real destination has to be left here first.
  SceneNames::SCENE_TO_LOAD() = sceneName;
  Run::Current().Scenes().Load(SceneNames::TRANSITION_SCENE);
  Device::Get().KeepScreenAwake(keepScreenAwake);
}

bool AskRule(QString AdNetworks::*network, bool (Advertising::*canShow)()) {
  Advertising* ads = Link<Advertising>::Get();
  // The network is stored before the rule is asked, so it changes even when the answer is no, and
  // it is empty without an `Advertising`.
  OrvekConstants::AdNetworkToShowInTransition() =
      ads ? ads->PreferredNetworks().*network : QString();
  return ads && (ads->*canShow)();
}

// A float's text, which has seven significant digits and no trailing zeros.
QString FloatText(double value) { return QString::number(value, 'g', 7); }

// 1234 with a multiple of 50 gives 1200. A multiple of zero or less leaves the value alone, which
// also avoids a division by zero.
std::int64_t RoundDown(std::int64_t value, std::int64_t multipleOf) {
  return multipleOf > 0 ? value - value % multipleOf : value;
}

// Linear over the first levels, then logarithmic.
struct CoinCurve {
  static constexpr int kFirstLogarithmicLevel = 6;

  std::int64_t At(std::int64_t baseCoins, std::int64_t level, std::int64_t multipleOf) const {
    if (level < kFirstLogarithmicLevel) {
      // With a factor of 7 and a base of 100, level 3 gives 1400. Level 1 multiplies by zero, so
      // the base is the floor. `multipleOf` plays no part on these levels.
      return std::max(SaturatingMultiply(baseCoins, (level - 1) * earlyFactor), baseCoins);
    }
    // For `kCoinCurve` at level 6 this is 221 * log10(16.5) - 233, about 36.06; a base of 100
    // gives 3606, or 3600 in multiples of 50.
    const float factor = slope * std::log10(static_cast<float>(level) + levelShift) - drop;
    const auto coins = Saturate<std::int64_t>(factor * static_cast<float>(baseCoins));
    // The floor comes after the rounding, so the result can be the base itself even when that is
    // no multiple: a base of 1 at level 6 rounds from 36 down to 0 in fifties, and 1 is returned.
    return std::max(RoundDown(coins, multipleOf), baseCoins);
  }

  int earlyFactor;
  float slope;
  float levelShift;
  float drop;
};

constexpr CoinCurve kCoinCurve{.earlyFactor = 7, .slope = 221, .levelShift = 10.5F, .drop = 233};
constexpr CoinCurve kAlternativeCurve{
    .earlyFactor = 9, .slope = 270, .levelShift = 10, .drop = 280};

}  // namespace

void OrvekUtil::LoadMainScene(GameActionsEnum gameAction) {
  Time::SetScale(1);
  OrvekConstants::IsTutorial() = false;
  Advertising* ads = Link<Advertising>::Get();
  const bool ratingIsDue = ads && ads->ShouldAskForRating();
  // When a rating is due, the rule is not asked at all, so the stored network also stays as it
  // was. The event names the scene being left, whereas `LoadScene` names the destination.
  PlanInterstitial(!ratingIsDue && CanShowInterstitialAds(gameAction),
                   OrvekConstants::CurrentScene(), gameAction);
  TransitionTo(SceneNames::MAIN_SCENE, /*keepScreenAwake=*/false);
}

void OrvekUtil::LoadGameScene(GameActionsEnum gameAction) {
  Time::SetScale(OrvekConstants::GameSpeed());
  OrvekConstants::LastGameAction() = gameAction;
  PlanInterstitial(CanShowInterstitialAds(gameAction), OrvekConstants::CurrentScene(), gameAction);
  TransitionTo(SceneNames::GAME_SCENE, /*keepScreenAwake=*/true);
}

void OrvekUtil::LoadScene(const QString& sceneName, GameActionsEnum gameAction,
                          bool keepScreenAwake) {
  PlanInterstitial(CanShowInterstitialAds(gameAction), sceneName, gameAction);
  TransitionTo(sceneName, keepScreenAwake);
}

bool OrvekUtil::CanShowInterstitialAds(GameActionsEnum gameAction) {
  switch (gameAction) {
    case GameActionsEnum::game_exit:
      return AskRule(&AdNetworks::exit, &Advertising::CanShowAdsAtGameDiscard);
    case GameActionsEnum::new_game:
      return AskRule(&AdNetworks::restart, &Advertising::CanShowAdsAtNewGame);
    case GameActionsEnum::end_game:
      return AskRule(&AdNetworks::end, &Advertising::CanShowAdsAtGameEnd);
    default:
      PrintLog::Log("Don't show ads when transition");
      return false;
  }
}

// Negative numbers take the first branch and are written in full.
QString OrvekUtil::FormatNumberToMillion(std::int64_t num) {
  if (num < 10'000) return QString::number(num);
  // A float's text would have an exponent from here on.
  if (num >= 1'000'000'000'000) return QString::number(num / 1'000'000) + 'M';
  const auto value = static_cast<double>(num);
  QString text;
  if (num < 1'000'000) {
    // Rounding can reach the next size without changing the letter: 123,456 becomes 123.5K, but
    // 999,950 becomes 1000K.
    const double step = num < 100'000 ? 10 : 100;
    text = FloatText(std::round(value / step) * step / 1e3) + 'K';
  } else {
    text = FloatText(value / 1e6);
    const qsizetype point = text.indexOf('.');
    // Millions are cut, not rounded: two decimals below 100 million, one from there on. 1,239,000
    // gives 1.23M and 123,456,789 gives 123.4M.
    if (point >= 0) text.truncate(point + (num < 100'000'000 ? 3 : 2));
    text += 'M';
  }
  // The locale's sign goes in last, because the cut above looks for a dot.
  return text.replace('.', QLocale().decimalPoint());
}

QString OrvekUtil::AddComma(int number) { return NumberFormatter::AddComma(number); }

std::int64_t OrvekUtil::GetCoinPerPoint(int totalPoints) {
  // Widened before the multiplication, so the product is not computed in `int`.
  return std::int64_t{totalPoints} * OrvekConstants::CoinsPerPoint();
}

std::int64_t OrvekUtil::GetAdjustedReward(std::int64_t rewardValue, std::int64_t multipleOf) {
  const double factor = std::pow(static_cast<double>(PlayerProgress::CurrentLevel()),
                                 PlayerProgress::CurrentMultiplier());
  // The power is capped first, because a double beyond the range of a float has no defined
  // conversion. At level 4 with a multiplier of 0.5 the factor is 2, so 125 becomes 250, or 200 in
  // hundreds.
  const float scaled =
      static_cast<float>(rewardValue) *
      static_cast<float>(std::min<double>(factor, std::numeric_limits<float>::max()));
  return RoundDown(Saturate<std::int64_t>(scaled), multipleOf);
}

std::int64_t OrvekUtil::GetCoinsValueForLevel(std::int64_t baseCoins, std::int64_t multipleOf) {
  return GetCoinsValueForLevel(baseCoins, PlayerProgress::CurrentLevel(), multipleOf);
}

std::int64_t OrvekUtil::GetCoinsValueForLevel(std::int64_t baseCoins, std::int64_t lvl,
                                              std::int64_t multipleOf) {
  return kCoinCurve.At(baseCoins, lvl, multipleOf);
}

std::int64_t OrvekUtil::GetCoinsValueForLevelAlternative(std::int64_t baseCoins, std::int64_t lvl,
                                                         std::int64_t multipleOf) {
  return kAlternativeCurve.At(baseCoins, lvl, multipleOf);
}

int OrvekUtil::GetGemsValueForLevel(int baseGems, std::int64_t lvl, int multipleOf) {
  // At level 7 the logarithm is 1 and the factor 1.81, so a base of 10 gives 18, or 15 in fives.
  // At level 1 the factor is about 0.8, and the base is returned instead.
  const double factor = std::log10(static_cast<float>(lvl) + 3) * 2.54 - 0.73;
  return std::max(Saturate<int>(RoundDown(Saturate<int>(factor * baseGems), multipleOf)), baseGems);
}

}  // namespace hearts
