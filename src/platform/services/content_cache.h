// Downloaded content on disk, under `content/` in the data folder. A file is stored under its
// checksum, so nothing that a server sends can choose a path.
#pragma once

#include <optional>

#include "platform/services/content_manifest.h"
#include "platform/services/content_service.h"

namespace hearts {

struct ContentCache {
  // False for a file that is missing or damaged.
  static bool Holds(const ContentFile& file);
  // Checks the bytes and keeps them. Returns the error's text, or nothing on success.
  static std::optional<QString> Store(const ContentFile& file, const QByteArray& bytes);
  // The item of an entry whose files are all held; nothing if its document is not JSON.
  static std::optional<ContentItem> Open(const ContentEntry& entry);

  // The last complete version of each item, for a start with the server out of reach.
  static std::optional<ContentManifest> Index();
  static void AddToIndex(const ContentEntry& entry);
  // Forgets the items that are no longer published, and deletes the files that nothing needs.
  static void Tidy(const ContentManifest& published);
};

}  // namespace hearts
