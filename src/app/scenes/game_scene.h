// The card table. Its components start in the order in which they stand here.
#pragma once

#include "platform/scene/stage.h"

namespace hearts {

class GameScene : public Scene {
  Q_OBJECT

 public:
  GameScene() : Scene(QUrl("qrc:/Hearts/App/GameScene.qml")) {}
};

}  // namespace hearts
