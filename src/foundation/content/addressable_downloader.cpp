/*
 * Loads the city and emoji lists through `AddressableOrvek`, holds each one and raises it on the
 * event of its list type. A request is answered from the held list if there is one; otherwise
 * `Request` starts a load, at most one at a time for each list. Pictures go another way: a loaded
 * sprite is put straight into the image catalogue and is not held here.
 */
#include "foundation/content/addressable_downloader.h"

#include "foundation/content/addressable_orvek.h"
#include "foundation/images/images.h"
#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/print_log.h"

namespace hearts {
namespace {

template <class List>
struct Announcement {
  Event<std::optional<List>> event;
};

// The list type alone selects the event, so two downloads of the same type would share one.
template <class List>
Event<std::optional<List>>& OnDownloaded() {
  return PerRun<Announcement<List>>().event;
}

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace

Event<std::optional<CityList>>& AddressableDownloader::OnCitiesEntryPrefabDownloaded() {
  return OnDownloaded<CityList>();
}

Event<std::optional<EmojiList>>& AddressableDownloader::OnEmojiPrefabDownloaded() {
  return OnDownloaded<EmojiList>();
}

// Asked for early, so that the list is there when the menu opens.
void AddressableDownloader::OnStarted() {
  // The early request waits until the privacy policy is accepted.
  PrivacyPolicy::WhenAccepted(*this, [this] { DownloadCities(); });
}

template <class Asset, class List>
void AddressableDownloader::Request(const QString& key, Download<List>& download, List Asset::*list,
                                    const Action& completed) {
  // A load is under way, so this caller is not kept waiting: its callback runs now, and the list
  // comes later through the event.
  if (std::exchange(download.running, true)) {
    CallIfSet(completed);
    return;
  }
  const auto finish = [&download, completed] {
    // The callback runs while `running` is still set, so a request made from inside it does not
    // start a second load. The list is not held yet at that point; callers take it from the event.
    CallIfSet(completed);
    download.running = false;
  };
  const auto loaded = [&download, list, finish](const std::optional<Asset>& asset) {
    finish();
    if (!asset) {
      PrintLog::Log(download.subject + " object not found.");
      return;
    }
    // The member pointer picks the list out of the loaded asset, which lets one method serve both
    // kinds.
    download.held = (*asset).*list;
    OnDownloaded<List>().Raise(download.held);
  };
  const auto failed = [finish](const QString& text) {
    finish();
    PrintLog::Log("** failed: " + text);
    // Nothing is held after a failure, so the next request loads again.
    OnDownloaded<List>().Raise(std::nullopt);
  };
  AddressableOrvek::GetSingleItem<std::optional<Asset>>(*this, key, loaded, failed);
}

void AddressableDownloader::DownloadCities(const Action& completed) {
  // An empty list counts as not loaded and is requested again.
  if (_cities.held.empty()) {
    Request(addressableOfCities, _cities, &CitiesListScriptableObject::CitList, completed);
    return;
  }
  OnCitiesEntryPrefabDownloaded().Raise(_cities.held);
  CallIfSet(completed);
}

void AddressableDownloader::DownloadEmojiItems(const Action& complete) {
  if (_emoji.held.empty()) {
    Request(addressableOfEmoji, _emoji, &EmojiListScirptableObject::EmojiInUse, complete);
    return;
  }
  // Here the callback comes before the announcement, as it does after a fresh load; for held
  // cities it comes after.
  CallIfSet(complete);
  OnEmojiPrefabDownloaded().Raise(_emoji.held);
}

void AddressableDownloader::DownloadHighQualitySpriteWithProgress(
    const QString& id, ContentProgress progressData,
    const std::function<void(bool)>& downloadSuccess) {
  // The id and the callback are copied, since the load can end after this method has returned.
  const auto loaded = [id, downloadSuccess](const Sprite& picture) {
    PrintLog::Warning("Success image download  for id : " + id);
    // Replaced before success is reported, so the callback already finds the new picture in the
    // catalogue.
    Images::ReplaceImage(id, picture);
    CallIfSet(downloadSuccess, true);
  };
  const auto failed = [downloadSuccess](const QString& text) {
    PrintLog::Warning("Failed : " + text);
    CallIfSet(downloadSuccess, false);
  };
  AddressableOrvek::GetSingleItemWithProgress<Sprite>(*this, id, loaded, failed,
                                                      std::move(progressData));
}

void AddressableDownloader::ReleaseCityFromMemory() const {
  // Frees only the loaded content; a later `DownloadCities` still answers from the held list.
  AddressableOrvek::RemoveFromMemory(addressableOfCities);
}

void AddressableDownloader::ReleaseEmojiFromMemory() const {
  AddressableOrvek::RemoveFromMemory(addressableOfEmoji);
}

}  // namespace hearts
