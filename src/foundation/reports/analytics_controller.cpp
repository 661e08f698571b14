/*
 * Forwards reports to the linked analytics service. `OnStarted` subscribes to the four
 * `ReportsLog` hooks; analytics events pass through a `LogEvent` overload to `Send`, while
 * breadcrumbs and handled failures go straight to the service. Both routes ask `CanSendLogs`
 * first, because `Service` dereferences the link unchecked.
 */
#include "foundation/reports/analytics_controller.h"

#include "foundation/reports/firebase_controller.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/core/link.h"

namespace hearts {
namespace {

// It is there whenever `CanSendLogs` says so.
AnalyticsService& Service() { return *Link<AnalyticsService>::Get(); }

// `details` only completes the printed line; the service receives just the name and the
// parameters.
void Send(const QString& name, const QString& details,
          const std::vector<AnalyticsParameter>& parameters) {
  if (!AnalyticsController::CanSendLogs()) return;
  PrintLog::Log("logging analytics event: " + name + details);
  Service().LogEvent(name, parameters);
}

}  // namespace

// A refusal prints a line, so asking has a side effect. The flag behind it is raised only after
// `FirebaseController` has found a linked service.
bool AnalyticsController::CanSendLogs() {
  if (FirebaseController::IsFirebaseInitialized()) return true;
  PrintLog::Log("The analytics service is not initialised.");
  return false;
}

void AnalyticsController::LogEvent(const QString& message) { Send(message, {}, {}); }

void AnalyticsController::LogEvent(const QString& key, const QString& param, const QString& value) {
  Send(key, "_" + param + "_" + value, {{param, value}});
}

void AnalyticsController::LogEvent(const QString& key, const QString& param, int value) {
  Send(key, "_" + param + "_" + QString::number(value), {{param, std::int64_t{value}}});
}

void AnalyticsController::LogEvent(const QString& key,
                                   const std::vector<AnalyticsParameter>& parameters) {
  Send(key, "_paramCount:" + QString::number(parameters.size()), parameters);
}

void AnalyticsController::LogCrash(const QString& message) {
  if (CanSendLogs()) Service().LogBreadcrumb(message);
}

void AnalyticsController::LogCrashException(const QString& message) {
  if (CanSendLogs()) Service().RecordException(message);
}

void AnalyticsController::LogCustomCrashEvent(const QString& message) {
  if (!CanSendLogs()) return;
  // A failure raised by `ReportsLog::CrashExceptionLog` already has a prefix, so "disk full" is
  // recorded as "Our-handled Our handled exception: disk full".
  const QString line = "Our-handled " + message;
  PrintLog::Warning(line);
  Service().RecordException(line);
}

void AnalyticsController::OnStarted() {
  // `LogEvent` is overloaded, so a lambda picks the version; the crash handlers have one version
  // and go by name.
  ReportsLog::OnAnalyticsLog().Listen(*this, [](const QString& message) { LogEvent(message); });
  ReportsLog::OnAnalyticsEventWithValue().Listen(
      *this, [](const QString& key, const QString& param, const QString& value) {
        LogEvent(key, param, value);
      });
  ReportsLog::OnCrashLog().Listen(*this, LogCrash);
  ReportsLog::OnCrashException().Listen(*this, LogCustomCrashEvent);
}

}  // namespace hearts
