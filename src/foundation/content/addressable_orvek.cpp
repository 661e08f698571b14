/*
 * Starts a group load as a task of the given owner and hands the finished list to the callback.
 */
#include "foundation/content/addressable_orvek.h"

namespace hearts {
namespace {

Task HandOver(TaskOf<std::vector<ContentItem>> loading,
              ContentLoaded<std::vector<ContentItem>> onLoaded) {
  const std::vector<ContentItem> items = co_await loading;
  // Runs for an empty list too, so a failed load still answers.
  if (onLoaded) onLoaded(items);
}

}  // namespace

void AddressableOrvek::GetMultipleItemWithAddress(
    Owner& owner, const QString& label, ContentLoaded<std::vector<ContentItem>> onLoaded) {
  owner.StartTask(HandOver(Helper().GetListOfItems(label), std::move(onLoaded)));
}

}  // namespace hearts
