// A little burst of sparkles wherever the player touches the screen.
#pragma once

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"

namespace hearts {

class TouchBurst : public Element {
  Q_OBJECT

 public:
  // From 0 at the touch to 1 when the last sparkle has gone.
  HEARTS_PROPERTY(double, progress, Progress, 0)

 protected:
  void OnCreated() override;
};

class onTouchParticle : public Component {
  Q_OBJECT

 public:
  ObjectList<TouchBurst> Bursts;
  HEARTS_EXPOSE(Bursts)

 protected:
  void OnEnabled() override;
};

}  // namespace hearts
