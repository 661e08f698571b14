/*
 * Finds and loads content items through a manifest that is kept once obtained, downloading the
 * files that the cache lacks. `Find` and `Load` both wait for `ConsultManifest` and check its
 * outcome first, since `MissingFiles` and `Open` need a manifest. `Load` then opens each key from
 * the cache, or from the packaged assets when the manifest does not list it. Failures travel back
 * as error text in the result.
 */
#include "platform/services/built_in_content.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/services/content_cache.h"
#include "platform/services/http.h"

namespace hearts {
namespace {

// Short, because the cache only answers once the server has failed to.
constexpr double kManifestTimeoutSeconds = 5;
constexpr double kFileTimeoutSeconds = 60;

// Lets a coroutine await one HTTP request. The callback holds `this`, so the object must live
// until the reply; as a temporary in a `co_await` expression it lasts until the coroutine has
// resumed and taken the response.
class [[nodiscard]] Answer final : public Wait {
 public:
  explicit Answer(const HttpRequest& request) : _request(request) {}

  HttpResponse await_resume() { return std::move(_response); }

 private:
  void Arrange(Owner& owner, Action resume) override {
    Http::Send(owner, _request, [this, resume](const HttpResponse& response) {
      _response = response;
      resume();
    });
  }

  HttpRequest _request;
  HttpResponse _response;
};

const QString& Address() { return Run::Current().Config().contentUrl; }

QString UrlOf(const QString& name) {
  return Address() + (Address().endsWith('/') ? "" : "/") + name;
}

std::optional<QString> PackagedText(const QString& key) {
  return IsPlainContentName(key) ? Assets::Text("content/" + key + ".json") : std::nullopt;
}

qint64 TotalBytes(const std::vector<ContentFile>& files) {
  qint64 bytes = 0;
  for (const ContentFile& file : files) bytes += file.size;
  return bytes;
}

// Gives the error's text, or nothing on success.
TaskOf<std::optional<QString>> Download(std::vector<ContentFile> files,
                                        ContentService::Progress progress) {
  const auto total = static_cast<float>(TotalBytes(files));
  qint64 done = 0;
  for (const ContentFile& file : files) {
    HttpRequest request{
        .url = UrlOf(file.name), .timeoutSeconds = kFileTimeoutSeconds, .maxBytes = file.size};
    if (progress) {
      // The lambda copies `done` as it stands before this file. With files of 300 and 100 bytes,
      // 50 bytes into the second give (300 + 50) / 400 = 0.875.
      request.progress = [=](qint64 bytes) { progress(static_cast<float>(done + bytes) / total); };
    }
    const HttpResponse response = co_await Answer(request);
    const auto error =
        response.Succeeded() ? ContentCache::Store(file, response.body) : response.error;
    // The first failure ends the download, but files stored before it are not undone.
    if (error) co_return file.name + ": " + *error;
    done += file.size;
  }
  co_return std::nullopt;
}

}  // namespace

// The argument is taken by value, because a reference could dangle while the coroutine is
// suspended.
TaskOf<ContentLookup> BuiltInContent::Find(QString keyOrLabel) {
  co_await ConsultManifest();
  ContentLookup found;
  if (!_manifest) {
    found.error = _manifestError;
    co_return found;
  }
  for (const ContentEntry& entry : _manifest->items) {
    if (entry.key == keyOrLabel || std::ranges::count(entry.labels, keyOrLabel) > 0) {
      found.keys << entry.key;
    }
  }
  // Packaged content counts only when no manifest entry matches, and it adds nothing to
  // `downloadBytes`.
  if (found.keys.isEmpty() && PackagedText(keyOrLabel)) found.keys << keyOrLabel;
  found.downloadBytes = TotalBytes(MissingFiles(found.keys));
  co_return found;
}

TaskOf<ContentLoad> BuiltInContent::Load(QStringList keys, Progress progress) {
  co_await ConsultManifest();
  ContentLoad load;
  if (!_manifest) {
    load.error = _manifestError;
    co_return load;
  }
  if (const auto error = co_await Download(MissingFiles(keys), progress)) {
    load.error = *error;
    co_return load;
  }
  for (const QString& key : keys) {
    auto item = Open(key);
    // A new result is returned, so items opened before the bad one are not handed out.
    if (!item) co_return ContentLoad{.error = key + " is not a JSON document"};
    load.items.push_back(std::move(*item));
  }
  co_return load;
}

Task BuiltInContent::ConsultManifest() {
  // Without a server address the manifest is an empty one, which leaves lookups to the packaged
  // assets.
  if (Address().isEmpty()) _manifest.emplace();
  if (_manifest) {
    co_await NextFrame();
    co_return;
  }
  // Calls made during a fetch share it: each waits for the same event and then reads `_manifest`.
  if (!_fetching.HasWork()) _fetching.StartTask(FetchManifest());
  co_await NextRaise(_onManifestSettled);
}

Task BuiltInContent::FetchManifest() {
  const HttpRequest request{.url = UrlOf("manifest.json"),
                            .timeoutSeconds = kManifestTimeoutSeconds,
                            .maxBytes = ContentManifest::kMaxBytes};
  const HttpResponse response = co_await Answer(request);
  if (response.Succeeded()) {
    _manifest = ContentManifest::Parse(response.body);
    _manifestError = "manifest.json: not a valid manifest";
    if (_manifest) ContentCache::Tidy(*_manifest);
  } else {
    // Only a failed request falls back to the cached index. A reply that does not parse leaves
    // `_manifest` empty, so a later call fetches again.
    _manifest = ContentCache::Index();
    _manifestError = "manifest.json: " + response.error;
  }
  // A listener that tries again must find no fetch under way.
  _fetching.StopAll();
  _onManifestSettled.Raise();
}

std::vector<ContentFile> BuiltInContent::MissingFiles(const QStringList& keys) const {
  std::vector<ContentFile> missing;
  for (const ContentEntry& entry : _manifest->items) {
    if (!keys.contains(entry.key)) continue;
    for (const ContentFile& file : entry.files) {
      // Items that share a file need it once: a 200-byte file used by two items adds 200 to the
      // total, not 400.
      if (std::ranges::count(missing, file) == 0 && !ContentCache::Holds(file)) {
        missing.push_back(file);
      }
    }
  }
  return missing;
}

std::optional<ContentItem> BuiltInContent::Open(const QString& key) const {
  if (const ContentEntry* entry = _manifest->Find(key)) {
    // An item listed in the manifest does not fall back to a packaged document if opening it
    // fails.
    auto item = ContentCache::Open(*entry);
    if (item) ContentCache::AddToIndex(*entry);
    return item;
  }
  auto document = Json::ParseValue(PackagedText(key).value_or(QString()));
  if (!document) return std::nullopt;
  return ContentItem{.key = key, .document = std::move(*document)};
}

}  // namespace hearts
