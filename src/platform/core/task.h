// Timed tasks: coroutines on the frame loop, so that a flow reads from top to bottom.
//
//   Task Blink() { Show(); co_await Seconds(0.5); Hide(); }
//   StartTask(Blink());
//
// A task may await `Seconds`, `RealSeconds`, `NextFrame`, `NextRaise`, a `Tween` or another task.
// Write tasks as functions that take their arguments by value: the captures of a lambda and the
// targets of references are gone by the first resumption.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/event.h"
#include "platform/core/owner.h"

namespace hearts {

class RunningTask;

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
      return done.promise().caller;
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  RunningTask* running = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() const {}
  void Take() const {}
};

}  // namespace detail

// Does nothing until it is awaited or handed to `Owner::StartTask`.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::PromiseResult<T> {
    TaskOf get_return_object() { return TaskOf(Frame::from_promise(*this)); }
  };

  TaskOf(TaskOf&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~TaskOf() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    _frame.promise().running = caller.promise().running;
    _frame.promise().caller = caller;
    return _frame;
  }
  T await_resume() {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    return _frame.promise().Take();
  }

 private:
  friend class RunningTask;
  using Frame = std::coroutine_handle<promise_type>;

  explicit TaskOf(Frame frame) : _frame(frame) {}

  Frame _frame;
};

using Task = TaskOf<void>;

// A started task with the tasks that it awaits. One that is stopped while it runs goes on to its
// next wait and ends there.
class RunningTask final : public Work, public std::enable_shared_from_this<RunningTask> {
 public:
  explicit RunningTask(Task task) : _task(std::move(task)) {}

  void Begin();
  void Resume(std::coroutine_handle<> frame);
  Owner& Waits() { return _waits; }

 private:
  void OnStopped() override;

  std::optional<Task> _task;
  Owner _waits;
  bool _executing = false;
};

// Base of everything that a task can wait for. `Arrange` starts work on `owner` that calls `resume`
// once, later.
class Wait {
 public:
  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    RunningTask* running = frame.promise().running;
    Arrange(running->Waits(), [running, frame] { running->Resume(frame); });
  }
  void await_resume() const {}

 protected:
  ~Wait() = default;
  virtual void Arrange(Owner& owner, Action resume) = 0;
};

class [[nodiscard]] TimedWait final : public Wait {
 public:
  TimedWait(double seconds, Timebase timebase) : _seconds(seconds), _timebase(timebase) {}

 private:
  void Arrange(Owner& owner, Action resume) override {
    owner.CallAfter(_seconds, std::move(resume), _timebase);
  }

  double _seconds;
  Timebase _timebase;
};

inline TimedWait Seconds(double seconds) { return {seconds, Timebase::game}; }
inline TimedWait RealSeconds(double seconds) { return {seconds, Timebase::real}; }
inline TimedWait NextFrame() { return RealSeconds(0); }

// Resumes inside the event's next raise.
template <class... Args>
class [[nodiscard]] NextRaise final : public Wait {
 public:
  explicit NextRaise(Event<Args...>& event) : _event(event) {}

 private:
  void Arrange(Owner& owner, Action resume) override {
    _event.Listen(owner, [resume](const Args&...) { resume(); });
  }

  Event<Args...>& _event;
};

}  // namespace hearts
