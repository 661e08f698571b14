/*
 * Loads content by key or label from the linked `ContentService` and gives it to a receiver or to
 * the awaiting caller. Each load ends up in `Fetch`, which looks the name up and then loads the
 * keys it found. For a `Receiver`, `read` judges the items, and then either `loaded` or `failed`
 * runs. Methods that hold a named token check it after the wait, before they touch a cache or call
 * back. There are three separate caches: a bounded one of recent items, one for `GetSingleItem`
 * and one for `GetListOfItems`.
 */
#include "foundation/content/addressable_helper.h"

#include <algorithm>

#include "foundation/reports/print_log.h"
#include "platform/core/link.h"

namespace hearts {
namespace {

constexpr auto kItemFailed = "Failed to download Addressable item: ";
constexpr auto kWrongShape = "the content is not of the expected form";

// A load's hold on its token's name.
class NamedToken {
 public:
  explicit NamedToken(QString name)
      : _name(std::move(name)), _token(TaskCancellation::New(_name)) {}

  const CancellationToken& Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancellationRequested(); }
  // Once the token is cancelled, its name may be a successor's.
  void Drop() const {
    if (!IsCancelled()) TaskCancellation::CancelTheToken(_name);
  }

 private:
  // Declared before the token, which is made from it: members are initialised in this order.
  QString _name;
  CancellationToken _token;
};

// Gives neither items nor an error for a name that the catalogue does not know.
TaskOf<ContentLoad> Fetch(QString keyOrLabel, CancellationToken token = {},
                          ContentService::Progress progress = {}) {
  // The parameters are taken by value because the coroutine outlives a caller's temporaries once
  // it is suspended.
  ContentService* service = Link<ContentService>::Get();
  // Carries an error text, so that a missing service is not mistaken for an unknown key.
  if (!service) co_return ContentLoad{.error = "there is no content service"};

  const ContentLookup found = co_await service->Find(keyOrLabel);
  // Cancelling after the lookup spares the load. The result can then look like an unknown key, so
  // callers test their token before they read it.
  if (found.keys.isEmpty() || token.IsCancellationRequested()) {
    co_return ContentLoad{.error = found.error};
  }
  ContentLoad load = co_await service->Load(found.keys, progress);
  if (found.downloadBytes > 0 && load.error.isEmpty() && !token.IsCancellationRequested()) {
    PrintLog::Log("** dependencies downloaded : " + keyOrLabel);
  }
  co_return load;
}

bool IsUnknown(const ContentLoad& load) { return load.items.empty() && load.error.isEmpty(); }

QString ErrorOf(const QString& name, const ContentLoad& load) {
  return IsUnknown(load) ? "Invalid addressable key " + name : load.error;
}

std::optional<ContentItem> FirstOf(const ContentLoad& load) {
  return load.items.empty() ? std::nullopt : std::optional(load.items.front());
}

}  // namespace

void AddressableHelper::Receiver::Fail(const QString& text) const {
  // `failed` may be left unset. `read` and `loaded` are called without a check and have to be set.
  if (failed) failed(text);
}

Task AddressableHelper::LoadItem(QString key, Receiver receiver) {
  PrintLog::Log("** download in progress : " + key);
  // `GetSingleItem` uses the same token name for a key; the loads with progress and the groups
  // have names of their own.
  const NamedToken token("addressable_task" + key);
  const ContentLoad load = co_await FetchItem(key, token.Token(), nullptr);
  // A cancelled load ends silently, with neither `loaded` nor `failed`.
  if (token.IsCancelled()) co_return;

  // An unknown key is reported with its plain text; going through `Accept` would add the general
  // prefix and log an error.
  if (IsUnknown(load)) {
    receiver.Fail(ErrorOf(key, load));
  } else if (const auto failure = Accept(key, load, receiver)) {
    receiver.Fail(*failure);
  } else {
    receiver.loaded();
  }
  token.Drop();
}

Task AddressableHelper::LoadItemWithProgress(QString key, Receiver receiver,
                                             ContentProgress downloadProgress) {
  PrintLog::Log("** download in progress : " + key);
  // A second request for a key in flight joins through the shared record alone; its receiver is
  // not used.
  if (const auto shared = RecordInFlight(key)) {
    if (downloadProgress) downloadProgress(shared);
    co_return;
  }
  const auto record = std::make_shared<DownloadProgressData>(key);
  const NamedToken token("addressable_task_progress" + key);
  // Entered before the callback and the first wait, so a request made from either joins this load.
  _progressLoads.insert(key, {record, token.Token()});
  if (downloadProgress) downloadProgress(record);

  // Capturing by reference works because the locals live in the coroutine's frame, which stays
  // while the load is awaited. A fraction of 0.25 is logged as 25%.
  const ContentService::Progress report = [&](float fraction) {
    if (token.IsCancelled()) return;
    PrintLog::Log(QString("Download progress: %1%").arg(fraction * 100));
    record->UpdateProgress(fraction);
  };
  const ContentLoad load = co_await FetchItem(key, token.Token(), report);
  // The entry stays behind after a cancellation; `RecordInFlight` ignores it because of its
  // cancelled token.
  if (token.IsCancelled()) co_return;

  // From here on a request for the key, even from a callback, is a new load.
  _progressLoads.remove(key);
  if (const auto failure = Accept(key, load, receiver)) {
    record->Failed();
    receiver.Fail(*failure);
  } else {
    receiver.loaded();
    // `front` is valid here, since `Accept` succeeds only with at least one item.
    record->Completed(load.items.front().picture);
  }
  // Comes after the outcome has been told; earlier, the listeners would miss it.
  record->ReleaseAllListeners();
  token.Drop();
}

Task AddressableHelper::LoadItems(QString label, Receiver receiver) {
  const NamedToken token("addressable_task_group" + label);
  const ContentLoad load = co_await Fetch(label, token.Token());
  if (token.IsCancelled()) co_return;

  // `all_of` is true for an empty range, hence the test before it. One rejected item fails the
  // whole group, although `read` has already seen the items before it.
  if (!load.items.empty() && std::ranges::all_of(load.items, receiver.read)) {
    receiver.loaded();
  } else {
    const QString error = load.items.empty() ? ErrorOf(label, load) : kWrongShape;
    const QString text = "Failed to download Addressable items: " + error;
    PrintLog::Error(text);
    receiver.Fail(text);
  }
  token.Drop();
}

TaskOf<ContentLoad> AddressableHelper::FetchItem(QString key, CancellationToken token,
                                                 ContentService::Progress progress) {
  const auto held = std::ranges::find(_recentItems, key, &ContentItem::key);
  // A held item needs no service call and so reports no progress. It still passes through `Accept`
  // and is read again for the new receiver.
  if (held != _recentItems.end()) co_return ContentLoad{.items = {*held}};
  co_return co_await Fetch(key, token, progress);
}

// Reads and caches the loaded item. Returns the failure's text, or nothing on success.
std::optional<QString> AddressableHelper::Accept(const QString& key, const ContentLoad& load,
                                                 const Receiver& receiver) {
  // The empty test has to come first, as it guards `front`.
  if (load.items.empty() || !receiver.read(load.items.front())) {
    const QString text = kItemFailed + (load.items.empty() ? ErrorOf(key, load) : kWrongShape);
    PrintLog::Error("**" + text);
    return text;
  }
  PrintLog::Log("** download success : " + key);
  const ContentItem& item = load.items.front();
  // An item served from the cache is not added twice and keeps its place, so the one that arrived
  // first is dropped first, even if it was used lately.
  if (!CachedKeys().contains(item.key)) _recentItems.push_back(item);
  if (_recentItems.size() > kTotalCacheLimit) _recentItems.pop_front();
  return std::nullopt;
}

std::shared_ptr<DownloadProgressData> AddressableHelper::RecordInFlight(const QString& key) const {
  const ProgressLoad load = _progressLoads.value(key);
  // A key without an entry gives an empty record, which locks to null like one whose load is gone.
  return load.token.IsCancellationRequested() ? nullptr : load.record.lock();
}

TaskOf<std::optional<ContentItem>> AddressableHelper::DownloadScriptableObject(QString key) {
  // Uses neither a cache nor a token, so each call asks the service again and cannot be cancelled
  // by name.
  const ContentLoad load = co_await Fetch(key);
  if (load.items.empty()) PrintLog::Error(kItemFailed + ErrorOf(key, load));
  co_return FirstOf(load);
}

TaskOf<std::optional<ContentItem>> AddressableHelper::GetSingleItem(QString key) {
  if (_singleItems.contains(key)) co_return _singleItems.value(key);
  if (key.isEmpty()) {
    PrintLog::Warning("Addressable key is null or empty so cancelling the fetch process.");
    co_return std::nullopt;
  }
  const NamedToken token("addressable_task" + key);
  const ContentLoad load = co_await Fetch(key, token.Token());
  // A cancelled request returns nothing and stores nothing, even if the item did arrive.
  if (token.IsCancelled()) co_return std::nullopt;

  const auto item = FirstOf(load);
  if (item) {
    PrintLog::Log("** Downloaded: ");
    // Only a success is stored, so a failed key is tried again on the next call.
    _singleItems.insert(key, *item);
  }
  PrintLog::Log("** Download completed add");
  token.Drop();
  co_return item;
}

TaskOf<std::vector<ContentItem>> AddressableHelper::GetListOfItems(QString label) {
  if (_groupItems.contains(label)) co_return _groupItems.value(label);
  const ContentLoad load = co_await Fetch(label);
  // An empty result is not kept, for the same reason: the next call asks again.
  if (!load.items.empty()) _groupItems.insert(label, load.items);
  co_return load.items;
}

void AddressableHelper::ReleaseAsyncOperation(const QString& key) {
  // Touches the recent items only. What `GetSingleItem` and `GetListOfItems` have stored stays.
  std::erase_if(_recentItems, [&key](const ContentItem& item) { return item.key == key; });
}

QStringList AddressableHelper::CachedKeys() const {
  QStringList keys;
  for (const ContentItem& item : _recentItems) keys << item.key;
  return keys;
}

}  // namespace hearts
