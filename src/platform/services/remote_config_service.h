// The remote-configuration service: texts by key, which are fetched and then activated. Both steps
// answer in a later frame.
#pragma once

#include <QStringList>
#include <functional>

#include "platform/core/owner.h"

namespace hearts {

class RemoteConfigService {
 public:
  enum class FetchResult { succeeded, cancelled, failed };

  virtual ~RemoteConfigService() = default;

  virtual void Fetch(Owner& owner, std::function<void(FetchResult)> done) = 0;
  // Puts the last fetched values in force.
  virtual void Activate(Owner& owner, Action done) = 0;
  // Stands for the key while the activated values lack it.
  virtual void SetDefault(const QString& key, const QString& text) = 0;

  virtual QStringList Keys() const = 0;
  virtual QString ValueOf(const QString& key) const = 0;
};

}  // namespace hearts
