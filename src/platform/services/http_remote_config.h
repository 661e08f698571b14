// Remote configuration from any static web server: one GET of a flat JSON object. Without an
// address a fetch succeeds with no keys.
#pragma once

#include <QMap>
#include <optional>

#include "platform/services/remote_config_service.h"

namespace hearts {

class HttpRemoteConfig final : public RemoteConfigService {
 public:
  using Texts = QMap<QString, QString>;

  explicit HttpRemoteConfig(QString url) : _url(std::move(url)) {}

  // A member that is not a string stands for its JSON text, so records need no escaping.
  static std::optional<Texts> ParseDocument(const QString& document);

  void Fetch(Owner& owner, std::function<void(FetchResult)> done) override;
  void Activate(Owner& owner, Action done) override;
  void SetDefault(const QString& key, const QString& text) override { _defaults.insert(key, text); }

  QStringList Keys() const override;
  QString ValueOf(const QString& key) const override {
    return _active.value(key, _defaults.value(key));
  }

 private:
  QString _url;
  Texts _defaults;
  Texts _fetched;
  Texts _active;
};

}  // namespace hearts
