/*
 * Runs named time-outs that end with one of two outcomes. The owner keeps each time-out alive,
 * while the table by name holds weak pointers, so a name whose owner is gone cancels nothing.
 * Cancelling takes the name out of the table at once but delays the callback.
 */
#include "foundation/timers/task_time_out.h"

#include <QHash>
#include <cmath>

#include "foundation/reports/print_log.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

constexpr double kDefaultSeconds = 3;

class TimeOut : public Work {
 public:
  TimeOut(double seconds, Action onCancelled, Action onTimeout)
      : _seconds(seconds), _onCancelled(std::move(onCancelled)) {
    EndAfter(seconds, std::move(onTimeout));
  }

  void Cancel() {
    if (IsStopped()) return;
    const double elapsed = Time::RealSeconds() - _startedAt;
    // Cancelled 1.3 s into a 3 s time-out, it ends at 2, after another 0.7 s; the limit caps the
    // tick.
    const double nextTick = std::min(std::floor(elapsed) + 1, _seconds);
    EndAfter(nextTick - elapsed, [onCancelled = _onCancelled] {
      PrintLog::Log("TotalTime Cancelled");
      if (onCancelled) onCancelled();
    });
  }

 private:
  void EndAfter(double seconds, Action outcome) {
    // Replaces the pending outcome, so a cancelled time-out no longer reports that its time ran
    // out.
    _wait.StopAll();
    const auto end = [this, outcome = std::move(outcome)] {
      Stop();
      if (outcome) outcome();
    };
    _wait.CallAfter(seconds, end, Timebase::real);
  }

  void OnStopped() override { _wait.StopAll(); }

  double _startedAt = Time::RealSeconds();
  double _seconds;
  Action _onCancelled;
  Owner _wait;
};

using TimeOuts = QHash<QString, std::weak_ptr<TimeOut>>;

}  // namespace

void TaskTimeOut::NewTimeOut(Owner& owner, const QString& name, double timeOut, Action onCancelled,
                             Action onTimeout) {
  Cancel(name);
  const double seconds = timeOut == 0 ? kDefaultSeconds : std::ceil(timeOut);
  if (seconds > 0) {
    const auto started =
        std::make_shared<TimeOut>(seconds, std::move(onCancelled), std::move(onTimeout));
    PerRun<TimeOuts>().insert(name, started);
    owner.Adopt(started);
  } else if (onTimeout) {
    onTimeout();
  }
}

void TaskTimeOut::Cancel(const QString& name) {
  if (const auto timeOut = PerRun<TimeOuts>().take(name).lock()) timeOut->Cancel();
}

void TaskTimeOut::CancelAll() {
  // keys() returns a separate list, so Cancel may remove entries during the loop.
  for (const QString& name : PerRun<TimeOuts>().keys()) Cancel(name);
}

}  // namespace hearts
