// The scene between any two others. Its components start in the order in which they stand here.
#pragma once

#include "platform/scene/stage.h"

namespace hearts {

class TransitionScene : public Scene {
  Q_OBJECT

 public:
  TransitionScene() : Scene(QUrl("qrc:/Hearts/App/TransitionScene.qml")) {}
};

}  // namespace hearts
