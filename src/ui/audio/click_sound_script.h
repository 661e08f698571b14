// What a tap on a button sounds and feels like. The kit's base button carries one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/scene/component.h"

namespace hearts {

class ClickSoundScript : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  HEARTS_PROPERTY(bool, giveHapticVibration, GiveHapticVibration, true)
  HEARTS_PROPERTY(bool, enablePuchuk, EnablePuchuk, true)
  HEARTS_PROPERTY(bool, dontPlayClickSound, DontPlayClickSound, false)

  Q_INVOKABLE void PlayClickSound() const;
};

}  // namespace hearts
