/*
 * Turns the device's focus changes into background and foreground events. Losing the focus raises
 * the background event and stores the time in the preferences; gaining it takes that time out
 * again and raises the foreground event only after a long enough absence. Because the time lies in
 * the preferences it can outlast a run, unless it is forgotten at the start.
 */
#include "ads/manager/app_focus_informer.h"

#include "foundation/reports/analytics_controller.h"
#include "foundation/text/date_and_time_helper.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyLastDisconnectTime = "Key_last_disconnect_time";

}  // namespace

Event<AppFocusInformer::AppFocusStatus>& AppFocusInformer::OnApplicationFocusChanged() {
  return PerRun<Event<AppFocusStatus>>();
}

void AppFocusInformer::SetLastConnectedTime() {
  Preferences::SetString(kKeyLastDisconnectTime, DateAndTimeHelper::ToText(Time::LocalNow()));
}

void AppFocusInformer::DeleteLastConnectedTime() { Preferences::DeleteKey(kKeyLastDisconnectTime); }

void AppFocusInformer::OnStarted() {
  if (RefreshEachSession) DeleteLastConnectedTime();
  Device::Get().OnFocusChanged.Listen(*this, [this](bool focused) {
    if (focused) {
      FocusGained();
    } else {
      OnApplicationFocusChanged().Raise(AppFocusStatus::BackGround);
      SetLastConnectedTime();
    }
  });
}

void AppFocusInformer::FocusGained() const {
  const QString stored = Preferences::GetString(kKeyLastDisconnectTime);
  // Deleted before it is judged, so one absence counts once. A second gain of focus without a loss
  // between finds nothing and stops.
  DeleteLastConnectedTime();
  if (stored.isEmpty()) return;

  const QDateTime left = DateAndTimeHelper::ConvertToDateTime(stored);
  // The smallest date marks a text that could not be parsed, so it is logged and not taken for a
  // very long absence.
  if (left == DateAndTimeHelper::MinValue()) {
    AnalyticsController::LogCustomCrashEvent("Couldn't parse the stored time.: " + stored);
  } else if (left.secsTo(Time::LocalNow()) >= MinTimeToBeAway) {
    // With a minimum of 5, an absence of 4 seconds raises nothing and one of 5 does.
    OnApplicationFocusChanged().Raise(AppFocusStatus::ForeGround);
  }
}

}  // namespace hearts
