// The first scene of every run. Its components start in the order in which they stand here.
#pragma once

#include "platform/scene/stage.h"

namespace hearts {

class SplashScene : public Scene {
  Q_OBJECT

 public:
  SplashScene() : Scene(QUrl("qrc:/Hearts/App/SplashScene.qml")) {}
};

}  // namespace hearts
