// The first scene of every run. Its components start in the order in which they stand here.
#pragma once

#include "app/startup/splash_controller.h"
#include "platform/scene/stage.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/haptic_feedback_controller.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

class SplashScene : public Scene {
  Q_OBJECT

 public:
  static QUrl ViewFile() { return QUrl("qrc:/Hearts/App/SplashScene.qml"); }
  SplashScene() : Scene(ViewFile()) {}

  HEARTS_PART(SceneOverlays, overlays)

  HEARTS_PART(MainAudioManager, audio, /*gameHasMusic=*/false)
  HEARTS_PART(HapticFeedbackController, haptics)
  HEARTS_PART(SplashController, splash)
};

}  // namespace hearts
