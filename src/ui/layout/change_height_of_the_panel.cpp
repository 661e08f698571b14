/*
 * Moves the height to one of two limits, with the optional part hidden until the tall one is
 * reached.
 */
#include "ui/layout/change_height_of_the_panel.h"

namespace hearts {

void ChangeHeightOfThePanel::MinimizeTheButtonPanel(bool minimize) {
  _change.Stop();
  _change = StartTask(ChangeHeight(minimize));
}

Task ChangeHeightOfThePanel::ChangeHeight(bool minimize) {
  if (PanelToHideOnMinimize) PanelToHideOnMinimize->SetActive(false);
  co_await Seconds(delay);
  // Reads the height after the delay, so a change that replaces another goes on from where that
  // one stopped.
  Tween resize = Tween::Between(Height(), minimize ? MinimumPanelHeight : MaxPanelHeight, time,
                                [this](double now) { SetHeight(now); });
  co_await std::move(resize).Eased(Ease::Linear);
  if (PanelToHideOnMinimize && !minimize) PanelToHideOnMinimize->SetActive(true);
}

}  // namespace hearts
