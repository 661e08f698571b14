// One scene in a window, on a run of its own: for testing views without the rest of the app.
#pragma once

#include <QTemporaryDir>
#include <optional>

#include "platform/core/run.h"
#include "platform/scene/stage.h"
#include "support/printers.h"
#include "support/screen.h"

namespace hearts {

class TestScreen : public Screen {
 public:
  TestScreen();
  ~TestScreen() override { SetWindow(nullptr); }

  // Loads a `T`, whose view may be a file of the source tree (see `SourcePath`).
  template <class T>
  T& LoadScene() {
    Stage& stage = Run::Current().Scenes();
    stage.Register<T>("test");
    stage.Load("test");
    Frame();
    return static_cast<T&>(*stage.CurrentScene());
  }

 private:
  QTemporaryDir _folder;
  Run _run;
};

}  // namespace hearts
