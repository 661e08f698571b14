// The content loader: typed loads by key or label over `ContentService`, each cancellable by a
// named token, with the ten newest items kept at hand. Reach it through `AddressableOrvek`.
//
// A load belongs to the owner that it is given. It calls exactly one of its callbacks, or neither
// when it is cancelled.
#pragma once

#include <deque>
#include <memory>

#include "foundation/content/content_reader.h"
#include "foundation/content/download_progress_data.h"
#include "foundation/timers/task_cancellation.h"

namespace hearts {

template <class T>
using ContentLoaded = std::function<void(const T&)>;
using ContentFailed = std::function<void(const QString&)>;
using ContentProgress = std::function<void(const std::shared_ptr<DownloadProgressData>&)>;

class AddressableHelper {
 public:
  static constexpr std::size_t kTotalCacheLimit = 10;

  // Replaces a running load of the same key.
  template <class T>
  void LoadAddressableItem(Owner& owner, const QString& key, ContentLoaded<T> onItemLoaded,
                           ContentFailed onFailed) {
    owner.StartTask(LoadItem(key, Receive(std::move(onItemLoaded), std::move(onFailed))));
  }

  // While the key is being loaded this way, a second request only gets the progress record.
  template <class T>
  void LoadAddressableItemWithProgress(Owner& owner, const QString& key,
                                       ContentLoaded<T> onItemLoaded, ContentFailed onFailed,
                                       ContentProgress downloadProgress) {
    owner.StartTask(LoadItemWithProgress(key, Receive(std::move(onItemLoaded), std::move(onFailed)),
                                         std::move(downloadProgress)));
  }

  template <class T>
  void LoadAddressableItems(Owner& owner, const QString& label,
                            ContentLoaded<std::vector<T>> onItemsLoaded, ContentFailed onFailed) {
    const auto values = std::make_shared<std::vector<T>>();
    const auto read = [values](const auto& item) {
      return ReadContent(item, values->emplace_back());
    };
    owner.StartTask(
        LoadItems(label, {read, Handing(values, std::move(onItemsLoaded)), std::move(onFailed)}));
  }

  // The three below give nothing, or an empty list, after a failure.
  static TaskOf<std::optional<ContentItem>> DownloadScriptableObject(QString key);
  // These two keep what they load for the rest of the run.
  TaskOf<std::optional<ContentItem>> GetSingleItem(QString key);
  TaskOf<std::vector<ContentItem>> GetListOfItems(QString label);

  // Whatever callers hold of a released item stays valid.
  void ReleaseAsyncOperation(const QString& key);
  void ReleaseAllAsyncOperations() { _recentItems.clear(); }
  // Oldest first.
  QStringList CachedKeys() const;

 private:
  // The typed end of a load.
  struct Receiver {
    std::function<bool(const ContentItem&)> read;
    Action loaded;
    ContentFailed failed;

    void Fail(const QString& text) const;
  };

  struct ProgressLoad {
    // Held by the load itself, so it goes however the load ends.
    std::weak_ptr<DownloadProgressData> record;
    CancellationToken token;
  };

  template <class T>
  static Action Handing(std::shared_ptr<T> value, ContentLoaded<T> loaded) {
    return [value, loaded] {
      if (loaded) loaded(*value);
    };
  }

  template <class T>
  static Receiver Receive(ContentLoaded<T> loaded, ContentFailed failed) {
    const auto value = std::make_shared<T>();
    const auto read = [value](const ContentItem& item) { return ReadContent(item, *value); };
    return {read, Handing(value, std::move(loaded)), std::move(failed)};
  }

  Task LoadItem(QString key, Receiver receiver);
  Task LoadItemWithProgress(QString key, Receiver receiver, ContentProgress downloadProgress);
  static Task LoadItems(QString label, Receiver receiver);
  TaskOf<ContentLoad> FetchItem(QString key, CancellationToken token,
                                ContentService::Progress progress);
  std::optional<QString> Accept(const QString& key, const ContentLoad& load,
                                const Receiver& receiver);
  std::shared_ptr<DownloadProgressData> RecordInFlight(const QString& key) const;

  std::deque<ContentItem> _recentItems;
  QHash<QString, ContentItem> _singleItems;
  QHash<QString, std::vector<ContentItem>> _groupItems;
  QHash<QString, ProgressLoad> _progressLoads;
};

}  // namespace hearts
