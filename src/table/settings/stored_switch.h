// The table's two switches. Each keeps its state in the preferences, as 1 or 0.
#pragma once

#include "foundation/state/constant.h"
#include "platform/storage/preferences.h"
#include "ui/widgets/slide_toggle_button.h"

namespace hearts {

class StoredSwitch : public SlideToggleButton {
 public:
  bool IsStoredOn() const { return Preferences::GetInt(_key) == 1; }

 protected:
  explicit StoredSwitch(QString key) : _key(std::move(key)) {
    OnClick.Listen(*this, [this] {
      MoveTheSliderToOn(!ToggleOn());
      Preferences::SetInt(_key, ToggleOn() ? 1 : 0);
    });
  }

  void OnEnabled() override { MoveTheSliderToOn(IsStoredOn()); }

 private:
  QString _key;
};

// Only stored and shown; play does not read it.
class ToggleAutoPlay : public StoredSwitch {
 public:
  ToggleAutoPlay() : StoredSwitch(Constant::Key_AutoPlayVantle) {}
};

class ToggleTouchToThrow : public StoredSwitch {
 public:
  ToggleTouchToThrow() : StoredSwitch(Constant::Key_TouchToThrow) {}
};

}  // namespace hearts
