// The opening: the logo springs up in a burst of light, and the four suits hop in under it.
#pragma once

#include "platform/scene/elements.h"
#include "ui/widgets/animation_trigger_handler.h"

namespace hearts {

class SplashAnimation : public AnimationTriggerHandler {
  Q_OBJECT

 public:
  HEARTS_PART(Picture, rays, "Images/effects/rays")
  HEARTS_PART(Picture, logo, "Images/brand/logo")
  HEARTS_PART(Picture, spade, "Images/icons/spade")
  HEARTS_PART(Picture, heart, "Images/icons/heart")
  HEARTS_PART(Picture, club, "Images/icons/club")
  HEARTS_PART(Picture, diamond, "Images/icons/diamond")

 protected:
  void OnStarted() override { StartTask(Play()); }

 private:
  Task Play();
};

}  // namespace hearts
