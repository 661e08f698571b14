/*
 * Counts down in real time and then runs the caller's callback. ShowAdBreakPanel fills in the
 * rewards and hands on to ShowTimer, where a tween redraws the number and the ring while a
 * separate timed call ends the break.
 */
#include "ads/bundles/ad_break_controller.h"

#include "foundation/reports/analytics_data.h"
#include "foundation/reports/reports_log.h"
#include "platform/services/device.h"

namespace hearts {

void AdBreakController::ShowAdBreakPanel(const std::vector<CurrencyData>& rewards,
                                         Action callback) {
  RewardContainer.Show(rewards);
  ReportsLog::AnalyticsLog(AnalyticsData::AD_BREAK_DISPLAYED);
  ShowTimer(std::move(callback));
}

void AdBreakController::ShowTimer(Action callback) {
  // A second call restarts the break, and the earlier one's callback is dropped with its timer.
  WhileEnabled().StopAll();
  ShowTimeLeft(Duration);
  SetActive(true);
  Device::Get().OnBackKeyCaptured.Listen(WhileEnabled(), [] {});

  Tween::Between(Duration, 0.0, Duration, [this](double seconds) { ShowTimeLeft(seconds); })
      .Eased(Ease::Linear)
      .Unscaled()
      .Start(WhileEnabled());
  // Not left to the tween, which anyone may stop.
  const auto end = [this, callback = std::move(callback)] {
    callback();
    SetActive(false);
  };
  WhileEnabled().CallAfter(Duration, end, Timebase::real);
}

void AdBreakController::ShowTimeLeft(double seconds) {
  constexpr double kShortBreakSeconds = 3;
  const double step = Duration < kShortBreakSeconds ? Duration / MinSteps : 1;
  // With 2.9 s the step is 1, so 2.9 left reads 1 + 2 = 3; a full 3 s would open on 4.
  TxtTimer.SetText(QString::number(CountDownto + Saturate<int>(seconds / step)));
  SetRingFill(seconds / Duration);
}

}  // namespace hearts
