// The real app with its real QML, off screen and on virtual time.
#pragma once

#include <optional>

#include "app/app.h"
#include "support/screen.h"

namespace hearts {

class Driver : public Screen {
 public:
  Driver(RunOptions runOptions, const QDateTime& now, QSize size);
  ~Driver() override { Quit(); }

  // Starts the app on the data folder, with `options` as they are now; a running one is killed
  // first.
  void Launch();
  // Ends the app as a kill would: nothing that it does on the way out is stored.
  void Kill();
  void Quit();

  QString SceneName() const;

  RunOptions options;

 private:
  QSize _size;
  std::optional<App> _app;
};

}  // namespace hearts
