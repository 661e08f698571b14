/*
 * Prepares reports and raises them on four hooks kept per run, to which `AnalyticsController`
 * subscribes. Analytics texts are printed first, as they were given, and change case only for the
 * hook. Breadcrumbs pass unchanged and handled failures gain a prefix; neither is printed here.
 */
#include "foundation/reports/reports_log.h"

#include "foundation/reports/print_log.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

// Applies to single-text events; names sent with a parameter are not cut.
constexpr int kMaxEventNameLength = 40;

struct ReportHooks {
  Event<QString> onAnalyticsLog;
  Event<QString, QString, QString> onAnalyticsEventWithValue;
  Event<QString> onCrashLog;
  Event<QString> onCrashException;
};

}  // namespace

void ReportsLog::AnalyticsLog(const QString& message) {
  PrintLog::Log("Analytics Log: " + message);
  OnAnalyticsLog().Raise(Truncate(message, kMaxEventNameLength, /*capitalize=*/true));
}

void ReportsLog::AnalyticsLog(const QString& name, const QString& parameterName,
                              const QString& value) {
  PrintLog::Log("Analytics Log: " + name + ", param: " + parameterName + ", value: " + value);
  OnAnalyticsEventWithValue().Raise(name.toLower(), parameterName.toLower(), value.toLower());
}

void ReportsLog::AnalyticsLog(const QString& name, const QString& parameterName,
                              std::int64_t value) {
  // The hook carries text only, so a number travels as its digits.
  AnalyticsLog(name, parameterName, QString::number(value));
}

void ReportsLog::CrashLog(const QString& log) { OnCrashLog().Raise(log); }

void ReportsLog::CrashExceptionLog(const QString& exceptionMessage) {
  OnCrashException().Raise("Our handled exception: " + exceptionMessage);
}

QString ReportsLog::Truncate(QString inputStr, int maxLength, bool capitalize) {
  // Spaces go before the cut, so they use up none of the length: "level up 12" in capitals with a
  // limit of 8 becomes "LEVELUP1".
  inputStr.remove(' ');
  return (capitalize ? inputStr.toUpper() : inputStr).left(maxLength);
}

Event<QString>& ReportsLog::OnAnalyticsLog() { return PerRun<ReportHooks>().onAnalyticsLog; }

Event<QString, QString, QString>& ReportsLog::OnAnalyticsEventWithValue() {
  return PerRun<ReportHooks>().onAnalyticsEventWithValue;
}

Event<QString>& ReportsLog::OnCrashLog() { return PerRun<ReportHooks>().onCrashLog; }

Event<QString>& ReportsLog::OnCrashException() { return PerRun<ReportHooks>().onCrashException; }

}  // namespace hearts
