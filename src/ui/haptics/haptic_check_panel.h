// A panel for developers, to feel each vibration preset.
#pragma once

#include <QStringList>

#include "platform/scene/elements.h"

namespace hearts {

class HapticCheckPanel : public Component {
  Q_OBJECT
  Q_PROPERTY(QStringList presetNames READ PresetNames CONSTANT)

 public:
  HapticCheckPanel();

  HEARTS_PART(Button, ToggleButton)
  HEARTS_HIDDEN_PART(Element, Panel)
  HEARTS_PART(Button, PlayButton)
  HEARTS_PROPERTY(int, selected, Selected, 0)

  // In the order of `HapticPreset`.
  static QStringList PresetNames();
  Q_INVOKABLE void Select(int preset);

 private:
  void Play() const;
};

}  // namespace hearts
