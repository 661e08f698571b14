/*
 * Loads the switches from their asset once per run, keeps them in per-run state and passes them to
 * the linked `ModuleStarter`.
 */
#include "foundation/plugins/orvek_offline_plugins.h"

#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/storage/assets.h"

namespace hearts {
namespace {

struct PluginState {
  bool started = false;
  OrvekPluginOfflineConfig config;
};

}  // namespace

void OrvekOfflinePlugins::Init() {
  auto& state = PerRun<PluginState>();
  // The flag is set before any work, so a module that asks for the switches while it starts does
  // not start everything again.
  if (std::exchange(state.started, true)) return;

  const auto config = Assets::Load<OrvekPluginOfflineConfig>("OrvekPluginOfflineConfig");
  if (!config) {
    PrintLog::Error("Config file is not fetched for orvek plugin offline.");
    return;
  }
  // Stored before the modules start, so that such a module already reads the loaded switches.
  state.config = *config;
  if (auto* starter = Link<ModuleStarter>::Get()) {
    starter->StartModules(state.config);
  } else {
    PrintLog::Error("Orvek offline plugin failed to initialized.");
  }
}

OrvekPluginOfflineConfig& OrvekOfflinePlugins::GetPluginConfigData() {
  Init();
  return PerRun<PluginState>().config;
}

}  // namespace hearts
