// The analytics and crash-report service. It takes nothing until collection is switched on.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/owner.h"

namespace hearts {

struct AnalyticsParameter {
  QString name;
  std::variant<QString, std::int64_t> value;
};

class AnalyticsService {
 public:
  // What the service lacks, or nothing when it can work.
  using DependencyAnswer = std::function<void(const std::optional<QString>& missing)>;

  virtual ~AnalyticsService() = default;

  // Answers in a later frame.
  virtual void CheckDependencies(Owner& owner, DependencyAnswer answer) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const QString& id) = 0;

  virtual void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogBreadcrumb(const QString& message) = 0;
  virtual void RecordException(const QString& message) = 0;
};

}  // namespace hearts
