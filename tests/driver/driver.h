// The real app with its real QML, off screen and on virtual time.
#pragma once

#include <optional>

#include "app/app.h"
#include "support/screen.h"
#include "support/scripted_ads.h"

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

  // How the advertising service behaves from now on, in later launches too.
  void SetAdsMode(AdsMode mode);
  // Only while the app runs.
  ScriptedAds& Ads() { return *_ads; }

  RunOptions options;

 private:
  QSize _size;
  std::optional<App> _app;
  AdsMode _adsMode = AdsMode::fill;
  ScriptedAds* _ads = nullptr;
};

}  // namespace hearts
