/*
 * Keeps defaults, fetched texts and active texts apart. Fetch fills only the second set, and its
 * values stay invisible to ValueOf until Activate copies them.
 */
#include "platform/services/http_remote_config.h"

#include "platform/services/http.h"
#include "platform/storage/json.h"

namespace hearts {

std::optional<HttpRemoteConfig::Texts> HttpRemoteConfig::ParseDocument(const QString& document) {
  const auto json = Json::ParseValue(document);
  if (!json || !json->is_object()) return std::nullopt;
  Texts texts;
  for (const auto& member : json->items()) {
    const JsonValue& value = member.value();
    // A null counts as absent, so {"a": 2, "b": "x", "c": null} gives "2" and "x" and leaves c to
    // its default.
    if (value.is_null()) continue;
    texts.insert(
        QString::fromStdString(member.key()),
        value.is_string() ? QString::fromStdString(value.get<std::string>()) : Json::Dump(value));
  }
  return texts;
}

void HttpRemoteConfig::Fetch(Owner& owner, std::function<void(FetchResult)> done) {
  if (_url.isEmpty()) {
    owner.CallNextFrame([done] { done(FetchResult::succeeded); });
    return;
  }
  Http::Send(owner, {.url = _url}, [this, done](const HttpResponse& response) {
    const auto texts = response.Succeeded() ? ParseDocument(response.body) : std::nullopt;
    // A failed fetch leaves the result of an earlier one in place for Activate.
    if (texts) _fetched = *texts;
    done(texts ? FetchResult::succeeded : FetchResult::failed);
  });
}

void HttpRemoteConfig::Activate(Owner& owner, Action done) {
  // Replaces the whole set, so a key that the server has dropped falls back to its default.
  _active = _fetched;
  owner.CallNextFrame(std::move(done));
}

QStringList HttpRemoteConfig::Keys() const {
  Texts all = _defaults;
  all.insert(_active);
  return all.keys();
}

}  // namespace hearts
