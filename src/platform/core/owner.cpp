/*
 * Keeps the lists of work behind each owner: work is adopted, handed out as a weak handle, and
 * stopped with its owner.
 */
#include "platform/core/owner.h"

#include <algorithm>
#include <utility>

#include "platform/core/frame_loop.h"
#include "platform/core/run.h"
#include "platform/core/task.h"

namespace hearts {

void Work::Stop() {
  // The flag is set first, so a nested or second stop does not reach `OnStopped`.
  if (!std::exchange(_stopped, true)) OnStopped();
}

bool Handle::IsRunning() const {
  const auto work = _work.lock();
  return work && !work->IsStopped();
}

void Handle::Stop() {
  if (const auto work = _work.lock()) work->Stop();
}

Handle Owner::StartTask(Task task) {
  const auto running = std::make_shared<RunningTask>(std::move(task));
  // Adopted before it begins, so that a `StopAll` during the first stretch reaches the task.
  Handle handle = Adopt(running);
  running->Begin();
  return handle;
}

Handle Owner::CallAfter(double seconds, Action action, Timebase timebase) {
  return Adopt(Run::Current().Loop().Schedule(timebase, seconds, std::move(action)));
}

Handle Owner::CallNextFrame(Action action) {
  return CallAfter(0, std::move(action), Timebase::real);
}

Handle Owner::Adopt(std::shared_ptr<Work> work) {
  // Stopped work is dropped here, at the next adoption.
  std::erase_if(_work, [](const auto& held) { return held->IsStopped(); });
  _work.push_back(std::move(work));
  return Handle(_work.back());
}

bool Owner::HasWork() const {
  return std::ranges::any_of(_work, [](const auto& held) { return !held->IsStopped(); });
}

void Owner::StopAll() {
  // The list is emptied first, so work that touches this owner while it stops cannot disturb the
  // loop.
  for (const auto& work : std::exchange(_work, {})) work->Stop();
}

}  // namespace hearts
