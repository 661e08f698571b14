// The remote records of advertising, push notifications and the rating and update prompts.
#pragma once

#include <vector>

#include "platform/storage/json.h"

namespace hearts {

struct AdPlacementRule {
  // Seconds from an advertisement to the next, and from the start of the rules to the first.
  int interval = 60;
  int min_session_duration = 60;
  bool show = true;
  // The least number of app starts, games started and games won.
  int min_session_count = 0;
  int game_played = 0;
  int game_won = 0;

  HEARTS_RECORD(interval, min_session_duration, show, min_session_count, game_played, game_won)
};

struct RecBannerPlacementRule : AdPlacementRule {
  float delay_close_btn = 0;
  // Empty means every round.
  std::vector<int> adShowingRounds;

  HEARTS_DERIVED_RECORD(AdPlacementRule, delay_close_btn, adShowingRounds)
};

// The name of the preferred network of each placement.
struct AdNetworks {
  QString bannerAd = "admob";
  QString rewardAd = "admob";
  QString start = "admob";
  QString end = "admob";
  QString exit = "admob";
  QString restart = "admob";
  QString continueNew = "admob";
  QString nextRound = "admob";
  QString recBanner = "admob";

  HEARTS_RECORD(bannerAd, rewardAd, start, end, exit, restart, continueNew, nextRound, recBanner)
};

struct NotificationData {
  // The registration address is the two joined.
  QString prefix_server;
  QString suffix_server;
  QString api_key;

  HEARTS_RECORD(prefix_server, suffix_server, api_key)
};

struct GameRatingConditionData {
  int minSession = 0;
  int minDaysInterval = 0;
  int requiredMinPlayTimeMinutes = 0;
  std::vector<int> ratePanelFrequencyOnWin = {1, 4, 64, 100};

  HEARTS_RECORD(minSession, minDaysInterval, requiredMinPlayTimeMinutes, ratePanelFrequencyOnWin)
};

struct RatePanelData {
  QString title;
  QString message;
  QString rate_now_text;
  QString rate_later_text;

  HEARTS_RECORD(title, message, rate_now_text, rate_later_text)
};

struct UpdateData {
  // The newest build in the store; builds below `hardUpdateAt` must update.
  int currentVersion = 0;
  int hardUpdateAt = 0;
  QString title;
  QString updateMessage;
  QString updateButtonText;
  QString updateLaterButtonText;

  HEARTS_RECORD(currentVersion, hardUpdateAt, title, updateMessage, updateButtonText,
                updateLaterButtonText)
};

}  // namespace hearts
