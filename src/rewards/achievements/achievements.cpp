/*
 * Forwards static calls to one manager per run, which the first operation that needs it creates
 * and starts. Callers subscribe to two events held beside the manager rather than to the manager's
 * own. Relays copy each raise from the inner events to the outer ones, so a listener can attach
 * before any manager exists.
 */
#include "rewards/achievements/achievements.h"

#include <algorithm>

#include "platform/core/run.h"

namespace hearts {
namespace {

struct AchievementsState {
  Event<AchievementEntries> listUpdated;
  Event<QString, AchievementEntries> completed;
  std::optional<AchievementsManager> manager;
  Owner relays;
};

// The manager is in place and both relays listen before `Init` starts the load, so no event of the
// load is missed. A listener that calls back in meanwhile gets this same manager, since
// `state.manager` is already set.
AchievementsManager& Manager() {
  auto& state = PerRun<AchievementsState>();
  if (state.manager) return *state.manager;

  AchievementsManager& manager = state.manager.emplace();
  manager.OnAchievementListUpdated.Listen(
      state.relays, [&state](const auto& entries) { state.listUpdated.Raise(entries); });
  manager.OnAchievementCompleted.Listen(state.relays,
                                        [&state](const auto& identifier, const auto& unlocked) {
                                          state.completed.Raise(identifier, unlocked);
                                        });
  manager.Init(true);
  return manager;
}

}  // namespace

void Achievements::Init() { Manager(); }

// Works on the state directly, not through `Manager()`, so that a teardown never starts a load.
void Achievements::RemoveAllListeners() {
  auto& state = PerRun<AchievementsState>();
  state.listUpdated.Clear();
  state.relays.StopAll();
  if (state.manager) state.manager->RemoveAllListeners();
}

void Achievements::AddNewAchievement(AchievementData entry) {
  Manager().AddNewAchievementData(std::move(entry));
}

void Achievements::AddNewAchievement(std::vector<AchievementData> serverList) {
  Manager().AddNewAchievementData(std::move(serverList));
}

void Achievements::RemoveAchievement(const QString& achievementIdentifier) {
  Manager().RemoveAchievementData(achievementIdentifier);
}

const AchievementEntries& Achievements::GetAllAchievementsData() {
  return Manager().GetAllAchievementsData();
}

AchievementEntries Achievements::GetAchievementsDataOfACategory(const QString& unlockIdentifier,
                                                                int unlockValue) {
  return Manager().GetAchievementsDataOfACategory(unlockIdentifier, unlockValue);
}

// Starts the load if nothing has yet. Until that load ends, the answer covers just the entries
// read so far, and an empty list gives false.
bool Achievements::HasClaimable() {
  return std::ranges::any_of(GetAllAchievementsData(), &AchievementData::IsClaimable);
}

void Achievements::CheckIfAchievementMet(const QString& unlockIdentifier, std::int64_t value,
                                         const QString& gameMode) {
  Manager().CheckIfAchievementMet(unlockIdentifier, value, gameMode);
}

void Achievements::Claim(const AchievementEntry& entry,
                         const AchievementsManager::ClaimSucceeded& onSuccess,
                         const AchievementsManager::ClaimFailed& onFailed) {
  Manager().ClaimAchievement(entry, onSuccess, onFailed);
}

// Does not start the store, so one who listens here first also hears the announcement of the first
// load.
Event<AchievementEntries>& Achievements::OnAchievementListUpdated() {
  return PerRun<AchievementsState>().listUpdated;
}

Event<QString, AchievementEntries>& Achievements::OnAchievementCompleted() {
  return PerRun<AchievementsState>().completed;
}

}  // namespace hearts
