/*
 * Weighs stored counters against configurable limits to decide whether a rating prompt is due.
 * Creating the manager counts the session and stamps its opening time; wins and shown prompts are
 * reported by callers as they happen. ShouldAskForRating first carries out a pending reset, then
 * checks the connection, the flags that rule a prompt out, and finally the four limits. The
 * counters live in preferences and outlast the run, whereas the limits and the session flags are
 * held in memory and start afresh.
 */
#include "ads/rating/game_rating_manager.h"

#include <QtDebug>

#include "foundation/reports/print_log.h"
#include "foundation/text/date_and_time_helper.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeySessionCount = "RatingSessionCount";
constexpr auto kKeyGameOpenTime = "game_open_time";
constexpr auto kKeyLastAskDate = "LastRatingAskDate";
constexpr auto kKeyHasRated = "HasRatedApp";
constexpr auto kKeyGameWonCount = "game_won_count";
constexpr auto kKeyPanelShownCount = "rate_panel_shown_count";
constexpr auto kKeyResetVersion = "game_rating_reset_version";

// The count of prompts is stored plus one.
constexpr int kFirstPrompt = 1;

// The fallback is the value a missing key starts from: a first win with fallback 0 stores 1, a
// first prompt with fallback 1 stores 2.
int Increment(const char* key, int fallback = 0) {
  const int count = SaturatingAdd(Preferences::GetInt(key, fallback), 1);
  Preferences::SetInt(key, count);
  return count;
}

// Keeps the fraction: 36 hours are 129600 / 86400 = 1.5 days, so a limit of 2 needs the full 48
// hours and not just a second change of date.
double DaysSinceLastAsk() {
  constexpr double kSecondsPerDay = 24 * 60 * 60;
  const QDateTime asked = DateAndTimeHelper::ToDate(Preferences::GetString(kKeyLastAskDate));
  return static_cast<double>(asked.secsTo(Time::LocalNow())) / kSecondsPerDay;
}

bool HasEnough(const char* what, double has, double needs) {
  if (has >= needs) return true;
  PrintLog::Log(QString("Rating: not enough %1 (%2 of %3)").arg(what).arg(has).arg(needs));
  return false;
}

}  // namespace

GameRatingManager& GameRatingManager::Instance() { return PerRun<GameRatingManager>(); }

GameRatingManager::GameRatingManager() {
  // The first start marks its own version as already reset, so a reset asked for on that version
  // is ignored and takes effect only after the app version changes.
  if (Preferences::GetString(kKeyResetVersion).isEmpty()) {
    Preferences::SetString(kKeyResetVersion, Device::Get().appVersion);
  }
  IncrementSessionCount();
}

void GameRatingManager::SetRateConditions(const GameRatingConditionData& data) {
  qDebug().noquote() << "Rating minimum session is " + QString::number(data.minSession);
  qDebug().noquote() << "Rating minimum minute is " +
                            QString::number(data.requiredMinPlayTimeMinutes);
  SetRateConditions(data.minSession, data.minDaysInterval, data.requiredMinPlayTimeMinutes);
  // Assigned even when empty, unlike in SetRateFrequencyOnWinList; an empty list brings back the
  // square rule of WinsNeeded.
  _conditions.RatePanelFrequencyOnWin = data.ratePanelFrequencyOnWin;
}

void GameRatingManager::SetRateConditions(int minSessionsBeforeAsk, int minDaysBetweenAsks,
                                          int requiredPlayTimeMinutes) {
  _conditions.MinSessionsBeforeAsk = minSessionsBeforeAsk;
  _conditions.MinDaysBetweenAsks = minDaysBetweenAsks;
  _conditions.RequiredPlayTimeMinutes = requiredPlayTimeMinutes;
}

void GameRatingManager::SetRateFrequencyOnWinList(const std::vector<int>& winThresholds) {
  if (!winThresholds.empty()) _conditions.RatePanelFrequencyOnWin = winThresholds;
}

bool GameRatingManager::ShouldAskForRating() {
  // Must come before the checks, since a reset clears the flags and counters they read. It is also
  // carried out when there is no connection.
  ApplyPendingReset();
  if (!Device::Get().IsInternetReachable()) {
    PrintLog::Log("Rating: no internet connection");
    return false;
  }
  if (_hasAskedThisSession || Preferences::GetFlag(kKeyHasRated)) {
    PrintLog::Log("Rating: already asked in this session, or already rated");
    return false;
  }

  // The chain stops at the first limit that is not met, so the log names one reason at a time.
  // Reaching a limit exactly is enough.
  const bool due =
      HasEnough("sessions", Preferences::GetInt(kKeySessionCount),
                _conditions.MinSessionsBeforeAsk) &&
      HasEnough("days since the last prompt", DaysSinceLastAsk(), _conditions.MinDaysBetweenAsks) &&
      HasEnough("minutes of play", GetPlayTimeMinutes(), _conditions.RequiredPlayTimeMinutes) &&
      HasEnough("wins", Preferences::GetInt(kKeyGameWonCount), WinsNeeded());
  if (due) PrintLog::Log("Rating: All conditions met, should ask for rating");
  return due;
}

void GameRatingManager::ApplyPendingReset() {
  // Taking the flag down here means one request leads to one attempt, even if the version check
  // then ignores it.
  if (!std::exchange(_resetAsked, false)) return;
  if (Preferences::GetString(kKeyResetVersion) == Device::Get().appVersion) {
    PrintLog::Log("Rating rest is ignored. already reset on the current version");
  } else {
    ResetRatingSystem();
  }
}

double GameRatingManager::WinsNeeded() const {
  const std::vector<int>& thresholds = _conditions.RatePanelFrequencyOnWin;
  if (!thresholds.empty()) return thresholds.front();
  // With nothing stored this is 1 * 1 = 1 win; after one prompt the stored 2 asks for 4, after two
  // prompts 9. These are total wins, not wins since the last prompt. Multiplying as double avoids
  // integer overflow.
  const double prompt = Preferences::GetInt(kKeyPanelShownCount, kFirstPrompt);
  return prompt * prompt;
}

void GameRatingManager::IncrementSessionCount() {
  // The constructor has already counted this run, so a later call from outside changes nothing,
  // not even the opening time.
  if (std::exchange(_sessionCounted, true)) return;
  const Preferences::Transaction together;
  SetGameOpenTime();
  PrintLog::Log("Session count: " + QString::number(Increment(kKeySessionCount)));
}

void GameRatingManager::IncreaseGameWonCount() {
  PrintLog::Log("Game won count: " + QString::number(Increment(kKeyGameWonCount)));
}

void GameRatingManager::IncrementRatePanelShownCount() {
  // Blocks a second prompt in this run even if the limit on days is 0.
  _hasAskedThisSession = true;
  const Preferences::Transaction together;
  Increment(kKeyPanelShownCount, kFirstPrompt);
  Preferences::SetString(kKeyLastAskDate, DateAndTimeHelper::ToText(Time::LocalNow()));
}

void GameRatingManager::SetHasRated() { Preferences::SetFlag(kKeyHasRated, true); }

void GameRatingManager::ResetRatingSystem() {
  _hasAskedThisSession = false;
  const Preferences::Transaction together;
  // The counts of wins and prompts are kept, so WinsNeeded does not fall back to 1. The current
  // run is not counted again, as _sessionCounted stays true.
  for (const char* key : {kKeyLastAskDate, kKeySessionCount, kKeyHasRated}) {
    Preferences::DeleteKey(key);
  }
  // Makes ApplyPendingReset ignore further requests on this version.
  Preferences::SetString(kKeyResetVersion, Device::Get().appVersion);
}

// Measured from the stamp of the current run, so play time from earlier runs does not add up: 450
// seconds give 7.5 minutes.
double GameRatingManager::GetPlayTimeMinutes() const {
  // The stored float can round to just after the present.
  return std::max(0.0, Time::RealSeconds() - Preferences::GetFloat(kKeyGameOpenTime)) / 60;
}

void GameRatingManager::SetGameOpenTime() {
  Preferences::SetFloat(kKeyGameOpenTime, static_cast<float>(Time::RealSeconds()));
}

}  // namespace hearts
