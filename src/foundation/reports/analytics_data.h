// The catalogue of analytics event names. A sender joins a name and a suffix.
#pragma once

#include <QString>

namespace hearts {

// Holds event texts and suffixes, and declares the helpers that report advertisement events with
// them. The helpers send through the single-text form of `ReportsLog::AnalyticsLog`, which cuts at
// 40 characters, so a name and its suffix share that length. A free-reward attempt leaves its
// suffix in `RewardedAdCalledFrom`, where the success report finds it by default.
struct AnalyticsData {
  // Rewarded advertisements.
  static inline const QString REWARD_AD_ATTEMPT = "RWD_AD_ATMPT";
  // With the longest suffix below, `_FROM_DLY_RWD_CATCH`, this makes 30 characters, inside the 40
  // that are kept.
  static inline const QString REWARD_AD_SUCCESS = "RWD_AD_VIEW";
  static inline const QString REWARD_AD_FAILED = "RWD_AD_FAIL";
  static inline const QString FOR_2X = "_FOR_2X";

  // Interstitials.
  static inline const QString INTERSTITIAL_AD_ATTEMPT = "INT_AD_ATMPT";
  static inline const QString INTERSTITIAL_AD_OPENED = "INT_AD_OPEN";
  static inline const QString INTERSTITIAL_AD_FAILED_TO_LOAD = "INT_AD_FAIL_LOAD";
  static inline const QString INTERSTITIAL_AD_FAILED_TO_SHOW = "INT_AD_FAIL_SHOW";
  // Spelled in full, unlike the `INT_AD_` names above it, so a search by that prefix does not find
  // this event.
  static inline const QString INTERSTITIAL_AD_CLOSED = "INTERSTITIAL_AD_CLOSED";
  // As a parameter name in the three-part `ReportsLog::AnalyticsLog` this becomes `adnetwork`,
  // since that form lowers the case.
  static inline const QString AD_NETWORK = "adNetwork";

  // Suffixes that say where an offer was made.
  static inline const QString FROM_CITY = "_FROM_CITY";
  static inline const QString FROM_GAME_ENTRY_PANEL = "_FROM_GAME_ENTRY";
  // `ReportAnalyticsForFreeRewardsAdBtn` adds the button's index, as in `_FROM_FREE_RWD_2`.
  static inline const QString FROM_FREE_REWARD = "_FROM_FREE_RWD";
  static inline const QString FROM_DAILY_REWARDS_CATCH_UP = "_FROM_DLY_RWD_CATCH";
  static inline const QString FROM_DAILY_REWARDS = "_FROM_DAILY_RWD";
  static inline const QString FROM_SPIN_WHEEL = "_FROM_SPIN_WHL";
  static inline const QString FROM_GAME_WIN = "_FROM_GAME_WIN";
  static inline const QString FROM_CARD_HISTORY = "_FROM_CARD_HISTORY";
  static inline const QString FROM_REDISTRIBUTE = "_FROM_REDISTRIBUTE";
  static inline const QString FROM_EMOJI = "_FROM_EMOJI";
  static inline const QString FROM_SHOP = "_FROM_SHOP";

  // The game and the app.
  static inline const QString EMOJI_SEND = "SEND_EMOJI";
  static inline const QString FREE_REWARD_COLLECTED = "FREE_RWD_COLLECTED";
  static inline const QString TUTORIAL_STARTED = "TUTORIAL_STARTED";
  static inline const QString SAVED_GAME_LOADED = "SAVED_GAME_LOADED";
  static inline const QString LEVEL_UP = "LEVEL_UP";
  static inline const QString CITY_ENTERED = "CITY_ENTERED";
  static inline const QString GAME_STARTED = "GAME_STARTED";
  static inline const QString ROUND_STARTED = "ROUND_STARTED";
  static inline const QString GAME_COMPLETED = "GAME_COMPLETED";
  static inline const QString GO_TO_HOME = "GO_TO_HOME";
  static inline const QString NEW_GAME_STARTED = "NEW_GAME_STARTED";
  static inline const QString GAME_DISCARDED = "GAME_DISCARDED";
  static inline const QString RATE_PANEL_SHOWN = "RATE_PANEL_SHOWN";
  static inline const QString APP_UPDATED = "APP_UPDATED";
  static inline const QString RATE_LATER_CHOSEN = "RATE_LATER_CHOSEN";
  static inline const QString RATE_NOW_CHOSEN = "RATE_NOW_CHOSEN";
  static inline const QString FREE_SPIN_CLICKED = "FREE_SPIN_CLICKED";
  static inline const QString ACHIEVEMENT_UNLOCKED = "ACH_UNLK";
  static inline const QString INTERSTITIAL_REWARD_COLLECTED = "INTERSTITIAL_REWARDED_COLLECTED";
  // At 32 characters this is the longest name here, which leaves eight for a suffix before the
  // cut.
  static inline const QString INTERSTITIAL_REWARD_AUTO_COLLECT = "INTERSTITIAL_REWARD_AUTO_COLLECT";
  static inline const QString AD_BREAK_DISPLAYED = "AD_BREAK_DISPLAYED";
  static inline const QString INTERSTITIAL_REWARD_UNAVAILABLE = "INTERSTITIAL_REWARD_UNAVAILABLE";
  static inline const QString SHOOT_THE_MOON_HUMAN = "SHOOT_THE_MOON_HUMAN";
  static inline const QString SHOOT_THE_MOON_BOT = "SHOOT_THE_MOON_BOT";
  static inline const QString FREE_REWARD_COLLECT_ATTEMPT = "FREE_RWD_COLLECT_ATTEMPT";
  static inline const QString GAME_ENTRY_WITH_GEMS = "GAME_ENTRY_WITH_GEMS";

  // The suffix of the offer that last asked for a rewarded advertisement.
  static QString& RewardedAdCalledFrom();

  // Takes the action from `OrvekConstants::LastGameAction`, which `OrvekUtil::LoadGameScene`
  // records and `LoadMainScene` leaves as it was.
  static void ReportAnalyticsForInterstitialForGameAction();
  // `from` comes without a separator, because `_FROM_` is put before it; passing `FROM_SHOP` gives
  // `INT_AD_ATMPT_FROM__FROM_SHOP`.
  static void ReportAnalyticsFroInterstitialFrom(const QString& from);
  static void ReportAnalyticsForFreeRewardsAdBtn(int index);
  // `from` must bring its own separator, as the `FROM_` suffixes do. The default is evaluated at
  // each call, so it is the suffix stored at that moment; another offer made before the success is
  // reported replaces the first.
  static void ReportAnalyticsForRewardAdSuccessFrom(const QString& from = RewardedAdCalledFrom());
};

}  // namespace hearts
