#include "app/app.h"

#include "app/app_root.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/main_menu_scene.h"
#include "app/scenes/splash_scene.h"
#include "app/scenes/transition_scene.h"
#include "app/wiring.h"

namespace hearts {

App::App(RunOptions options, const Clock& clock) : _run(std::move(options), clock) {
  InstallServices();
  ConnectFolders();

  Stage& stage = _run.Scenes();
  stage.Register<SplashScene>("Splash_template");
  stage.Register<TransitionScene>("Scene_Transition_template");
  stage.Register<MainMenuScene>("Main_Menu_template");
  stage.Register<GameScene>("Hearts");
  _root = &stage.Persistent().Add<AppRoot>();
  stage.Load("Splash_template");
}

std::unique_ptr<GameWindow> App::OpenWindow(QSize size) {
  const QVariantMap properties{{"app", QVariant::fromValue<QObject*>(_root)}};
  auto window = std::make_unique<GameWindow>(QUrl("qrc:/Hearts/App/Main.qml"), properties, size);
  window->setTitle("Hearts");
  window->setMinimumSize({640, 360});
  window->show();
  return window;
}

}  // namespace hearts
