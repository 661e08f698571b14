// The components that live for the whole run, in the order in which they start.
#pragma once

#include "app/transition/scene_changer.h"
#include "foundation/content/addressable_downloader.h"
#include "platform/scene/component.h"
#include "ui/effects/on_touch_particle.h"
#include "ui/localization/localization_manager.h"

namespace hearts {

class AppRoot : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(onTouchParticle, touchSparkle)
  HEARTS_PART(AddressableDownloader, contentDownloader)
  HEARTS_PART(LocalizationManager, localization)
  HEARTS_PART(SceneChanger, sceneChanger)
};

}  // namespace hearts
