/*
 * Runs a task from one wait to the next and frees its frames at the end.
 */
#include "platform/core/task.h"

#include <QtGlobal>

namespace hearts {
namespace {

void Report(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    qCritical("A task ended with an error: %s", error.what());
  }
}

}  // namespace

void RunningTask::Begin() {
  _task->_frame.promise().running = this;
  Resume(_task->_frame);
}

void RunningTask::Resume(std::coroutine_handle<> frame) {
  // The task may drop its own owner while it runs.
  const auto keepAlive = shared_from_this();
  // A leftover listener could otherwise resume the task twice.
  _waits.StopAll();
  _executing = true;
  frame.resume();
  _executing = false;

  if (const auto& failure = _task->_frame.promise().failure) Report(failure);
  if (IsStopped()) {
    // A stop from inside only set the flag; the cleanup is made up for here.
    OnStopped();
  } else if (_task->_frame.done()) {
    Stop();
  }
}

void RunningTask::OnStopped() {
  // A coroutine frame must not be destroyed while it executes.
  if (_executing) return;
  _waits.StopAll();
  _task.reset();
}

}  // namespace hearts
