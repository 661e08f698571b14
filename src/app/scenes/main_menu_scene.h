// The main menu. Its components start in the order in which they stand here.
#pragma once

#include "platform/scene/stage.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/haptic_feedback_controller.h"

namespace hearts {

class MainMenuScene : public Scene {
  Q_OBJECT

 public:
  MainMenuScene() : Scene(QUrl("qrc:/Hearts/App/MainMenuScene.qml")) {}

  HEARTS_PART(MainAudioManager, audio)
  HEARTS_PART(HapticFeedbackController, haptics)
};

}  // namespace hearts
