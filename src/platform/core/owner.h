// Lifetimes. Every task, tween, delayed call and subscription is a piece of `Work` that belongs to
// an `Owner` and ends silently with it, so no callback ever reaches a destroyed object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace hearts {

template <class T>
class TaskOf;

using Action = std::function<void()>;

// Which time a wait or a tween counts: scaled game time, or real time.
enum class Timebase { game, real };

class Work {
 public:
  virtual ~Work() = default;

  bool IsStopped() const { return _stopped; }
  void Stop();

 protected:
  virtual void OnStopped() {}

 private:
  bool _stopped = false;
};

// Refers to one piece of work without keeping it alive. An empty or finished handle does nothing.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Work> work) : _work(std::move(work)) {}

  bool IsRunning() const;
  void Stop();

 protected:
  std::weak_ptr<Work> _work;
};

// Components are owners. A member `Owner` groups work that is stopped together.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { StopAll(); }

  // Runs the task at once, up to its first wait.
  Handle StartTask(TaskOf<void> task);
  // The call comes in a later frame, however short the wait.
  Handle CallAfter(double seconds, Action action, Timebase timebase = Timebase::game);
  Handle CallNextFrame(Action action);

  Handle Adopt(std::shared_ptr<Work> work);
  bool HasWork() const;
  void StopAll();

 private:
  std::vector<std::shared_ptr<Work>> _work;
};

}  // namespace hearts
