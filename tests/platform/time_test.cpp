/*
 * Runs tasks, timers, tweens and events on virtual time. Work is started on an owner, Wait or Away
 * lets time pass, and the work leaves its traces in steps and progress. The numbers in steps show
 * both what ran and in which order.
 */
#include "platform/core/time.h"

#include "platform/core/tween.h"
#include "platform/scene/elements.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;

class Timing : public RunTest {
 protected:
  TaskOf<int> Doubled(int value) {
    co_await Seconds(1);
    co_return value * 2;
  }

  // Passes through a nested task, an event and a tween in turn, and each wait that ends adds the
  // next number.
  Task Sequence() {
    steps.push_back(1);
    steps.push_back(co_await Doubled(1));
    co_await NextRaise(signal);
    steps.push_back(3);
    // The text belongs to the tween's function and must live until its last call. It has 4
    // letters, so progress ends at exactly 4, whatever the easing does on the way.
    co_await Tween(0.5, [this, held = QString("text")](double t) { progress = t * held.size(); })
        .Eased(Ease::OutBack)
        .Unscaled();
    steps.push_back(4);
  }

  Task StopsItself() {
    co_await NextFrame();
    // Stopping does not cut off the running code: 1 is still recorded, but the wait after it never
    // returns.
    owner.StopAll();
    steps.push_back(1);
    co_await NextFrame();
    steps.push_back(2);
  }

  std::vector<int> steps;
  Event<int> signal;
  double progress = 0;
};

TEST_F(Timing, ATaskRunsAtOnceUpToItsFirstWaitAndThenFromTopToBottom) {
  const Handle task = owner.StartTask(Sequence());
  EXPECT_THAT(steps, ElementsAre(1));
  Wait(5);
  EXPECT_THAT(steps, ElementsAre(1, 2));
  signal.Raise(0);
  // The task is past this wait by now, so the second raise adds nothing.
  signal.Raise(0);
  Wait(0.5);
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(progress, 4);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Timing, WorkEndsSilentlyWithItsOwner) {
  {
    Owner shortLived;
    shortLived.StartTask(Sequence());
    shortLived.CallAfter(0.1, [this] { steps.push_back(8); });
    signal.Listen(shortLived, [this](int) { steps.push_back(9); });
    Tween(1, [this](double t) { progress = t; }).Start(shortLived);
  }
  signal.Raise(0);
  Wait(3);
  // The 1 was recorded before the first wait, while the owner was alive.
  EXPECT_THAT(steps, ElementsAre(1));
  EXPECT_EQ(progress, 0);
  EXPECT_EQ(Run::Current().Loop().SecondsUntilNextFrame(), std::nullopt);
}

TEST_F(Timing, ATaskThatIsStoppedWhileItRunsEndsAtItsNextWait) {
  owner.StartTask(StopsItself());
  Wait(1);
  EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(Timing, GameTimeFollowsTheScaleAndStandsStillInTheBackground) {
  Time::SetScale(2);
  Wait(1);
  Time::SetScale(0);
  Wait(1);
  // One second at scale 2 and one at scale 0 make 2 game seconds.
  EXPECT_NEAR(Time::GameSeconds(), 2, 1e-6);

  Time::SetScale(1);
  owner.CallAfter(5, [this] { steps.push_back(1); });
  owner.CallAfter(
      5, [this] { steps.push_back(2); }, Timebase::real);
  Away(60);
  // Of the two timers only the one on real time fires during the minute away. Real time counts it
  // all: 1 + 1 + 60.
  EXPECT_THAT(steps, ElementsAre(2));
  EXPECT_NEAR(Time::RealSeconds(), 62, 0.1);
}

TEST_F(Timing, TheLoopSleepsUntilSomethingIsDue) {
  FrameLoop& loop = Run::Current().Loop();
  Time::SetScale(2);
  owner.CallAfter(10, [] {});
  // 10 game seconds at scale 2 pass in 5 real ones. A running tween then wants every frame, and at
  // scale 0 neither can ever come due.
  EXPECT_EQ(loop.SecondsUntilNextFrame(), 5);
  Tween(1, [](double) {}).Start(owner);
  EXPECT_EQ(loop.SecondsUntilNextFrame(), 0);
  Time::SetScale(0);
  EXPECT_EQ(loop.SecondsUntilNextFrame(), std::nullopt);
}

TEST_F(Timing, ATweenCanBeDelayedPausedAndRunThereAndBack) {
  TweenHandle tween = Tween::Between(10.0, 20.0, 1, [this](double value) { progress = value; })
                          .Eased(Ease::Linear)
                          .Delayed(1)
                          .Looped(2, Tween::Repeat::yoyo)
                          .Then([this] { steps.push_back(1); })
                          .Start(owner);
  Wait(1.5);
  tween.Pause();
  Wait(10);
  // After 1 second of delay, half a second covers half the way from 10 to 20.
  EXPECT_NEAR(progress, 15, 1e-3);
  tween.Resume();
  Wait(0.75);
  // 0.5 + 0.75 is a quarter into the way back: 20 - 2.5.
  EXPECT_NEAR(progress, 17.5, 1e-3);
  Wait(2);
  EXPECT_EQ(progress, 10);
  EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(Timing, ListenersMayBeAddedAndRemovedDuringARaise) {
  Handle second;
  signal.Listen(owner, [&](int) {
    steps.push_back(1);
    second.Stop();
    signal.Listen(owner, [this](int) { steps.push_back(3); });
  });
  second = signal.Listen(owner, [this](int) { steps.push_back(2); });
  signal.Raise(0);
  signal.Raise(0);
  // The first raise calls neither the listener stopped during it nor the one added during it. The
  // second calls the first listener and the one added before, but not the newest.
  EXPECT_THAT(steps, ElementsAre(1, 1, 3));
}

}  // namespace
}  // namespace hearts
