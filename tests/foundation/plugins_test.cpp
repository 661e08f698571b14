/*
 * Checks that the offline bootstrap hands its packaged switches to the linked ModuleStarter once a
 * run. A recording starter stands in for the real modules and keeps a copy of each configuration
 * it receives. It must be connected before Init, and again after each Restart.
 */
#include "foundation/plugins/orvek_offline_plugins.h"
#include "platform/core/link.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Bootstrap = RunTest;

// Records each start, and re-enters the bootstrap as the daily rewards do when they start.
struct RecordingStarter : ModuleStarter {
  void StartModules(const OrvekPluginOfflineConfig& config) override {
    started.push_back(config);
    // The address is kept, not a copy, so the test can show that a caller inside the start gets
    // the same object as one after it.
    seenOnReentry = &OrvekOfflinePlugins::GetPluginConfigData();
  }

  std::vector<OrvekPluginOfflineConfig> started;
  const OrvekPluginOfflineConfig* seenOnReentry = nullptr;
};

TEST_F(Bootstrap, StartsThePackagedModulesOnceARunAndHandsOutTheSameSwitches) {
  RecordingStarter starter;
  Link<ModuleStarter>::Connect(owner, starter);
  OrvekOfflinePlugins::Init();
  OrvekOfflinePlugins::Init();
  ASSERT_EQ(starter.started.size(), 1U);
  EXPECT_EQ(starter.seenOnReentry, &OrvekOfflinePlugins::GetPluginConfigData());
  EXPECT_EQ(starter.started.size(), 1U) << "asking for the switches started the modules again";

  const OrvekPluginOfflineConfig& config = starter.started.front();
  EXPECT_TRUE(config.Currency && config.Avatars && config.Achivement && config.Addressable);
  EXPECT_FALSE(config.Inventory);
  const DailyRewardConfig& daily = config.DailyReward;
  EXPECT_TRUE(daily.Enable && daily.CanClaimMissedRewards);
  EXPECT_FALSE(daily.Testing || daily.ResetOnStreakBreak);

  Restart();
  Link<ModuleStarter>::Connect(owner, starter);
  OrvekOfflinePlugins::Init();
  // The starter outlives the restart and keeps its records, so the count goes from 1 to 2.
  EXPECT_EQ(starter.started.size(), 2U) << "a new run starts its modules again";
}

}  // namespace
}  // namespace hearts
