// A callback that belongs to an owner and goes silent with it, so that it can be handed to
// something that may outlive the caller: `{*this, [this] { ShowNext(); }}`.
#pragma once

#include "platform/core/event.h"

namespace hearts {

class Completion {
 public:
  Completion() = default;
  Completion(Owner& owner, Action action) : _event(std::make_shared<Event<>>()) {
    _event->Listen(owner, std::move(action));
  }

  void operator()() const {
    // A copy, as the action may replace this completion.
    if (const auto event = _event) event->Raise();
  }

 private:
  std::shared_ptr<Event<>> _event;
};

}  // namespace hearts
