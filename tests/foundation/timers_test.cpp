/*
 * Exercises named time-outs, cancellation tokens, keyed tasks and the count-down timer on a clock
 * the tests move by hand. Callbacks append what happened and when to a shared list, so a single
 * comparison covers both order and timing. Using a name again replaces whatever was running under
 * it.
 */
#include "foundation/timers/coroutine_manager.h"
#include "foundation/timers/count_down_timer.h"
#include "foundation/timers/task_cancellation.h"
#include "foundation/timers/task_time_out.h"
#include "platform/core/time.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;

// Notes what happens, with the time to a tenth of a second.
class Timers : public RunTest {
 protected:
  void Note(const QString& what) {
    heard << QString("%1@%2").arg(what).arg(Time::RealSeconds(), 0, 'f', 1);
  }
  Action Noting(const QString& what) {
    return [this, what] { Note(what); };
  }

  // The text is taken by value because the coroutine still needs it after the wait, when a
  // caller's temporary would be gone.
  Task NoteAfterASecond(QString what) {
    co_await Seconds(1);
    Note(what);
  }

  CountDownTimer& AddTimer() {
    auto& timer = Add<CountDownTimer>("wheel", 3);
    // The listeners are tied to the timer itself, so they last no longer than it does.
    timer.OnTimerValueUpdated.Listen(timer,
                                     [this](std::int64_t left) { Note(QString::number(left)); });
    timer.OnTimerIsUp.Listen(timer, Noting("up"));
    timer.OnCancelled.Listen(timer, Noting("cancelled"));
    return timer;
  }

  QStringList heard;
};

TEST_F(Timers, TimeOutsRoundUpToWholeRealSeconds) {
  // Scaled time stands still, so the time-outs can end only by real time.
  Time::SetScale(0);
  for (const double seconds : {-1.0, 0.2, 0.0, 3.5}) {
    const QString name = QString::number(seconds);
    TaskTimeOut::NewTimeOut(owner, name, seconds, {}, Noting(name));
  }
  Wait(5);
  // A negative time ends at once, 0.2 rounds up to 1 and 3.5 to 4, while zero runs for three
  // seconds.
  EXPECT_THAT(heard, ElementsAre("-1@0.0", "0.2@1.0", "0@3.0", "3.5@4.0"));
}

TEST_F(Timers, ATimeOutEndsWithItsOwnerItsReplacementOrACancel) {
  Owner gone;
  TaskTimeOut::NewTimeOut(gone, "orphan", 1, Noting("never"), Noting("never"));
  // Stopping the owner drops the time-out silently: neither its cancel nor its end callback runs.
  gone.StopAll();
  TaskTimeOut::NewTimeOut(owner, "a", 1, {}, Noting("never"));
  TaskTimeOut::NewTimeOut(owner, "b", 5, Noting("cancelled"), Noting("never"));
  Wait(0.5);
  // Replacing "a" at 0.5 moves its end to 1.5. Its callback then starts the same name again, which
  // must work from inside the callback and ends at 2.5.
  TaskTimeOut::NewTimeOut(owner, "a", 1, {},
                          [this] { TaskTimeOut::NewTimeOut(owner, "a", 1, {}, Noting("again")); });
  Wait(1.8);
  // Called at 2.3, but "b" notices it at its next whole second, 3.0.
  TaskTimeOut::Cancel("b");
  Wait(5);
  EXPECT_THAT(heard, ElementsAre("again@2.5", "cancelled@3.0"));
}

TEST_F(Timers, ANameHoldsOneLiveTokenOrTask) {
  const CancellationToken first = TaskCancellation::New("load");
  const CancellationToken second = TaskCancellation::New("load");
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_FALSE(second.IsCancellationRequested());
  TaskCancellation::CancelAll();
  EXPECT_TRUE(second.IsCancellationRequested());

  auto& tasks = Add<CoroutineManager>();
  tasks.StartCoroutineWithKey("a", NoteAfterASecond("old"));
  // The same key stops the first task before it can note anything.
  tasks.StartCoroutineWithKey("a", NoteAfterASecond("new"));
  Wait(2);
  EXPECT_THAT(heard, ElementsAre("new@1.0"));
}

TEST_F(Timers, ACountDownReportsEachSecondAndSleepsInBetween) {
  CountDownTimer& timer = AddTimer();
  timer.StartTimer(/*continueTimer=*/false);
  Frame();
  EXPECT_FALSE(timer.IsTimerUp());
  // The loop may sleep almost until the next report and need not run frames in between.
  EXPECT_GT(Run::Current().Loop().SecondsUntilNextFrame(), 0.8);
  Wait(4);
  EXPECT_THAT(heard, ElementsAre("3@0.0", "2@0.9", "1@1.9", "0@2.9", "up@3.0"));
  EXPECT_TRUE(timer.IsTimerUp());
}

TEST_F(Timers, ACountDownGoesOnThroughARestartAndTheBackground) {
  AddTimer().ResetAndRestartTimer(100);
  clock.Advance(9.3);
  Restart();
  CountDownTimer& timer = AddTimer();
  timer.StartTimer(/*continueTimer=*/true);
  // 100 less 9.3 leaves 90.7, which reads as 90.
  EXPECT_EQ(timer.GetRemainingTime(), 90);

  Away(59.5);
  Frame();
  // 90 less 59.5 leaves 30.5, which reads as 30.
  EXPECT_EQ(timer.GetRemainingTime(), 30);

  heard.clear();
  timer.CancelCountDown();
  // The wait outlasts the remaining time, so the single entry shows that a cancelled timer neither
  // counts on nor reports its end.
  Wait(30.7);
  EXPECT_EQ(heard.size(), 1);
  EXPECT_FALSE(timer.CanContinueFromSavedTimer());
}

}  // namespace

}  // namespace hearts
