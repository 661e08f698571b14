// What a tap on a button sounds and feels like. The kit's base button carries one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/effects/qml_option.h"

namespace hearts {

class ClickSoundScript : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  HEARTS_OPTION(bool, giveHapticVibration, GiveHapticVibration, true)
  HEARTS_OPTION(bool, enablePuchuk, EnablePuchuk, true)
  HEARTS_OPTION(bool, dontPlayClickSound, DontPlayClickSound, false)

  Q_INVOKABLE void PlayClickSound() const;
};

}  // namespace hearts
