/*
 * Numbers the open panels and keeps those numbers in ascending order, next to a counter that
 * equals the last of them while a panel is open. A panel takes its number from `GetMyIndex`, and
 * the close event brings it back to `RemoveThePanelInfo`. The back key asks for the exit panel
 * only while the list is empty.
 */
#include "ui/panels/scene_panels_manager.h"

#include "platform/services/device.h"

namespace hearts {
namespace {

int& Counter() {
  struct PanelCounter {
    int index = 0;
  };
  return PerRun<PanelCounter>().index;
}

}  // namespace

void ScenePanelsManager::OnCreated() {
  using Events = PanelsHandlerEvent;
  Events::InformPanelClose().Listen(*this, [this](int index) { RemoveThePanelInfo(index); });
  Events::ExitPanelOpenStatusEvent().Listen(*this,
                                            [this](bool open) { UpdateExitPanelStatus(open); });
  Events::OnForceCLoseAllPanels().Listen(*this, [this] { CloseAllPanels(); });
  Device::Get().OnBackKey.Listen(*this, [this] { BackButtonPressed(); });
}

int ScenePanelsManager::CurrentPanelIndex() { return Counter(); }

int ScenePanelsManager::GetMyIndex() { return _openPanelIndexList.emplace_back(++Counter()); }

void ScenePanelsManager::RemoveThePanelInfo(int index) {
  if (!IsPanelOpen()) return;
  std::erase(_openPanelIndexList, index);
  // With 1, 2 and 3 open, closing 2 keeps the counter at 3, while closing 3 sets it to 2, so the
  // next panel becomes 3 again.
  Counter() = IsPanelOpen() ? _openPanelIndexList.back() : 0;
}

void ScenePanelsManager::CloseAllPanels() {
  if (IsPanelOpen()) Counter() = 0;
  _openPanelIndexList.clear();
}

void ScenePanelsManager::BackButtonPressed() const {
  if (!IsPanelOpen()) OpenExitPanel();
}

void ScenePanelsManager::OpenExitPanel() { PanelsHandlerEvent::OnRequestExitPanelOpen().Raise(); }

void ScenePanelsManager::CloseCurrentPanel() {
  PanelsHandlerEvent::RequestPanelClose().Raise(CurrentPanelIndex());
}

}  // namespace hearts
