// Confetti, each time it is enabled: a shower, and a number of bursts at random places.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class WinAnimationScript : public Component {
  Q_OBJECT

 public:
  explicit WinAnimationScript(int bursts = 20) : _bursts(bursts) {}

  HEARTS_HIDDEN_PART(Element, PartyBlast)
  HEARTS_HIDDEN_PART(Element, CompletedParticles)

 protected:
  void OnEnabled() override;

 private:
  Task Shower();
  Task Burst();

  int _bursts;
};

}  // namespace hearts
