/*
 * Counts down against two clocks. The end is stored as a local date under the timer's key, and a
 * running count keeps a real-time end in memory. StartTimer and ResetAndRestartTimer both lead to
 * RunCount, which schedules the finish and makes the first Report; each Report above 0 then plans
 * the next one. The flags for "up" and "cancelled" are shared by these paths, and RunCount clears
 * both.
 */
#include "foundation/timers/count_down_timer.h"

#include <algorithm>

#include "foundation/text/date_and_time_helper.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// The shown value drops this long before the second is over, so that 0 is seen before the end.
constexpr double kLeadSeconds = 0.1;

}  // namespace

void CountDownTimer::SetID(const QString& id, bool pauseTimerOnDisable) {
  Identifier = id;
  _pauseTimerOnDisable = pauseTimerOnDisable;
}

QDateTime CountDownTimer::GetEndTimer() const {
  return DateAndTimeHelper::ToDate(Preferences::GetString(GetId()));
}

void CountDownTimer::SaveEndTimer(const QDateTime& endDateTime) const {
  Preferences::SetString(GetId(), DateAndTimeHelper::ToText(endDateTime));
}

bool CountDownTimer::CanContinueFromSavedTimer() {
  // Whole seconds are cut toward zero, so 999 ms left counts as 0 and is not resumed.
  SetIsTimerUp(StoredSecondsLeft() < 1);
  return !_isTimerUp;
}

void CountDownTimer::StartTimer(bool continueTimer) {
  if (!continueTimer) {
    ResetAndRestartTimer();
  } else if (CanContinueFromSavedTimer()) {
    RunCount(StoredSecondsLeft());
  }
}

void CountDownTimer::ResetAndRestartTimer(std::int64_t timer) {
  if (timer != -1) _timeLength = timer;
  const int seconds = Saturate<int>(_timeLength);
  // A kill between the two writes must not leave the timer up.
  const Preferences::Transaction together;
  // ResetTimer has to come first: it stores MinValue and marks the timer as up, which the next two
  // calls overwrite.
  ResetTimer();
  SaveEndTimer(Time::LocalNow().addSecs(seconds));
  RunCount(std::max(seconds, 0));
}

void CountDownTimer::ResetTimer() {
  SaveEndTimer(DateAndTimeHelper::MinValue());
  _isTimerUp = _cancelled = true;
  _remainingTime = _timeLength;
  OnReset.Raise();
}

void CountDownTimer::CancelCountDown() {
  // Stopped before OnCancelled is raised, so that a count started by a listener is not stopped as
  // well.
  _count.StopAll();
  SetCancel(true);
}

bool CountDownTimer::IsTimerUp() {
  // The stored end is read on the first call at most; RunCount sets the same flag, after which
  // memory alone decides.
  if (!std::exchange(_endTimerChecked, true) && StoredSecondsLeft() <= 0) _isTimerUp = true;
  return _isTimerUp;
}

void CountDownTimer::SetIsTimerUp(bool isUp) {
  if (isUp && !_isTimerUp) _cancelled = true;
  _isTimerUp = isUp;
}

void CountDownTimer::SetCancel(bool cancelled) {
  _cancelled = cancelled;
  if (!cancelled) return;
  _isTimerUp = true;
  OnCancelled.Raise();
}

void CountDownTimer::OnEnabled() {
  if (ResumeOnEnabled) StartTimer(/*continueTimer=*/true);
}

void CountDownTimer::OnDisabled() {
  // The stored end stays as it is, so time spent disabled still counts: 10 s left and 4 s disabled
  // resume at 6.
  if (_pauseTimerOnDisable) PauseCountDown();
}

void CountDownTimer::OnDestroyed() {
  CleanUp();
  _count.StopAll();
}

std::int64_t CountDownTimer::StoredSecondsLeft() const {
  return Time::LocalNow().msecsTo(GetEndTimer()) / 1000;
}

void CountDownTimer::RunCount(std::int64_t seconds) {
  _isTimerUp = _cancelled = false;
  _endTimerChecked = true;
  _endsAtRealSeconds = Time::RealSeconds() + static_cast<double>(seconds);
  // Drops the finish and the report of an earlier count, which would otherwise still fire.
  _count.StopAll();
  const auto finish = [this] {
    _isTimerUp = true;
    OnTimerIsUp.Raise();
  };
  _count.CallAfter(static_cast<double>(seconds), finish, Timebase::real);
  Report(seconds);
}

// The next report is planned first, as a listener may stop or restart the count.
void CountDownTimer::Report(std::int64_t seconds) {
  _remainingTime = seconds;
  if (seconds > 0) {
    // With 10 s to go and the end at 100, the 9 is due at 100 - 9 - 0.1 = 90.9.
    const double dueAt = _endsAtRealSeconds - static_cast<double>(seconds - 1) - kLeadSeconds;
    const auto reportNext = [this, seconds] {
      const auto left = Saturate<std::int64_t>(_endsAtRealSeconds - Time::RealSeconds());
      // After a long stall the value jumps straight to what is left, and the upper bound makes it
      // fall by at least 1 each time.
      Report(std::clamp<std::int64_t>(left, 0, seconds - 1));
    };
    _count.CallAfter(dueAt - Time::RealSeconds(), reportNext, Timebase::real);
  }
  OnTimerValueUpdated.Raise(seconds);
}

}  // namespace hearts
