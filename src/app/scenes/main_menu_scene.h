// The main menu. Its components start in the order in which they stand here.
#pragma once

#include "platform/scene/stage.h"

namespace hearts {

class MainMenuScene : public Scene {
  Q_OBJECT

 public:
  MainMenuScene() : Scene(QUrl("qrc:/Hearts/App/MainMenuScene.qml")) {}
};

}  // namespace hearts
