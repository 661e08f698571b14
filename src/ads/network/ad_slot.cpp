/*
 * Loads one full-screen advertisement at a time and hands the outcome to its owner through two
 * events. The slot does not retry by itself: the owner answers a failure with one of the retry
 * calls, and a success resets the wait.
 */
#include "ads/network/ad_slot.h"

#include "ads/consent/eu_validator.h"
#include "foundation/reports/print_log.h"
#include "platform/core/link.h"

namespace hearts {
namespace {

AdRequest CreateAdRequest(AdFormat format, const QString& unitId) {
  AdRequest request{.format = format, .unitId = unitId};
  const EUValidator* validator = EUValidator::GetInstance();
  // Without a validator the player is treated as being in the EU.
  if (!validator || validator->IsInEu()) request.extras.insert("npa", "1");
  return request;
}

}  // namespace

void AdSlot::Load(const QString& unitId) {
  AdvertisingService* service = Link<AdvertisingService>::Get();
  if (!service) return;
  if (unitId.isEmpty()) {
    if (!_lines.emptyId.isEmpty()) PrintLog::Warning(_lines.emptyId);
    return;
  }
  // Tests and sets the flag in one step. It comes after the checks for a service and a unit, since
  // returning there with the flag set would block later loads.
  if (std::exchange(_loading, true)) {
    if (!_lines.busy.isEmpty()) PrintLog::Warning(_lines.busy);
    return;
  }

  PrintLog::Log(_lines.requesting + unitId);
  // The old advertisement goes as soon as the load begins, so a failed load leaves the slot empty.
  _ad.reset();
  service->Load(_load, CreateAdRequest(_format, unitId),
                std::bind_front(&AdSlot::LoadFinished, this));
}

void AdSlot::LoadFinished(std::shared_ptr<FullScreenAd> ad, const QString& error) {
  // Cleared before the events, so that a listener can start the next load.
  _loading = false;
  _ad = std::move(ad);
  if (!_ad) {
    PrintLog::Warning(_lines.failed + error);
    OnLoadFailed.Raise(error);
    return;
  }
  ResetBackOff();
  PrintLog::Log(_lines.loaded);
  OnLoaded.Raise();
}

void AdSlot::RetryAfter(int seconds, Action retry) {
  PrintLog::Log(
      QString("-- requested waiting time for %1 to reload is : %2").arg(_lines.name).arg(seconds));
  // Only one retry waits at a time; a newer one replaces it.
  _retry.StopAll();
  _retry.CallAfter(seconds, std::move(retry), Timebase::real);
}

void AdSlot::RetryAfterBackOff(Action retry) {
  RetryAfter(_waitSeconds, std::move(retry));
  // The present wait is used before it grows. After a wait of 320 the doubled 640 is cut to 330.
  _waitSeconds = std::min(2 * _waitSeconds, kLongestWaitSeconds);
  PrintLog::Log(
      QString("-- Next wait time for reloading %1 is : %2").arg(_lines.name).arg(_waitSeconds));
}

void AdSlot::ResetBackOff() {
  _retry.StopAll();
  if (std::exchange(_waitSeconds, kFirstWaitSeconds) != kFirstWaitSeconds) {
    PrintLog::Log("-- Resting wait time for ad reload of " + _lines.name);
  }
}

}  // namespace hearts
