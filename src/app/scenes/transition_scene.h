// The scene between any two others. Its components start in the order in which they stand here.
#pragma once

#include "app/transition/scene_changer.h"
#include "app/transition/scene_transition_script.h"
#include "economy/collection/reward_collecting_script.h"
#include "platform/scene/stage.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/haptic_feedback_controller.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

class TransitionScene : public Scene {
  Q_OBJECT

 public:
  static QUrl ViewFile() { return QUrl("qrc:/Hearts/App/TransitionScene.qml"); }
  TransitionScene() : Scene(ViewFile()) {}

  HEARTS_PART(SceneOverlays, overlays)
  HEARTS_PART(RewardCollectingScript, rewardCollector)
  HEARTS_PART(ResumeScene, resume)
  HEARTS_PART(SceneTransitionScript, script)

  HEARTS_PART(MainAudioManager, audio)
  HEARTS_PART(HapticFeedbackController, haptics)
};

}  // namespace hearts
