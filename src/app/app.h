// The whole game for one run: its services, the components that outlive scenes, and the four
// scenes. It plays with or without a window.
#pragma once

#include <memory>
#include <optional>

#include "platform/core/run.h"
#include "platform/view/game_window.h"

namespace hearts {

class AppRoot;

class App {
 public:
  App(RunOptions options, const Clock& clock);

  // The window must be destroyed before the app.
  std::unique_ptr<GameWindow> OpenWindow(QSize size);

 private:
  // First, so that the window's file and the splash compile while the run sets itself up.
  std::optional<GameWindow::Engine> _windowEngine;
  Run _run;
  AppRoot* _root = nullptr;
};

}  // namespace hearts
