// The desktop's screen saver, held off through the freedesktop.org interface on the session bus.
// Without a session bus, or a screen saver that answers there, the system's setting applies.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "platform/services/screen_saver.h"

namespace hearts {

class DbusScreenSaver final : public ScreenSaver {
 public:
  ~DbusScreenSaver() override;

  void KeepAwake(bool awake) override;

 private:
  void Inhibit();
  void Release();

  bool _wanted = false;
  bool _asking = false;
  // What the screen saver handed out for the hold; it takes it back to end the hold.
  std::optional<quint32> _cookie;
  // Replies that arrive after this object is gone go nowhere.
  QObject _replies;
};

}  // namespace hearts
