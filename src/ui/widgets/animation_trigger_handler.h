// Relays the marks of an animation, in C++ or in QML, to the code that waits for them.
#pragma once

#include "platform/scene/component.h"

namespace hearts {

class AnimationTriggerHandler : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void TriggerAnimationEnd() { OnAnimationEnded.Raise(); }
  Q_INVOKABLE void TriggerAnimation(int value) { OnTriggeredFromAnimation.Raise(value); }

  Event<> OnAnimationEnded;
  Event<int> OnTriggeredFromAnimation;

 protected:
  void OnDestroyed() override { OnAnimationEnded.Clear(); }
};

namespace GameScripts::Animation {

class AnimationTriggerHandler : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void TriggerAnimationEnd() { SplashAnimationEnded.Raise(); }

  Event<> SplashAnimationEnded;

 protected:
  void OnDestroyed() override { SplashAnimationEnded.Clear(); }
};

}  // namespace GameScripts::Animation
}  // namespace hearts
