// A panel whose height moves between two values, with a part that only the tall one has room for.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class ChangeHeightOfThePanel : public Element {
  Q_OBJECT

 public:
  explicit ChangeHeightOfThePanel(double minimumHeight = 192, double maxHeight = 252)
      : MinimumPanelHeight(minimumHeight), MaxPanelHeight(maxHeight) {
    SetHeight(maxHeight);
  }

  HEARTS_PROPERTY(double, height, Height)

  void MinimizeTheButtonPanel(bool minimize);

  double MinimumPanelHeight;
  double MaxPanelHeight;
  Component* PanelToHideOnMinimize = nullptr;
  // Seconds of game time.
  double time = 0.2;
  double delay = 0.1;

 private:
  Task ChangeHeight(bool minimize);

  Handle _change;
};

}  // namespace hearts
