// A run with no scene and no window, on virtual time and a data folder of its own. Fixtures derive
// from `RunTest`.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <optional>

#include "platform/core/run.h"
#include "platform/scene/stage.h"
#include "support/printers.h"
#include "support/virtual_time.h"

namespace hearts {

class TestRun : public VirtualTime {
 public:
  TestRun() { Restart(); }

  // Ends the run and starts another on the same data folder, with `options` as they are now.
  void Restart();
  // The same on an empty data folder.
  void Reinstall();

  // Nothing after the next `count` stored writes reaches the disk, as if the process had been
  // killed there. `Killed` says when that has happened; `Restart` then finds what the disk holds.
  void KillAfterWrites(int count);
  bool Killed() const;

  // Adds a component that lives until the run ends.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Run::Current().Scenes().Persistent().Add<T>(std::forward<Args>(args)...);
  }

  // Makes a `T` the loaded scene, which takes a frame.
  template <class T>
  T& LoadScene(const QString& name = "test") {
    Stage& stage = Run::Current().Scenes();
    stage.Register<T>(name);
    stage.Load(name);
    Frame();
    return static_cast<T&>(*stage.CurrentScene());
  }

  RunOptions options{.seed = 1};

 private:
  std::optional<QTemporaryDir> _folder{std::in_place};
  std::optional<Run> _run;

 public:
  // For a test's own listeners and tasks, which end with the run.
  Owner owner;
};

class RunTest : public testing::Test, public TestRun {
 protected:
  // The framework has a private function of this name.
  using Run = hearts::Run;
};

}  // namespace hearts
