// One run of the app. Static facades keep their state here, so destroying the run and making
// another on the same data folder is a restart. At most one exists at a time.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/configuration.h"
#include "platform/core/frame_loop.h"

namespace hearts {

class DataFolder;
class Stage;

struct RunOptions {
  QString dataDir;
  Configuration configuration;
  std::uint64_t seed = 0;
};

class Run {
 public:
  // Throws `DataFolderInUse` while another copy of the game runs on the folder.
  Run(RunOptions options, const Clock& clock);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  static Run& Current();
  static bool Exists();

  const Configuration& Config() const { return _options.configuration; }
  std::uint64_t Seed() const { return _options.seed; }
  const Clock& Calendar() const { return _clock; }
  FrameLoop& Loop() { return _loop; }
  DataFolder& Folder() { return *_folder; }
  Stage& Scenes() { return *_stage; }

  template <class T>
  T& State() {
    if (const auto found = _stateByType.find(typeid(T)); found != _stateByType.end()) {
      return *static_cast<T*>(found->second);
    }
    auto state = std::make_shared<T>();
    _stateByType.emplace(typeid(T), state.get());
    _states.emplace_back(typeid(T), state);
    return *state;
  }

 private:
  RunOptions _options;
  const Clock& _clock;
  FrameLoop _loop;
  std::unique_ptr<DataFolder> _folder;
  std::unordered_map<std::type_index, void*> _stateByType;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _states;
  std::unique_ptr<Stage> _stage;
};

// This run's one `T`: made on first use, and destroyed after every component, newest first. The
// constructor of `T` must not ask for `T` again.
template <class T>
T& PerRun() {
  return Run::Current().State<T>();
}

}  // namespace hearts
