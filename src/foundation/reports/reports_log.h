// Where analytics events, crash breadcrumbs and handled failures are reported. It only normalises
// the text and raises a hook; a report that nobody hears is dropped.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/core/event.h"

namespace hearts {

struct ReportsLog {
  // Sent without spaces, in capitals and cut to 40 characters.
  static void AnalyticsLog(const QString& message);
  // All three are sent in lower case.
  static void AnalyticsLog(const QString& name, const QString& parameterName, const QString& value);
  static void AnalyticsLog(const QString& name, const QString& parameterName, std::int64_t value);

  static void CrashLog(const QString& log);
  static void CrashExceptionLog(const QString& exceptionMessage);

  static QString Truncate(QString inputStr, int maxLength, bool capitalize);

  static Event<QString>& OnAnalyticsLog();
  static Event<QString, QString, QString>& OnAnalyticsEventWithValue();
  static Event<QString>& OnCrashLog();
  static Event<QString>& OnCrashException();
};

}  // namespace hearts
