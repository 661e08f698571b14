/*
 * Sets up one run on a temporary folder, with a fixed seed and the virtual clock, then shows a
 * game window for it.
 */
#include "support/test_screen.h"

#include "platform/view/game_window.h"

namespace hearts {

TestScreen::TestScreen()
    : Screen(QDateTime({2025, 3, 3}, {12, 0})),
      _run({.dataDir = _folder.path(), .seed = 1}, clock) {
  auto window = std::make_unique<GameWindow>(QUrl("qrc:/Hearts/Platform/GameCanvas.qml"),
                                             QVariantMap(), DefaultSize());
  window->show();
  SetWindow(std::move(window));
}

}  // namespace hearts
