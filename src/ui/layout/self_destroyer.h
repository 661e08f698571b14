// Removes the component that holds it as soon as it is enabled; at the top of a scene, only itself.
#pragma once

#include "platform/scene/component.h"

namespace hearts {

class SelfDestroyer : public Component {
  Q_OBJECT

 protected:
  void OnEnabled() override { (Parent()->Parent() ? Parent() : this)->Destroy(); }
};

}  // namespace hearts
