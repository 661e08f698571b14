// Starts the meta-game modules, in a fixed order. It is the first of the run's components, so that
// no other meets a module that has not started. The modules end with the run.
#pragma once

#include "foundation/plugins/orvek_offline_plugins.h"
#include "platform/scene/component.h"

namespace hearts {

class OrvekPluginsManager : public Component, public ModuleStarter {
  Q_OBJECT

 public:
  void StartModules(const OrvekPluginOfflineConfig& config) override;

 protected:
  void OnCreated() override;
  void OnStarted() override { OrvekOfflinePlugins::Init(); }
};

}  // namespace hearts
