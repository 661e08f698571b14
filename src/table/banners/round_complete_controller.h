// The round-complete banner. It plays once each time it is enabled, and then switches itself off.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class RoundCompleteController : public Component {
  Q_OBJECT

 public:
  static Event<>& OnAnimationConplete();

  HEARTS_PART(Element, MsgObject)

  Ease ease = Ease::InOutSine;

 protected:
  void OnEnabled() override;

 private:
  Task Play();
};

}  // namespace hearts
