/*
 * Starts and ends the app inside one process, carrying the calendar, options and advertising mode
 * from one launch to the next.
 */
#include "driver/driver.h"

#include "platform/scene/stage.h"
#include "platform/storage/data_folder.h"

namespace hearts {

Driver::Driver(RunOptions runOptions, const QDateTime& now, QSize size)
    : Screen(now), options(std::move(runOptions)), _size(size) {}

void Driver::Launch() {
  Kill();
  // A new clock that starts at the calendar time the last launch had reached.
  clock = ManualClock(clock.LocalNow());
  _app.emplace(options, clock);
  _ads = &ScriptedAds::Install();
  _ads->mode = _adsMode;
  SetWindow(_app->OpenWindow(_size));
  Frame();
}

void Driver::Kill() {
  // Writing stops first, since closing the app could otherwise store something.
  if (_app) Run::Current().Folder().StopWriting();
  Quit();
}

void Driver::Quit() {
  // The window is let go before the app that opened it is destroyed.
  SetWindow(nullptr);
  _app.reset();
}

void Driver::SetAdsMode(AdsMode mode) {
  _adsMode = mode;
  if (_app) _ads->mode = mode;
}

QString Driver::SceneName() const { return Run::Current().Scenes().SceneName(); }

}  // namespace hearts
