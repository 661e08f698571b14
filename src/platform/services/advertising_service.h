// The outside service that supplies full-screen advertisements. Every answer and event comes in a
// later frame, never inside the call that caused it.
#pragma once

#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/event.h"

namespace hearts {

enum class AdFormat { interstitial, rewarded, appOpen };

struct AdRequest {
  AdFormat format = AdFormat::interstitial;
  QString unitId;
  QMap<QString, QString> extras = {};
};

// One loaded advertisement, good for one showing. Letting go of it destroys it, but the service
// keeps one that is on screen until its last event.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Event<> OnOpened;
  Event<> OnClosed;
  Event<QString> OnShowFailed;
  // With the amount. It may come before or after the close.
  Event<double> OnRewardEarned;
  // With the currency code and the value in millionths.
  Event<QString, std::int64_t> OnPaid;
};

class AdvertisingService {
 public:
  // Whether each mediation adapter is ready, by its name.
  using InitializeCallback = std::function<void(const QMap<QString, bool>&)>;
  // Either an advertisement or the reason why there is none.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const QString& error)>;

  virtual ~AdvertisingService() = default;

  virtual void Initialize(Owner& owner, InitializeCallback initialized) = 0;
  virtual void Load(Owner& owner, const AdRequest& request, LoadCallback loaded) = 0;
};

}  // namespace hearts
