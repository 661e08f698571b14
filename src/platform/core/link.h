// The one way to call code that a folder may not include: an outside service, or a folder further
// up. The caller's folder declares the interface, `app/` connects an implementation, and without
// one the caller skips the step.
#pragma once

#include <memory>

#include "platform/core/owner.h"
#include "platform/core/run.h"

namespace hearts {

template <class Interface>
class Link {
 public:
  // Null while nothing is connected.
  static Interface* Get() {
    const auto& connection = PerRun<Slot>().connection;
    return connection && !connection->IsStopped() ? connection->target : nullptr;
  }

  // Connects `target` for as long as `owner` lives.
  static void Connect(Owner& owner, Interface& target) { owner.Adopt(Point(target)); }

  // Makes an implementation that lives for the rest of the run, and connects it.
  template <class Implementation, class... Args>
  static Implementation& Install(Args&&... args) {
    auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Point(*made)->kept = made;
    return *made;
  }

 private:
  struct Connection : Work {
    Interface* target = nullptr;
    std::shared_ptr<Interface> kept;
  };
  struct Slot {
    std::shared_ptr<Connection> connection;
  };

  static std::shared_ptr<Connection> Point(Interface& target) {
    auto connection = std::make_shared<Connection>();
    connection->target = &target;
    return PerRun<Slot>().connection = connection;
  }
};

}  // namespace hearts
