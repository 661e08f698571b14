// The image catalogue: pictures by identifier, from the asset "ImageItemList". Changes last for
// the run. Every operation starts the catalogue if need be.
#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/storage/assets.h"

namespace hearts {

struct ImageItem {
  QString identifer;
  // The first is the main picture.
  std::vector<Sprite> sprites;
  Sprite thumbnail;

  HEARTS_RECORD(identifer, sprites, thumbnail)
};

// Of two entries with one identifier, the first counts.
struct ImageItemListObj {
  // How many entries at the head of the list are packaged ones.
  int DefaultItems = 0;
  std::vector<ImageItem> ImageItemList;

  HEARTS_RECORD(DefaultItems, ImageItemList)

  // Null when there is none; valid until the list changes.
  ImageItem* GetItem(const QString& identifier);
  void Add(const ImageItem& item);
  void AddOrReplace(const ImageItem& data);
  void Replace(const ImageItem& data);
  // Removes that very entry, not an equal one.
  void Remove(const ImageItem& data);
  void ReplaceHighQualitySingleImage(const QString& identifier, const Sprite& sprite);
  void ResetListToDefault();
};

struct Images {
  static void Init(bool triggerEventsOnInit);

  // Empty for an unknown identifier.
  static Sprite GetImage(const QString& imageIdentifier, bool thumbnail = false);
  static std::vector<Sprite> GetImages(const QString& imageIdentifier);
  static ImageItemListObj& GetImageListObject();

  // With `inform`, each raises `OnImagesLoaded`.
  static void AddImageItem(const ImageItem& item, bool inform);
  static void AddOrReplaceItem(const ImageItem& item, bool inform);
  static void RemoveImageItem(const ImageItem& item, bool inform);
  static void ReplaceImage(const QString& id, const Sprite& sprite);

  static Event<>& OnImagesLoaded();
  static void RemoveAllListeners() { OnImagesLoaded().Clear(); }
};

}  // namespace hearts
