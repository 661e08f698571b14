/*
 * Keeps the run's one list of images, looked up by identifier, and can tell listeners when it
 * changes. Lookups and changes reach the list through `GetImageListObject`, which loads it from
 * the assets on first use. An unknown identifier gives an empty result.
 */
#include "foundation/images/images.h"

#include <algorithm>

#include "foundation/reports/print_log.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

struct ImageManager {
  // Unset means not loaded yet. A failed load leaves an empty list instead, so the assets are
  // asked only once.
  std::optional<ImageItemListObj> list;
  Event<> onImagesLoaded;
};

}  // namespace

// The pointer leads into the vector, so adding or removing an item can invalidate it. Of two items
// with one identifier, the first is found.
ImageItem* ImageItemListObj::GetItem(const QString& identifier) {
  const auto found = std::ranges::find(ImageItemList, identifier, &ImageItem::identifer);
  return found == ImageItemList.end() ? nullptr : &*found;
}

void ImageItemListObj::Add(const ImageItem& item) {
  if (GetItem(item.identifer)) return;
  PrintLog::Log(item.identifer + " added to list");
  ImageItemList.push_back(item);
}

void ImageItemListObj::AddOrReplace(const ImageItem& data) {
  if (GetItem(data.identifer)) {
    Replace(data);
  } else {
    ImageItemList.push_back(data);
  }
}

void ImageItemListObj::Replace(const ImageItem& data) {
  if (ImageItem* item = GetItem(data.identifer)) *item = data;
}

// Compares addresses, not identifiers: only a reference into this list, such as one from
// `GetItem`, removes anything, and an equal copy does not.
void ImageItemListObj::Remove(const ImageItem& data) {
  const auto found =
      std::ranges::find_if(ImageItemList, [&](const auto& item) { return &item == &data; });
  if (found != ImageItemList.end()) ImageItemList.erase(found);
}

void ImageItemListObj::ReplaceHighQualitySingleImage(const QString& identifier,
                                                     const Sprite& sprite) {
  // All the item's sprites give way to this one, while its thumbnail stays.
  if (ImageItem* item = GetItem(identifier)) item->sprites = {sprite};
}

void ImageItemListObj::ResetListToDefault() {
  if (ImageItemList.empty()) return;
  // New items go to the end, so the defaults are the first ones. With 5 items, a `DefaultItems` of
  // 3 drops the last two, and one of 8 is clamped to 5 and drops none; the resize never adds blank
  // items.
  DefaultItems = std::clamp(DefaultItems, 0, static_cast<int>(ImageItemList.size()));
  ImageItemList.resize(static_cast<std::size_t>(DefaultItems));
}

void Images::Init(bool triggerEventsOnInit) {
  auto& list = PerRun<ImageManager>().list;
  // A list that a lookup has already loaded ends the call here too, with no event.
  if (list) return;
  list = Assets::Load<ImageItemListObj>("ImageItemList").value_or(ImageItemListObj());
  if (triggerEventsOnInit && !list->ImageItemList.empty()) OnImagesLoaded().Raise();
}

Sprite Images::GetImage(const QString& imageIdentifier, bool thumbnail) {
  const ImageItem* item = GetImageListObject().GetItem(imageIdentifier);
  if (!item) return {};
  // An item without a thumbnail falls back to its first sprite.
  if (thumbnail && !item->thumbnail.isEmpty()) return item->thumbnail;
  return item->sprites.empty() ? Sprite() : item->sprites.front();
}

std::vector<Sprite> Images::GetImages(const QString& imageIdentifier) {
  const ImageItem* item = GetImageListObject().GetItem(imageIdentifier);
  return item ? item->sprites : std::vector<Sprite>();
}

ImageItemListObj& Images::GetImageListObject() {
  Init(/*triggerEventsOnInit=*/false);
  return *PerRun<ImageManager>().list;
}

void Images::AddImageItem(const ImageItem& item, bool inform) {
  if (item.identifer.isEmpty()) return;
  GetImageListObject().Add(item);
  // Raised even when the identifier was already there and `Add` changed nothing.
  if (inform) OnImagesLoaded().Raise();
}

void Images::AddOrReplaceItem(const ImageItem& item, bool inform) {
  if (item.identifer.isEmpty()) return;
  GetImageListObject().AddOrReplace(item);
  if (inform) OnImagesLoaded().Raise();
}

void Images::RemoveImageItem(const ImageItem& item, bool inform) {
  GetImageListObject().Remove(item);
  if (inform) OnImagesLoaded().Raise();
}

// Raises no event, so listeners do not hear of the new sprite from here.
void Images::ReplaceImage(const QString& id, const Sprite& sprite) {
  if (sprite.isEmpty()) {
    PrintLog::Warning(id + " doesn't have sprite so not using it for replacing.");
    return;
  }
  GetImageListObject().ReplaceHighQualitySingleImage(id, sprite);
}

Event<>& Images::OnImagesLoaded() { return PerRun<ImageManager>().onImagesLoaded; }

}  // namespace hearts
