// The facade of downloadable content. It passes each request to the run's one `AddressableHelper`.
#pragma once

#include "foundation/content/addressable_helper.h"
#include "platform/core/run.h"

namespace hearts {

// Keeps no state itself: the recent items, the kept ones and the running loads all live in the
// helper, so a release by one caller acts on what another has loaded.
class AddressableOrvek {
 public:
  // The other methods reach the helper through `Helper()` as well, so none of them depends on this
  // call having come first.
  static void Init() { Helper(); }

  // `T` has to be spelled out when `onLoaded` is a lambda, which does not let it be deduced.
  template <class T>
  static void GetSingleItem(Owner& owner, const QString& key, ContentLoaded<T> onLoaded,
                            ContentFailed onFailed) {
    Helper().LoadAddressableItem<T>(owner, key, std::move(onLoaded), std::move(onFailed));
  }

  template <class T>
  static void GetSingleItemWithProgress(Owner& owner, const QString& key, ContentLoaded<T> onLoaded,
                                        ContentFailed onFailed, ContentProgress progressData) {
    Helper().LoadAddressableItemWithProgress<T>(owner, key, std::move(onLoaded),
                                                std::move(onFailed), std::move(progressData));
  }

  template <class T>
  static void GetMultipleItems(Owner& owner, const QString& label,
                               ContentLoaded<std::vector<T>> onLoaded, ContentFailed onFailed) {
    Helper().LoadAddressableItems<T>(owner, label, std::move(onLoaded), std::move(onFailed));
  }

  // A failure gives an empty list.
  static void GetMultipleItemWithAddress(Owner& owner, const QString& label,
                                         ContentLoaded<std::vector<ContentItem>> onLoaded);

  static void RemoveFromMemory(const QString& key) { Helper().ReleaseAsyncOperation(key); }
  // Empties just the helper's recent items; running loads and the items kept for the rest of the
  // run are untouched.
  static void RemoveAllListenerAndOperations() { Helper().ReleaseAllAsyncOperations(); }

 private:
  static AddressableHelper& Helper() { return PerRun<AddressableHelper>(); }
};

}  // namespace hearts
