// The card table. Its components start in the order in which they stand here.
#pragma once

#include "app/transition/scene_changer.h"
#include "economy/collection/reward_collecting_script.h"
#include "platform/scene/stage.h"
#include "table/card_table.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/haptics/haptic_feedback_controller.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

class GameScene : public Scene {
  Q_OBJECT

 public:
  static QUrl ViewFile() { return QUrl("qrc:/Hearts/App/GameScene.qml"); }
  GameScene() : Scene(ViewFile()) {}

  HEARTS_PART(SceneOverlays, overlays)
  HEARTS_PART(RewardCollectingScript, rewardCollector)
  HEARTS_PART(ResumeScene, resume)

  HEARTS_PART(MainAudioManager, audio)
  HEARTS_PART(HapticFeedbackController, haptics)

  HEARTS_PART(CardTable, table)
};

}  // namespace hearts
