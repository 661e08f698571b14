/*
 * Runs timed calls and motions frame by frame, on real time and on a game time that can be scaled
 * and that stands still in the background. Step fixes the time for the whole frame, runs the due
 * calls, then moves the motions. Changes made during a frame do not raise OnScheduleChanged, so
 * whoever drives Step has to ask SecondsUntilNextFrame again after it.
 */
#include "platform/core/frame_loop.h"

#include <algorithm>
#include <tuple>

namespace hearts {
namespace {

// Sums of frame lengths fall just short of the whole second that they stand for.
constexpr double kToleranceSeconds = 1e-7;

}  // namespace

struct FrameLoop::Call : Work {
  Action action;
  std::uint64_t order = 0;
  double lateSeconds = 0;

  void OnStopped() override { action = nullptr; }
};

FrameLoop::FrameLoop(const Clock& clock) : _clock(clock), _anchorRealSeconds(clock.RealSeconds()) {}

void FrameLoop::Step() {
  // The second condition turns away a Step made from inside a running frame.
  if (_inBackground || _frameRealSeconds) return;
  _frameRealSeconds = _clock.RealSeconds();
  _frameRequested = false;
  RunDueCalls();
  AdvanceMotions();
  OnFrameEnding.Raise();
  _frameRealSeconds.reset();
}

void FrameLoop::RunDueCalls() {
  // Collected first, so that whatever this frame schedules waits for a later one.
  std::vector<std::shared_ptr<Call>> due;
  for (const Timebase timebase : {Timebase::game, Timebase::real}) {
    Calls& calls = CallsOn(timebase);
    const double now = Now(timebase);
    const double speed = timebase == Timebase::game && _timeScale > 0 ? _timeScale : 1;
    while (!calls.empty() && calls.begin()->first <= now + kToleranceSeconds) {
      auto node = calls.extract(calls.begin());
      // Game lateness is converted to real seconds so that both timebases can be sorted together:
      // at scale 2, a call 0.5 game seconds overdue is 0.25 late.
      node.mapped()->lateSeconds = (now - node.key()) / speed;
      due.push_back(std::move(node.mapped()));
    }
  }
  // The most overdue call goes first; equal lateness falls back to the order of scheduling.
  std::ranges::sort(due, [](const auto& a, const auto& b) {
    return std::tie(b->lateSeconds, a->order) < std::tie(a->lateSeconds, b->order);
  });

  OnFrameBeginning.Raise();
  for (const auto& call : due) {
    // Taken out before Stop, since OnStopped clears the action. A call stopped by an earlier one
    // in this frame is not run.
    const Action action = std::move(call->action);
    const bool wanted = !call->IsStopped() && action;
    call->Stop();
    if (wanted) action();
  }
}

void FrameLoop::AdvanceMotions() {
  // By index: a motion may start others, which first move in the next frame.
  for (std::size_t i = 0, count = _motions.size(); i < count; ++i) {
    // Holds its own reference, because a motion started by Advance may make the vector reallocate.
    const auto motion = _motions[i];
    if (!motion->IsStopped()) motion->Advance();
  }
  std::erase_if(_motions, [](const auto& motion) { return motion->IsStopped(); });
}

// Zero means that a frame is due now; no value means that nothing is waiting for time to pass.
std::optional<double> FrameLoop::SecondsUntilNextFrame() {
  if (_inBackground) return std::nullopt;
  const auto moves = [](const auto& motion) {
    return !motion->IsStopped() && motion->NeedsFrames();
  };
  if (_frameRequested || std::ranges::any_of(_motions, moves)) return 0.0;

  const auto real = SecondsUntilFirstCall(Timebase::real);
  const auto game = SecondsUntilFirstCall(Timebase::game);
  if (real && game) return std::min(*real, *game);
  return real ? real : game;
}

std::optional<double> FrameLoop::SecondsUntilFirstCall(Timebase timebase) {
  Calls& calls = CallsOn(timebase);
  while (!calls.empty() && calls.begin()->second->IsStopped()) calls.erase(calls.begin());
  if (calls.empty()) return std::nullopt;

  const double left = calls.begin()->first - Now(timebase);
  if (left <= kToleranceSeconds) return 0.0;
  if (timebase == Timebase::real) return left;
  // Three game seconds left at scale 2 are 1.5 real seconds. At scale 0 the call never comes due,
  // so there is no time to give.
  return _timeScale > 0 ? std::optional(left / _timeScale) : std::nullopt;
}

void FrameLoop::RequestFrame() {
  _frameRequested = true;
  AnnounceSchedule();
}

double FrameLoop::Now(Timebase timebase) const {
  const double real = _frameRealSeconds ? *_frameRealSeconds : _clock.RealSeconds();
  if (timebase == Timebase::real) return real;
  // Anchored at game 10 and real 100, with scale 0.5, real 104 gives game 12.
  return _anchorGameSeconds + (real - _anchorRealSeconds) * (_inBackground ? 0 : _timeScale);
}

void FrameLoop::SetTimeScale(double scale) {
  // Must precede the new scale, or the time since the last anchor would be counted again at the
  // new rate.
  AnchorGameTime();
  // NaN and infinity become 1, and a negative scale becomes 0.
  _timeScale = std::isfinite(scale) ? std::max(scale, 0.0) : 1;
  AnnounceSchedule();
}

void FrameLoop::SetInBackground(bool inBackground) {
  AnchorGameTime();
  _inBackground = inBackground;
  AnnounceSchedule();
}

void FrameLoop::AnchorGameTime() {
  // Game time first, because it is computed from the old real anchor that the next line replaces.
  _anchorGameSeconds = Now(Timebase::game);
  _anchorRealSeconds = Now(Timebase::real);
}

std::shared_ptr<Work> FrameLoop::Schedule(Timebase timebase, double seconds, Action action) {
  auto call = std::make_shared<Call>();
  call->action = std::move(action);
  call->order = _callsScheduled++;
  // A negative or NaN delay counts as 0.
  CallsOn(timebase).emplace(Now(timebase) + (seconds > 0 ? seconds : 0), call);
  AnnounceSchedule();
  return call;
}

void FrameLoop::Animate(std::shared_ptr<Motion> motion) {
  _motions.push_back(std::move(motion));
  AnnounceSchedule();
}

void FrameLoop::StopAllMotions() {
  // Only marks them; AdvanceMotions removes them later, so this may be called while it is looping.
  for (const auto& motion : _motions) motion->Stop();
}

void FrameLoop::AnnounceSchedule() const {
  if (!_frameRealSeconds) OnScheduleChanged.Raise();
}

}  // namespace hearts
