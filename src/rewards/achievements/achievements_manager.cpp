/*
 * Builds the achievement list in a background task, tracks progress against it and saves it. The
 * task merges the catalogue with the saved entries, then groups the list by what each entry
 * counts, opens it for saving and adds the server's entries. Until then `_canLoadDataOfServer` is
 * false, and both saves and server lists are held back. Progress reports look up a group, update
 * its entries, save and then announce what was unlocked. The groups share their entries with the
 * list, so they are rebuilt whenever entries are added or removed.
 */
#include "rewards/achievements/achievements_manager.h"

#include <algorithm>

#include "economy/rewards/rewards.h"
#include "foundation/files/file_crud.h"
#include "foundation/files/json_helper.h"
#include "foundation/reports/print_log.h"
#include "foundation/timers/task_cancellation.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// `RemoveAllListeners` cancels the running load through this name, without a handle to the task.
constexpr auto kLoadToken = "wait_for_achievement_update_stored";
constexpr auto kResetKey = "reset";
constexpr double kSecondsPerSavedEntry = 0.01;

struct Catalogue {
  std::vector<AchievementData> AchievementDataList;

  HEARTS_RECORD(AchievementDataList)
};

// A slot of the saved file may be null.
using SavedEntry = std::optional<AchievementData>;

AchievementData WithRewardItems(AchievementData entry) {
  if (entry.rewards) Rewards::CompleteItems(*entry.rewards);
  return entry;
}

// A missing file and an empty one both count as nothing saved. A damaged file is moved aside
// first, so that the next save does not write over it.
std::vector<SavedEntry> ReadSavedEntries() {
  const QString name = AchievementsManager::KEY_Achievement_Data_Store;
  const QString text = FileCRUD::LoadFromFile(name).value_or("");
  if (text.isEmpty()) return {};
  if (auto saved = JsonHelper::FromJsonWithObject<SavedEntry>(text)) return std::move(*saved);

  PrintLog::Warning("Failed to load the achievement data from file " + name + ": it is damaged");
  FileCRUD::MoveAside(name);
  return {};
}

// The null check comes first because the other two read the entry. No value means that the claim
// may go ahead.
std::optional<QString> ReasonToRefuseClaim(const AchievementEntry& entry) {
  if (!entry) return "Achievement not found";
  if (entry->claimed) return "Achievement already claimed";
  if (entry->locked) return "Achievement is not unlocked yet";
  return std::nullopt;
}

}  // namespace

// Later calls do nothing, so the first caller's `triggerInformingEvents` decides whether the end
// of the load is announced.
void AchievementsManager::Init(bool triggerInformingEvents) {
  if (std::exchange(_init, true)) return;
  _loading.StartTask(FetchAchievementDataAndRewardItems(triggerInformingEvents));
}

// Stops a load that is still running at its next pause; the entries merged by then stay in the
// list.
void AchievementsManager::RemoveAllListeners() {
  OnAchievementListUpdated.Clear();
  TaskCancellation::CancelTheToken(kLoadToken);
}

Task AchievementsManager::FetchAchievementDataAndRewardItems(bool triggerInformingEvents) {
  const auto token = TaskCancellation::New(kLoadToken);
  Catalogue catalogue = Assets::Load<Catalogue>("AchievementList").value_or(Catalogue());
  for (AchievementData& entry : catalogue.AchievementDataList) {
    _achievementList.AchievementDataList.push_back(
        std::make_shared<AchievementData>(WithRewardItems(std::move(entry))));
  }

  // Read after the catalogue, so that a saved entry, which carries the player's progress, can take
  // the place of the packaged one.
  std::vector<SavedEntry> saved = ReadSavedEntries();
  for (SavedEntry& entry : saved) {
    if (!entry) continue;
    _achievementList.ReplaceOrAddAsNew(WithRewardItems(std::move(*entry)));
    // Spreads the merge over time: 200 saved entries take at least 2 seconds. The list can be read
    // and changed during each pause.
    co_await RealSeconds(kSecondsPerSavedEntry);
    // Leaves before `LoadAchievementsInList`, so saving stays held back and a partly merged list
    // cannot replace the file.
    if (token.IsCancellationRequested()) co_return;
  }
  LoadAchievementsInList(triggerInformingEvents);
  TaskCancellation::CancelTheToken(kLoadToken);
}

void AchievementsManager::LoadAchievementsInList(bool triggerInformingEvents) {
  // The flag counts as set when it was never stored, so the first completed load resets the
  // entries that have an identifier. Later loads keep their progress.
  if (Preferences::GetFlag(kResetKey, true)) {
    for (const AchievementEntry& entry : _achievementList.AchievementDataList) {
      if (!entry->Identifier().isEmpty()) entry->Reset();
    }
    Preferences::SetFlag(kResetKey, false);
  }
  RebuildCategories();
  // Must come before the save below, which would otherwise only postpone itself again.
  _canLoadDataOfServer = true;
  if (_storeAfterLoad) StoreAchievementData();
  if (triggerInformingEvents) InformAchievementListIsUpdated();
  // Server entries go in last, through `AddOnce`, once the saved progress is in place.
  LoadServerDataToList();
}

void AchievementsManager::AddNewAchievementData(AchievementData entry) {
  Init(true);
  AddAchievementDataOnce(std::move(entry));
  RebuildCategories();
  InformAchievementListIsUpdated();
}

// Only the latest list is kept: a second one that arrives during the load replaces the first.
void AchievementsManager::AddNewAchievementData(std::vector<AchievementData> entries) {
  PrintLog::Log("Data obtained from server: ");
  _dataFromServer = std::move(entries);
  if (_canLoadDataOfServer) {
    LoadServerDataToList();
  } else {
    PrintLog::Warning("obtained from server but local is loading so halting..");
  }
}

void AchievementsManager::LoadServerDataToList() {
  if (!_dataFromServer) {
    PrintLog::Warning("Not obtained from server. so halting");
    return;
  }
  PrintLog::Warning(":Loading data from server");
  if (_dataFromServer->empty()) return;

  for (AchievementData& entry : *_dataFromServer) AddAchievementDataOnce(std::move(entry));
  // The entries were moved out, so the list is dropped to keep a later call from adding their
  // remains.
  _dataFromServer.reset();
  RebuildCategories();
  InformAchievementListIsUpdated();
  StoreAchievementData();
}

void AchievementsManager::AddAchievementDataOnce(AchievementData entry) {
  if (entry.Identifier().isEmpty()) {
    PrintLog::Warning("Achievement data's identifier trying to add is null or empty");
    return;
  }
  _achievementList.AddOnce(WithRewardItems(std::move(entry)));
}

void AchievementsManager::RemoveAchievementData(const QString& achievementIdentifier) {
  Init(true);
  const AchievementEntries& entries = _achievementList.AchievementDataList;
  const auto found =
      std::ranges::find(entries, achievementIdentifier, &AchievementData::Identifier);
  // An empty identifier is refused even though the list may hold entries without one.
  if (achievementIdentifier.isEmpty() || found == entries.end()) return;

  // Passes its own copy of the shared pointer, so the entry stays alive and the argument does not
  // refer to a slot of the list being changed.
  _achievementList.Remove(AchievementEntry(*found));
  RebuildCategories();
  InformAchievementListIsUpdated();
}

// Starts from nothing each time, so removed entries leave no trace. Entries without an identifier,
// a target or a counted name stay in the main list but join no group, so progress reports never
// reach them.
void AchievementsManager::RebuildCategories() {
  auto& groups = _achievementCategoryList;
  groups.clear();
  for (const AchievementEntry& entry : _achievementList.AchievementDataList) {
    if (entry->Identifier().isEmpty() || entry->Target() == 0) continue;
    const QString category = entry->Counted();
    if (category.isEmpty()) continue;

    auto group = std::ranges::find(groups, category, &AchievementsWithCategory::category);
    // `insert` may move the whole vector, so the iterator it returns is the one to use afterwards.
    // Groups stand in the order in which their names first appear.
    if (group == groups.end()) group = groups.insert(group, {{}, category});
    group->AchievementDataList.push_back(entry);
  }
}

// The reference follows later changes. A load that starts here ends without announcing the list.
const AchievementEntries& AchievementsManager::GetAllAchievementsData() {
  Init(false);
  return _achievementList.AchievementDataList;
}

// With targets 10, 50 and 100 in the group, 50 gives one entry and 70 gives all three. An unknown
// name gives an empty list. The result is a copy, so the caller may filter it freely.
AchievementEntries AchievementsManager::GetAchievementsDataOfACategory(
    const QString& unlockIdentifier, int unlockValue) {
  Init(false);
  const auto group = std::ranges::find(_achievementCategoryList, unlockIdentifier,
                                       &AchievementsWithCategory::category);
  if (group == _achievementCategoryList.end()) return {};

  AchievementEntries exact = group->AchievementDataList;
  std::erase_if(exact, [&](const auto& entry) { return entry->Target() != unlockValue; });
  return exact.empty() ? group->AchievementDataList : exact;
}

void AchievementsManager::CheckIfAchievementMet(const QString& unlockIdentifier, std::int64_t value,
                                                const QString& gameMode) {
  const QString report = unlockIdentifier + " with value " + QString::number(value);
  PrintLog::Log("checking if : " + report + " can be achieved.");
  // No grouped entry has the target 0, so this is the whole group.
  const AchievementEntries group = GetAchievementsDataOfACategory(unlockIdentifier, 0);
  if (group.empty()) {
    PrintLog::Log("No achievement condition met for " + report);
    return;
  }

  bool changed = false;
  AchievementEntries unlocked;
  for (const AchievementEntry& entry : group) {
    // Entries that are already unlocked are passed over, so each unlock is announced once and not
    // again at every later total.
    if (entry->claimed || !entry->locked) continue;
    const AchievementProgress progress = entry->CheckIfCanClaim(value, gameMode);
    // Progress short of the target counts as a change too, so it is saved even when nothing
    // unlocks.
    changed = changed || progress != AchievementProgress::unchanged;
    if (progress == AchievementProgress::unlocked) unlocked.push_back(entry);
  }
  // Saving comes before the event, so a listener that claims at once makes its own save after this
  // one.
  if (changed) StoreAchievementData();
  if (!unlocked.empty()) OnAchievementCompleted.Raise(unlockIdentifier, unlocked);
}

void AchievementsManager::ClaimAchievement(const AchievementEntry& entry,
                                           const ClaimSucceeded& onSuccess,
                                           const ClaimFailed& onFailed) {
  if (const auto refusal = ReasonToRefuseClaim(entry)) {
    if (onFailed) onFailed(*refusal);
    return;
  }
  // Marked and handed to the save before `onSuccess` runs, so a second claim made from inside the
  // callback is refused.
  entry->claimed = true;
  if (!entry->Identifier().isEmpty()) _achievementList.Replace(entry);
  StoreAchievementData();
  if (onSuccess) onSuccess(*entry);
}

// Saves requested during the load collapse into one, which `LoadAchievementsInList` makes at its
// end.
void AchievementsManager::StoreAchievementData() {
  // A list that is only half loaded would overwrite the progress that is still to be read.
  _storeAfterLoad = !_canLoadDataOfServer;
  if (_storeAfterLoad) return;

  PrintLog::Log("Trying to save achievement");
  std::vector<AchievementData> entries;
  // The list holds shared pointers, so the entries themselves are copied out for the JSON text.
  for (const AchievementEntry& entry : _achievementList.AchievementDataList) {
    entries.push_back(*entry);
  }
  FileCRUD::SaveToFile(JsonHelper::ToJson(entries), KEY_Achievement_Data_Store, [](bool saved) {
    if (saved) {
      PrintLog::Log("Saved");
    } else {
      PrintLog::Warning("Failed to store the achievement data to file : it cannot be written");
    }
  });
}

void AchievementsManager::InformAchievementListIsUpdated() const {
  PrintLog::Log("Achievement list is updated");
  OnAchievementListUpdated.Raise(_achievementList.AchievementDataList);
}

}  // namespace hearts
