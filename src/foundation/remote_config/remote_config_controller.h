// The configuration entries as texts: the packaged default, then the text cached in an earlier run,
// then the one fetched once the privacy policy is accepted. The cache never expires.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

namespace hearts {

class RemoteConfigService;

struct RemoteData {
  QString key;
  QString value;
  // A fetched text is only cached, and takes effect at the next start.
  bool lazyLoad = false;
};

class RemoteConfigController : public Component, public Singleton<RemoteConfigController> {
  Q_OBJECT

 public:
  static inline const QString RemoteCacheKeyPrefix = "REMOTE_CACHE";

  explicit RemoteConfigController(std::vector<RemoteData> entries = PackagedEntries())
      : RemoteDatas(std::move(entries)) {}

  // From `assets/config/remote_defaults.json`, which has the form that a server would send.
  static std::vector<RemoteData> PackagedEntries();

  // Nothing when no entry has the key.
  std::optional<QString> FetchValue(const QString& key) const;
  void CheckAndAssignRemoteData();
  void FetchRemoteConfig();
  static void SetDefaults(const QString& key, const QString& value);

  std::vector<RemoteData> RemoteDatas;
  Event<> OnRemoteConfigUpdated;

 protected:
  void OnCreated() override;
  void OnStarted() override { CheckAndAssignRemoteData(); }

  // A cached text that cannot be read gives way to the default.
  virtual bool CanRead(const QString& /*key*/, const QString& /*text*/) const { return true; }
  // "True" or "False" in any letter case.
  static std::optional<bool> ParseBoolean(const QString& text);

 private:
  void ApplyConfigurations(const RemoteConfigService& service);
  void ApplyConfiguration(const QString& key, const QString& received);
};

}  // namespace hearts
