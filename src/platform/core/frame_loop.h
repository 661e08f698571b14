// The frame loop: game and real time, the calls that are due, and the things that move. It never
// polls; it says when its next frame is needed, and whoever drives it sleeps until then.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event.h"

namespace hearts {

// Work that is advanced in every frame until it stops.
class Motion : public Work {
 public:
  virtual void Advance() = 0;
  // False while frames would change nothing: paused, or on game time at time scale 0.
  virtual bool NeedsFrames() const = 0;
};

class FrameLoop {
 public:
  explicit FrameLoop(const Clock& clock);

  // Runs one frame: due calls in the order of their times, then motions, then `OnFrameEnding`.
  void Step();
  // Real seconds until a frame is needed: 0 for the next one, nothing when the loop may sleep.
  std::optional<double> SecondsUntilNextFrame();
  void RequestFrame();

  // Stands still during a frame, so that all its work sees the same time.
  double Now(Timebase timebase) const;
  double TimeScale() const { return _timeScale; }
  void SetTimeScale(double scale);
  // In the background no frame runs and game time stands still.
  bool InBackground() const { return _inBackground; }
  void SetInBackground(bool inBackground);

  std::shared_ptr<Work> Schedule(Timebase timebase, double seconds, Action action);
  void Animate(std::shared_ptr<Motion> motion);
  void StopAllMotions();

  Event<> OnFrameBeginning;
  Event<> OnFrameEnding;
  // The answer of `SecondsUntilNextFrame` may have changed outside a frame.
  Event<> OnScheduleChanged;
  int targetFrameRate = 60;

 private:
  struct Call;
  using Calls = std::multimap<double, std::shared_ptr<Call>>;

  Calls& CallsOn(Timebase timebase) { return _calls.at(static_cast<std::size_t>(timebase)); }
  std::optional<double> SecondsUntilFirstCall(Timebase timebase);
  void RunDueCalls();
  void AdvanceMotions();
  void AnchorGameTime();
  void AnnounceSchedule() const;

  const Clock& _clock;
  std::optional<double> _frameRealSeconds;
  double _anchorRealSeconds;
  double _anchorGameSeconds = 0;
  double _timeScale = 1;
  bool _inBackground = false;
  bool _frameRequested = false;
  std::uint64_t _callsScheduled = 0;
  std::array<Calls, 2> _calls;
  std::vector<std::shared_ptr<Motion>> _motions;
};

}  // namespace hearts
