// A synchronous event. Listeners are called in the order of subscription; one that is added during
// a raise waits for the next, and one that is removed during a raise is not called.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/owner.h"

namespace hearts {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(const Args&...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  Handle Listen(Owner& owner, Callback callback) {
    std::erase_if(_listeners, [](const auto& listener) { return listener->IsStopped(); });
    _listeners.push_back(std::make_shared<Listener>(std::move(callback)));
    return owner.Adopt(_listeners.back());
  }

  void Raise(const Args&... args) const {
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
      if (!listener->IsStopped()) listener->callback(args...);
    }
  }

  bool HasListeners() const {
    return std::ranges::any_of(_listeners, [](const auto& one) { return !one->IsStopped(); });
  }

  void Clear() {
    for (const auto& listener : _listeners) listener->Stop();
    _listeners.clear();
  }

 private:
  struct Listener : Work {
    explicit Listener(Callback heard) : callback(std::move(heard)) {}
    Callback callback;
  };

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace hearts
