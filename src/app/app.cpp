#include "app/app.h"

#include "app/app_root.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/main_menu_scene.h"
#include "app/scenes/splash_scene.h"
#include "app/scenes/transition_scene.h"
#include "app/wiring.h"
#include "foundation/reports/print_log.h"
#include "foundation/state/orvek_constants.h"
#include "hearts/scoring/owed_prize.h"
#include "platform/view/viewport.h"

namespace hearts {

namespace {

const QUrl kWindowFile("qrc:/Hearts/App/Main.qml");

}  // namespace

App::App(RunOptions options, const Clock& clock)
    : _windowEngine(std::in_place, kWindowFile, QList{SplashScene::ViewFile()}),
      _run(std::move(options), clock) {
  if (!_run.Config().showLogs) PrintLog::StopLog();
  InstallServices();
  ConnectFolders();
  OwedPrize::CreditAll();

  using SceneNames = OrvekConstants::SceneNames;
  Stage& stage = _run.Scenes();
  stage.Register<SplashScene>(SceneNames::SPLASH_SCENE);
  stage.Register<TransitionScene>(SceneNames::TRANSITION_SCENE);
  stage.Register<MainMenuScene>(SceneNames::MAIN_SCENE);
  stage.Register<GameScene>(SceneNames::GAME_SCENE);
  _root = &stage.Persistent().Add<AppRoot>();
  stage.Load(SceneNames::SPLASH_SCENE);
}

std::unique_ptr<GameWindow> App::OpenWindow(QSize size) {
  // The splash is loaded at the end of the first frame. With that frame run now, the window's view
  // of it is made with the window, and its first picture is the splash. The frame sees the window's
  // size.
  Viewport::Get().SetWindowToOpen(size);
  _run.Loop().Step();
  const QVariantMap properties{{"app", QVariant::fromValue<QObject*>(_root)}};
  GameWindow::Engine engine =
      _windowEngine ? std::move(*_windowEngine) : GameWindow::Engine(kWindowFile, {});
  _windowEngine.reset();
  auto window = std::make_unique<GameWindow>(std::move(engine), properties, size);
  window->setTitle("Hearts");
  window->setMinimumSize({640, 360});
  window->show();
  return window;
}

}  // namespace hearts
