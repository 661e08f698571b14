/*
 * Keeps the reward cycle: which day it is, what can be claimed, and which streak milestones are
 * open. The stored start date gives the day number; that number, the claim date and the record of
 * collected days give the statuses. LoadDailyRewards runs this derivation and saves the outcome,
 * and a claim updates the record and derives the statuses again. Dates, streak and day statuses
 * live in the preferences, while the reward set with its milestones lives in a file, so the two
 * are saved separately.
 */
#include "rewards/daily/daily_rewards_manager.h"

#include <algorithm>

#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_names.h"
#include "foundation/files/file_crud.h"
#include "foundation/files/json_helper.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/text/date_and_time_helper.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

using enum CollectStatus;

constexpr auto kTestDateKey = "ttDate";

}  // namespace

// The order matters: the saved data supplies the cycle length, the start date is checked against
// that length and gives the day number, and LoadDailyRewards derives the statuses from that
// number. With triggerEvents false the closing events are skipped.
void DailyRewardsManager::Init(bool triggerEvents) {
  LoadSavedData();
  RefreshDailyRewardsStartDate(/*resetAllClaims=*/false);
  LoadDailyRewards(/*inform=*/false);
  if (!triggerEvents) return;
  OnDailyRewardsUpdated.Raise(_dailyRewardsWithStreak.dailyRewards);
  OnDailyRewardsWithStreakUpdated.Raise(_dailyRewardsWithStreak);
  AnnounceAvailability();
}

// Takes the first set of a run; later calls return at once. A non-empty id that differs from the
// held one restarts the cycle. Otherwise the milestone statuses are carried over by index,
// provided both lists have the same length, so that the new set does not undo local claims.
void DailyRewardsManager::SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& received) {
  if (std::exchange(_remoteDataLoaded, true)) return;
  std::vector<ValueRewardData> held = _dailyRewardsWithStreak.streakRewards;
  if (!received.id.isEmpty() && received.id != _dailyRewardsWithStreak.id) {
    held.clear();
    ResetTheDailyRewardsToStart();
  }
  _dailyRewardsWithStreak = received;
  if (auto& milestones = _dailyRewardsWithStreak.streakRewards; milestones.size() == held.size()) {
    for (std::size_t index = 0; index < held.size(); ++index) {
      milestones[index].collectStatus = held[index].collectStatus;
    }
  }
  LoadDailyRewards(/*inform=*/true);
}

// In testing the date can move between reads, so the day number and statuses are derived again
// here, which may even restart the cycle. The result refers to the live set, and later changes
// show through it.
const DailyRewardsWithStreakRewards& DailyRewardsManager::GetDailyRewardsWithStreakRewards() {
  if (_config.Testing) {
    RefreshDailyRewardsStartDate(/*resetAllClaims=*/false);
    RefreshStatuses();
  }
  return _dailyRewardsWithStreak;
}

// Finds the day by number and derives its status afresh instead of trusting the caller's copy, so
// a second claim of the same day fails. A missed day must be missedToCollect and leaves streak and
// claim date alone; today's must be canCollect and moves both. Nothing is credited here: paying
// out is left to the success callback.
void DailyRewardsManager::ClaimTheDailyReward(const DailyRewardsData& day,
                                              const ClaimSucceeded& success,
                                              const ClaimFailed& failure, bool missed) {
  auto& days = _dailyRewardsWithStreak.dailyRewards;
  const auto found = std::ranges::find(days, day.day, &DailyRewardsData::day);
  if (found == days.end() || GetCollectStatus(*found) != (missed ? missedToCollect : canCollect)) {
    const QString reason = "Failed to claim the daily reward.";
    if (failure) failure(reason);
    OnDailyRewardClaimFailure.Raise(reason);
    return;
  }

  {
    // Status, streak and claim date are written within one transaction, since they describe the
    // same claim.
    const Preferences::Transaction together;
    SetCollectStatusOfTheDay(day.day, collected);
    RefreshStatuses();
    SaveCollectStatusData();
    if (!missed) {
      IncreaseDailyRewardStreak();
      const QString claimDate = DateAndTimeHelper::ToInvariantText(Now().addDays(1));
      Preferences::SetString(KEY_DAILY_REWARD_CLAIM_DATE, claimDate);
      PrintLog::Log("claim date is : " + claimDate);
    }
  }
  // Comes after the streak has grown, as milestones are compared with the stored streak. The file
  // is written only if a milestone changed.
  if (UnlockStreakReward()) SaveDailyRewardsToFile();

  // Copied before anyone is told, because a listener may change the list that the iterator points
  // into.
  const DailyRewardsData claimed = *found;
  AnnounceAvailability();
  if (success) success(claimed);
  OnDailyRewardClaimSuccess.Raise(claimed);
}

void DailyRewardsManager::ClaimTheMissedDailyReward(const DailyRewardsData& day,
                                                    const ClaimSucceeded& success,
                                                    const ClaimFailed& failure) {
  ClaimTheDailyReward(day, success, failure, /*missed=*/true);
}

// Milestones are found by their streak value, not their position. The collected status is saved
// before success is called, so a repeated claim is refused.
void DailyRewardsManager::ClaimStreakRewards(int value, const Action& success,
                                             const Action& failure) {
  auto& milestones = _dailyRewardsWithStreak.streakRewards;
  const auto found = std::ranges::find(milestones, value, &ValueRewardData::value);
  if (found == milestones.end() || found->collectStatus != canCollect || found->rewards.empty()) {
    PrintLog::Warning("item can't be collected or has already been collected");
    if (failure) failure();
    return;
  }
  found->collectStatus = collected;
  SaveDailyRewardsToFile();
  if (success) success();
}

bool DailyRewardsManager::IsDailyRewardAvailable(bool includeMissedItems) const {
  // The status is checked as well, because TodaysReward still returns a day that has just been
  // claimed.
  const auto today = TodaysReward();
  return (today && today->collectStatus() == canCollect) ||
         (includeMissedItems && _totalAvailableMissedRewards > 0);
}

QDateTime DailyRewardsManager::GetRewardClaimingDate() {
  return DateAndTimeHelper::FromInvariantText(Preferences::GetString(KEY_DAILY_REWARD_CLAIM_DATE));
}

int DailyRewardsManager::GetDailyRewardStreak() {
  return Preferences::GetInt(KEY_DAILY_REWARD_STREAK);
}

void DailyRewardsManager::IncreaseDailyRewardStreak() {
  SetStreak(SaturatingAdd(GetDailyRewardStreak(), 1));
}

void DailyRewardsManager::ResetRewardClaimingDate() {
  Preferences::SetString(KEY_DAILY_REWARD_CLAIM_DATE, {});
}

void DailyRewardsManager::ResetTheStatus() {
  Preferences::SetString(KEY_DAILY_REWARD_COLLECT_STATUS, {});
  _dailyRewardCollectStatusList.assign(static_cast<std::size_t>(_totalDaysForRewards), cantCollect);
}

QDateTime DailyRewardsManager::GetTestDate() {
  // Read from the preferences once and then kept in memory. MinValue means that no date is stored;
  // the current time is then taken and saved, so later runs see the same test date.
  if (!_testDate) _testDate = DateAndTimeHelper::ToDate(Preferences::GetString(kTestDateKey));
  if (_testDate == DateAndTimeHelper::MinValue()) {
    _testDate = Time::LocalNow();
    Preferences::SetString(kTestDateKey, DateAndTimeHelper::ToText(*_testDate));
  }
  return *_testDate;
}

void DailyRewardsManager::SetTestCurrentDate(const QDateTime& date, bool resetAllClaims) {
  // Set first because Now() reads it in testing. The start date is refreshed next, so that
  // LoadDailyRewards works with the new day number.
  _testDate = date;
  if (_config.Testing) RefreshDailyRewardsStartDate(resetAllClaims);
  const QString text = DateAndTimeHelper::ToText(date);
  Preferences::SetString(kTestDateKey, text);
  PrintLog::Log("Current test date is : " + text);
  LoadDailyRewards(/*inform=*/true);
  OnDailyRewardsWithStreakUpdated.Raise(_dailyRewardsWithStreak);
}

// Compares calendar days and ignores the time: 1 if the test date is later than the given date, 0
// on the same day, -1 if it is earlier.
int DailyRewardsManager::CompareToTestDate(const QDateTime& date) {
  return static_cast<int>(std::clamp<qint64>(date.date().daysTo(GetTestDate().date()), -1, 1));
}

QDateTime DailyRewardsManager::Now() { return _config.Testing ? GetTestDate() : Time::LocalNow(); }

bool DailyRewardsManager::ClaimDateHasCome() {
  // Only dates are compared. A claim on 10 May at 23:00 stores 11 May 23:00, yet the next reward
  // opens at midnight.
  return Now().date() >= GetRewardClaimingDate().date();
}

// A missing or unreadable start reads as the year 1, and so as a cycle that has run out.
void DailyRewardsManager::RefreshDailyRewardsStartDate(bool resetAllClaims) {
  _dailyRewardStartingDate =
      DateAndTimeHelper::ToDate(Preferences::GetString(KEY_STARTING_DATE_DAILY_REWARDS));
  const qint64 offset = _dailyRewardStartingDate.date().daysTo(Now().date());
  // In a cycle of 7 days that starts on 1 May, 7 May has offset 6 and is day 7; 8 May has offset 7
  // and starts over. A negative offset means the clock is now before the start, which restarts the
  // cycle too.
  if (resetAllClaims || offset < 0 || offset >= _totalDaysForRewards) {
    ResetTheDailyRewardsToStart();
  } else {
    _dayToCollect = static_cast<int>(offset) + 1;
  }
}

// Makes today day 1 and drops streak, claim date and day statuses; milestones are locked again,
// including collected ones. It does not touch the statuses inside the day records, so
// RefreshStatuses has to follow before they are read.
void DailyRewardsManager::ResetTheDailyRewardsToStart() {
  _dailyRewardStartingDate = Now();
  _dayToCollect = 1;
  // The file goes first: a kill in between leaves a start date that restarts the cycle again.
  if (LockStreakRewards()) SaveDailyRewardsToFile();

  const Preferences::Transaction together;
  Preferences::SetString(KEY_STARTING_DATE_DAILY_REWARDS,
                         DateAndTimeHelper::ToText(_dailyRewardStartingDate));
  ResetStreak();
  ResetRewardClaimingDate();
  ResetTheStatus();
  Preferences::SetString(KEY_STREAK_REWARD_COLLECTED_STATUS, {});
}

void DailyRewardsManager::SetStreak(int streak) {
  Preferences::SetInt(KEY_DAILY_REWARD_STREAK, streak);
  OnDailyStreakUpdated.Raise(streak);
}

// Derives everything from the current set and saves it. An empty set returns early, which keeps
// the previous cycle length and lets IsStreakBroken read the first day. Statuses are refreshed
// before the streak is tested, because that test depends on them.
void DailyRewardsManager::LoadDailyRewards(bool inform) {
  auto& days = _dailyRewardsWithStreak.dailyRewards;
  if (days.empty()) return;
  _totalDaysForRewards = Saturate<int>(days.size());
  for (DailyRewardsData& day : days) Rewards::CompleteItems(day.rewards);
  RefreshStatuses();

  if (IsStreakBroken()) {
    if (_config.ResetOnStreakBreak) {
      ResetTheDailyRewardsToStart();
      // The reset changed the day number and emptied the record, so the statuses derived above no
      // longer hold.
      RefreshStatuses();
    } else {
      ResetStreak();
    }
  }

  _todayHasReward = ClaimDateHasCome();
  if (_todayHasReward && !TodaysReward()) PrintLog::Log("item can be collected but item not found");
  if (inform) AnnounceAvailability();

  auto& statuses = _dailyRewardCollectStatusList;
  // Days without rewards get no entry from GetCollectStatus; this fills the gap at the end of the
  // list. The list grows but is not cut when the set has fewer days.
  statuses.resize(std::max(statuses.size(), days.size()), cantCollect);
  UnlockStreakReward();
  if (_remoteDataLoaded) UpdateRewards();
  SaveDailyRewardsToFile();
  SaveCollectStatusData();
}

void DailyRewardsManager::RefreshStatuses() {
  auto& days = _dailyRewardsWithStreak.dailyRewards;
  for (DailyRewardsData& day : days) day.collectStatus() = GetCollectStatus(day);
  _totalAvailableMissedRewards = Saturate<int>(
      std::ranges::count(days, missedToCollect, &DailyRewardsData::_myCollectStatusHolder));
}

// Returns the status and, unless the day is invalid or already collected, also records it. On day
// 3, with the claim date reached and nothing collected, days 1 and 2 are missed, day 3 is
// canCollect and later days are cantCollect. If the claim date is still ahead, day 3 is
// cantCollect as well.
CollectStatus DailyRewardsManager::GetCollectStatus(const DailyRewardsData& day) {
  if (day.rewards.empty() || day.day < 1 || day.day > _totalDaysForRewards) return cantCollect;
  // A claim stays on record while a clock that was set back puts its day in the future.
  if (IsStoredAsCollected(day.day)) return day.day > _dayToCollect ? cantCollect : collected;

  CollectStatus status = cantCollect;
  if (day.day < _dayToCollect) {
    status = _config.CanClaimMissedRewards ? missedToCollect : missedCantCollect;
  } else if (day.day == _dayToCollect && ClaimDateHasCome()) {
    status = canCollect;
  }
  SetCollectStatusOfTheDay(day.day, status);
  return status;
}

bool DailyRewardsManager::IsStoredAsCollected(int day) const {
  // Day 0, asked for when today is day 1, turns into a huge unsigned index and fails the bounds
  // check, so it counts as not collected.
  const auto index = static_cast<std::size_t>(day - 1);
  return index < _dailyRewardCollectStatusList.size() &&
         _dailyRewardCollectStatusList[index] == collected;
}

void DailyRewardsManager::SetCollectStatusOfTheDay(int day, CollectStatus status) {
  CollectStatus padding = _config.ResetOnStreakBreak ? collected : missedCantCollect;
  if (_config.CanClaimMissedRewards) padding = missedToCollect;
  auto& statuses = _dailyRewardCollectStatusList;
  // The padding is for skipped days only: with 2 entries, setting day 5 pads days 3 and 4 and then
  // writes day 5. Claimable missed days take precedence over ResetOnStreakBreak in choosing it.
  statuses.resize(std::max(statuses.size(), static_cast<std::size_t>(day)), padding);
  statuses[static_cast<std::size_t>(day - 1)] = status;
}

// Once today is collected, a gap before it has been accounted for.
bool DailyRewardsManager::IsStreakBroken() const {
  // On day 3 the streak is broken if neither day 2 nor day 3 is collected. Catching up on day 2
  // mends this, as that records it as collected. Needs a non-empty list.
  return _dailyRewardsWithStreak.dailyRewards.front().collectStatus() != cantCollect &&
         !IsStoredAsCollected(_dayToCollect - 1) && !IsStoredAsCollected(_dayToCollect);
}

// Opens the locked milestones that the streak has reached and tells whether anything changed, so
// that the caller knows to save. A streak of 3 opens milestone 3 and leaves 7 locked. Open or
// collected milestones stay as they are when the streak drops, except on the start day with a
// streak of 0, when they are locked again.
bool DailyRewardsManager::UnlockStreakReward() {
  const int streak = GetDailyRewardStreak();
  if (streak == 0 && _dailyRewardStartingDate.date() == Now().date()) return LockStreakRewards();
  bool changed = false;
  for (ValueRewardData& milestone : _dailyRewardsWithStreak.streakRewards) {
    if (milestone.collectStatus != cantCollect || milestone.value > streak) continue;
    milestone.collectStatus = canCollect;
    changed = true;
  }
  return changed;
}

bool DailyRewardsManager::LockStreakRewards() {
  bool changed = false;
  for (ValueRewardData& milestone : _dailyRewardsWithStreak.streakRewards) {
    // The exchange runs for every milestone; a short-circuiting || would stop resetting after the
    // first change.
    changed |= std::exchange(milestone.collectStatus, cantCollect) != cantCollect;
  }
  return changed;
}

void DailyRewardsManager::UpdateRewards() {
  for (DailyRewardsData& day : _dailyRewardsWithStreak.dailyRewards) {
    for (RewardData& line : day.rewards) {
      if (line.itemIdentifier != NameOf(ECurrency::coin)) continue;
      // Coin lines only. The second argument depends on the amount: 250 passes 100, while 50
      // passes 10.
      line.amount = OrvekUtil::GetAdjustedReward(line.amount, line.amount >= 100 ? 100 : 10);
    }
  }
}

// By its number, as a claim finds it, so that a list out of order still names the right day.
std::optional<DailyRewardsData> DailyRewardsManager::TodaysReward() const {
  const auto& days = _dailyRewardsWithStreak.dailyRewards;
  const auto today = std::ranges::find(days, _dayToCollect, &DailyRewardsData::day);
  // _todayHasReward is set when the rewards are loaded and not cleared by a claim, so the day
  // returned may already be collected.
  if (!_todayHasReward || today == days.end()) return std::nullopt;
  return *today;
}

void DailyRewardsManager::AnnounceAvailability() const {
  OnDailyRewardAvailable.Raise(TodaysReward(), _totalAvailableMissedRewards);
}

void DailyRewardsManager::LoadSavedData() {
  const QString statusText = Preferences::GetString(KEY_DAILY_REWARD_COLLECT_STATUS);
  // Empty text is the normal state after a reset and passes without a warning. Unreadable text
  // leaves the list as it was.
  if (const auto statuses = JsonHelper::FromJson<CollectStatus>(statusText)) {
    _dailyRewardCollectStatusList = *statuses;
  } else if (!statusText.isEmpty()) {
    PrintLog::Warning("Failed to saved the status of the daily rewards: not a list of numbers");
  }

  const QString text = FileCRUD::LoadFromFile(KEY_DAILY_REWARD_FILE_NAME).value_or(QString());
  if (const auto saved = Json::Parse<DailyRewardsWithStreakRewards>(text)) {
    _dailyRewardsWithStreak = *saved;
    // An empty saved set keeps the cycle length already held, as a length of 0 would make any
    // start date count as run out.
    if (!saved->dailyRewards.empty()) {
      _totalDaysForRewards = Saturate<int>(saved->dailyRewards.size());
    }
  } else if (!text.isEmpty()) {
    ReportsLog::CrashExceptionLog("Failed to load the saved daily rewards: not such a record");
    // The unreadable file is moved out of the way, so that the next save does not write over it.
    FileCRUD::MoveAside(KEY_DAILY_REWARD_FILE_NAME);
  }
}

void DailyRewardsManager::SaveDailyRewardsToFile() const {
  // An empty set is not written, so it cannot replace a saved one.
  if (_dailyRewardsWithStreak.dailyRewards.empty()) return;
  const QString text = Json::Text(_dailyRewardsWithStreak);
  FileCRUD::SaveToFile(text, KEY_DAILY_REWARD_FILE_NAME, [](bool saved) {
    if (saved) return;
    const QString failure = "Failed to store the daily rewards to file: it cannot be written";
    ReportsLog::CrashExceptionLog(failure);
    PrintLog::Warning(failure);
  });
}

void DailyRewardsManager::SaveCollectStatusData() const {
  Preferences::SetString(KEY_DAILY_REWARD_COLLECT_STATUS,
                         JsonHelper::ToJsonForNonClassArray(_dailyRewardCollectStatusList));
}

}  // namespace hearts
