// Holds the one advertisement of a format that is kept ready, and knows when to try again after a
// failed load.
#pragma once

#include <memory>

#include "platform/services/advertising_service.h"

namespace hearts {

class AdSlot {
 public:
  // What the log says of the format; an empty line is left out. `requesting` is followed by the
  // unit and `failed` by the error.
  struct LogLines {
    QString name;
    QString requesting;
    QString emptyId;
    QString busy;
    QString loaded;
    QString failed;
  };

  AdSlot(LogLines lines, AdFormat format) : _lines(std::move(lines)), _format(format) {}

  // Null when there is none.
  FullScreenAd* Ad() const { return _ad.get(); }
  bool CanShow() const { return _ad && _ad->CanShow(); }
  bool IsLoading() const { return _loading; }

  // Replaces the advertisement, unless a load is already under way.
  void Load(const QString& unitId);

  void RetryAfter(int seconds, Action retry);
  // Each failure in a row doubles the wait: 20, 40, 80, 160, 320, 330, 330, ... seconds.
  void RetryAfterBackOff(Action retry);
  // Also calls off a retry that is waiting.
  void ResetBackOff();

  Event<> OnLoaded;
  Event<QString> OnLoadFailed;

 private:
  static constexpr int kFirstWaitSeconds = 20;
  static constexpr int kLongestWaitSeconds = 330;

  void LoadFinished(std::shared_ptr<FullScreenAd> ad, const QString& error);

  LogLines _lines;
  AdFormat _format;
  std::shared_ptr<FullScreenAd> _ad;
  bool _loading = false;
  int _waitSeconds = kFirstWaitSeconds;
  Owner _load;
  Owner _retry;
};

}  // namespace hearts
