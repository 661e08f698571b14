// Carries the reports of `ReportsLog` to the analytics service. Until that has started they are
// dropped, not queued.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/singleton.h"
#include "platform/services/analytics_service.h"

namespace hearts {

class AnalyticsController : public Component, public Singleton<AnalyticsController> {
  Q_OBJECT

 public:
  static bool CanSendLogs();

  static void LogEvent(const QString& message);
  static void LogEvent(const QString& key, const QString& param, const QString& value);
  static void LogEvent(const QString& key, const QString& param, int value);
  static void LogEvent(const QString& key, const std::vector<AnalyticsParameter>& parameters);

  static void LogCrash(const QString& message);
  static void LogCrashException(const QString& message);
  static void LogCustomCrashEvent(const QString& message);

 protected:
  void OnStarted() override;
};

}  // namespace hearts
