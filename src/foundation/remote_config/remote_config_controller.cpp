/*
 * Keeps a list of keys with their texts and lays newer texts over older ones. Creation arranges
 * the fetch, the start brings in the cache, and a fetch that succeeds goes through `Activate` to
 * `ApplyConfigurations`, which writes both the list and the cache. The list decides which keys
 * count, as a received key without an entry is logged and then dropped. One event follows each
 * batch.
 */
#include "foundation/remote_config/remote_config_controller.h"

#include <algorithm>

#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/print_log.h"
#include "platform/core/link.h"
#include "platform/services/http_remote_config.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// A text that names the secret but is not a plain record is hidden whole.
QString WithoutSecret(const QString& key, const QString& text) {
  constexpr auto kSecretField = "api_key";
  constexpr auto kMask = "***";
  // `notification_data` goes on even if the field's name is not found in its text, so a garbled
  // record of that key is logged as "***".
  if (key != "notification_data" && !text.contains(kSecretField)) return text;
  auto record = Json::ParseValue(text);
  // Looks at the top level alone: {"api_key":"k","b":1} keeps its "b", while {"a":{"api_key":"k"}}
  // becomes "***" as a whole.
  if (!record || !record->contains(kSecretField)) return kMask;
  (*record)[kSecretField] = kMask;
  return Json::Dump(*record);
}

}  // namespace

std::vector<RemoteData> RemoteConfigController::PackagedEntries() {
  const QString document = Assets::Text("config/remote_defaults.json").value_or(QString());
  // A missing or unreadable document gives an empty list, and then no cached or fetched text finds
  // an entry to fill.
  const auto texts = HttpRemoteConfig::ParseDocument(document).value_or(HttpRemoteConfig::Texts());
  std::vector<RemoteData> entries;
  for (auto each = texts.begin(); each != texts.end(); ++each)
    entries.push_back({each.key(), each.value()});
  return entries;
}

std::optional<QString> RemoteConfigController::FetchValue(const QString& key) const {
  const auto found = std::ranges::find(RemoteDatas, key, &RemoteData::key);
  if (key.isEmpty() || found == RemoteDatas.end()) return std::nullopt;
  return found->value;
}

void RemoteConfigController::CheckAndAssignRemoteData() {
  for (RemoteData& entry : RemoteDatas) {
    const QString cached = Preferences::GetString(RemoteCacheKeyPrefix + entry.key);
    // An empty text counts as not cached. An entry that was fetched as empty therefore starts the
    // next run with its packaged default.
    if (!cached.isEmpty() && CanRead(entry.key, cached)) entry.value = cached;
  }
}

void RemoteConfigController::FetchRemoteConfig() {
  using Result = RemoteConfigService::FetchResult;
  auto* service = Link<RemoteConfigService>::Get();
  if (!service) return;
  service->Fetch(*this, [this, service](Result result) {
    if (result == Result::succeeded) {
      // The texts are read once `Activate` has reported back. Any other result leaves the entries
      // as the defaults and the cache made them.
      service->Activate(*this, [this, service] { ApplyConfigurations(*service); });
    } else if (result == Result::cancelled) {
      qCritical("Remote config fetch was canceled.");
    } else {
      qCritical("Remote config fetch encountered an error.");
    }
  });
}

void RemoteConfigController::SetDefaults(const QString& key, const QString& value) {
  if (auto* service = Link<RemoteConfigService>::Get()) service->SetDefault(key, value);
}

void RemoteConfigController::OnCreated() {
  PrivacyPolicy::WhenAccepted(*this, [this] { FetchRemoteConfig(); });
}

std::optional<bool> RemoteConfigController::ParseBoolean(const QString& text) {
  const QString word = text.trimmed().toLower();
  // Nothing, rather than false, for other words, so that the caller can go on to try the text as a
  // number.
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

void RemoteConfigController::ApplyConfigurations(const RemoteConfigService& service) {
  {
    // The block closes the transaction before the event is raised, so listeners run outside it and
    // find the whole batch applied.
    const Preferences::Transaction together;
    for (const QString& key : service.Keys()) ApplyConfiguration(key, service.ValueOf(key));
  }
  OnRemoteConfigUpdated.Raise();
  qInfo("FetchComplete");
}

void RemoteConfigController::ApplyConfiguration(const QString& key, const QString& received) {
  QString kind = "String";
  QString text = received;
  bool isInteger = false;
  // Entry and cache get a normal form: " TRUE " becomes "True" and "007" becomes "7", while "1.50"
  // and JSON fail both tests and stay as received.
  if (const auto flag = ParseBoolean(received)) {
    kind = "Boolean";
    text = *flag ? "True" : "False";
  } else if (const qlonglong number = received.toLongLong(&isInteger); isInteger) {
    kind = "Long";
    text = QString::number(number);
  }
  PrintLog::Log("Remote Config Key: " + key + ", " + kind + " Value: " + WithoutSecret(key, text));

  // Goes on after a match, so entries that share a key are all updated.
  for (RemoteData& entry : RemoteDatas) {
    if (entry.key != key) continue;
    if (!entry.lazyLoad) entry.value = text;
    Preferences::SetString(RemoteCacheKeyPrefix + key, text);
  }
}

}  // namespace hearts
