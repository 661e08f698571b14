/*
 * Holds the pointer to the one run, and takes its parts down in order.
 */
#include "platform/core/run.h"

#include "platform/scene/stage.h"
#include "platform/storage/data_folder.h"

namespace hearts {
namespace {

Run* currentRun = nullptr;

}  // namespace

Run::Run(RunOptions options, const Clock& clock)
    : _options(std::move(options)),
      _clock(clock),
      _loop(clock),
      _folder(std::make_unique<DataFolder>(_options.dataDir)),
      _stage(std::make_unique<Stage>(_loop)) {
  if (currentRun) qFatal("A run was started while another exists.");
  // Set last, so `Current` does not find this run while its members are built.
  currentRun = this;
}

Run::~Run() {
  // Closed while the per-run states still exist.
  _stage->Close();
  while (!_states.empty()) {
    const auto newest = std::move(_states.back());
    _states.pop_back();
    // Erased before `newest` is destroyed at the end of the pass. A state first made by a
    // destructor joins the list and is destroyed here too.
    _stateByType.erase(newest.first);
  }
  currentRun = nullptr;
}

Run& Run::Current() {
  if (!currentRun) qFatal("The app is not running.");
  return *currentRun;
}

bool Run::Exists() { return currentRun != nullptr; }

}  // namespace hearts
