/*
 * Shows the store's achievements as pooled rows each time the panel is enabled. A filled store is
 * listed at once; an empty one leads to a loading screen, a request for the server's list, and a
 * wait that ends with the list or a timeout. Both ways meet in ShowList, which rebuilds the rows
 * and starts the task that reveals them. Disabling the panel cancels the timeout and returns the
 * rows to the pool.
 */
#include "rewards/achievements/achievement_panel_components.h"

#include <QSet>
#include <algorithm>

#include "foundation/reports/print_log.h"
#include "foundation/timers/task_time_out.h"
#include "rewards/achievements/achievement_data_handler.h"
#include "rewards/achievements/achievements.h"
#include "ui/lists/object_pooling.h"

namespace hearts {
namespace {

constexpr auto kLoadTimeOut = "timeout_for_achievement_data_loading";
constexpr double kLoadTimeOutSeconds = 7;
constexpr double kRowPopSeconds = 0.25;
constexpr double kRowStartScale = 0.85;

// Unlocked ones first, then by target; of the locked ones only the first of each kind.
AchievementEntries EntriesToList(AchievementEntries entries) {
  // False sorts before true, so an unlocked goal of 50 precedes a locked one of 10. The ascending
  // targets also make the first locked entry of a kind its nearest goal.
  std::ranges::stable_sort(
      entries, {}, [](const auto& entry) { return std::pair(entry->locked, entry->Target()); });

  AchievementEntries listed;
  QSet<QString> kindsWithNextGoal;
  for (const AchievementEntry& entry : entries) {
    if (!entry->IsComplete() || entry->claimed) continue;
    if (entry->locked) {
      if (kindsWithNextGoal.contains(entry->Counted())) continue;
      kindsWithNextGoal.insert(entry->Counted());
    }
    listed.push_back(entry);
  }
  return listed;
}

}  // namespace

void AchievementPanelComponents::OnDisabled() {
  TaskTimeOut::Cancel(kLoadTimeOut);
  MoveObjectsToPool();
}

void AchievementPanelComponents::DisplayAchievements() {
  const AchievementEntries& entries = Achievements::GetAllAchievementsData();
  if (entries.empty()) {
    WaitForAchievementList();
  } else {
    ShowList(entries);
  }
}

void AchievementPanelComponents::WaitForAchievementList() {
  LoadingPanelScript.ShowLoadingPanel(true, TextKey("Loading"));
  NoDataInfoObject.SetActive(false);

  _waitingForAchievementList.Stop();
  // Listening starts before the request, so that no update is missed. The timeout does not stop
  // it, so a late list still replaces the empty panel.
  _waitingForAchievementList = Achievements::OnAchievementListUpdated().Listen(
      WhileEnabled(), [this](const AchievementEntries& entries) {
        PrintLog::Log("Achievements Obtained: " + QString::number(entries.size()));
        TaskTimeOut::Cancel(kLoadTimeOut);
        ShowList(entries);
      });
  if (auto* feed = AchievementDataHandler::GetInstance()) feed->RemoteConfigFetched();

  TaskTimeOut::NewTimeOut(*this, kLoadTimeOut, kLoadTimeOutSeconds, {}, [this] {
    PrintLog::Log("Achievement listing wait timeout");
    ShowList({});
  });
}

void AchievementPanelComponents::ShowList(const AchievementEntries& entries) {
  LoadingPanelScript.ShowLoadingPanel(false);
  // The old rows must be back in the pool before the loop, which draws on it.
  MoveObjectsToPool();
  for (const AchievementEntry& entry : EntriesToList(entries)) {
    auto& row = ObjectPooling::GetItemFromObjectPool(_unusedAchItemObjects, {}, *this);
    row.UpdateAchievementDetails(entry);
    row.SetActive(false);
    ItemList.Append(row);
  }
  // Rows left over are destroyed: with 8 pooled and 5 needed, 3 go.
  for (; !_unusedAchItemObjects.empty(); _unusedAchItemObjects.pop()) {
    _unusedAchItemObjects.front()->Destroy();
  }
  NoDataInfoObject.SetActive(ItemList.IsEmpty());
  _appearance = StartTask(ShowRowsInTurn());
}

void AchievementPanelComponents::MoveObjectsToPool() {
  // The reveal task walks ItemList by index between pauses, so it has to stop before the list is
  // cleared.
  _appearance.Stop();
  for (auto* row : ItemList.Items()) ObjectPooling::ReturnItemItQueue(_unusedAchItemObjects, row);
  ItemList.Clear();
}

Task AchievementPanelComponents::ShowRowsInTurn() {
  co_await RealSeconds(Interval + Delay);
  for (int index = 0; index < ItemList.Count(); ++index) {
    AchievementDetailsItem& row = ItemList[index];
    row.SetScale(kRowStartScale);
    row.SetActive(true);
    row.ScaleTo(1, kRowPopSeconds).Eased(Ease::OutBack).Unscaled().Start(row.WhileEnabled());
    // The pause is shorter than the pop, 0.03 against 0.25 seconds, so about eight rows are
    // growing at once.
    co_await RealSeconds(Interval);
  }
}

}  // namespace hearts
