// Analytics that stay on the device: one JSON line for each report, in `analytics.jsonl`. When the
// file is full, its older half is dropped.
#pragma once

#include "platform/services/analytics_service.h"
#include "platform/storage/json.h"

namespace hearts {

class AnalyticsFile final : public AnalyticsService {
 public:
  static constexpr auto kFileName = "analytics.jsonl";
  static constexpr qsizetype kMaxBytes = 512 << 10;

  void CheckDependencies(Owner& owner, DependencyAnswer answer) override;
  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
  void SetUserId(const QString& id) override { LogEvent("user_id", {{"id", id}}); }

  // An event with several parameters takes a line for each.
  void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) override;
  void LogBreadcrumb(const QString& message) override {
    LogEvent("crash_breadcrumb", {{"message", message}});
  }
  void RecordException(const QString& message) override {
    LogEvent("crash_exception", {{"message", message}});
  }

 private:
  void Append(const JsonValue& report) const;

  bool _enabled = false;
};

}  // namespace hearts
