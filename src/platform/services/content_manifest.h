// The catalogue that a content server publishes as `manifest.json`; see docs/content.md.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "platform/storage/json.h"

namespace hearts {

struct ContentFile {
  // The path below the server's address. It never becomes a path on the device.
  QString name;
  std::int64_t size = 0;
  QString sha256;

  bool IsPicture() const { return name.endsWith(".png"); }
  bool Matches(const QByteArray& bytes) const;

  bool operator==(const ContentFile&) const = default;
  HEARTS_RECORD(name, size, sha256)
};

struct ContentEntry {
  QString key;
  std::vector<QString> labels;
  // The item itself, then the pictures that it names.
  std::vector<ContentFile> files;

  bool operator==(const ContentEntry&) const = default;
  HEARTS_RECORD(key, labels, files)
};

struct ContentManifest {
  static constexpr std::int64_t kMaxBytes = 256 << 10;
  static constexpr std::int64_t kMaxFileBytes = 4 << 20;
  static constexpr std::int64_t kMaxTotalBytes = 64 << 20;

  std::vector<ContentEntry> items;

  // Nothing unless every name, size and checksum is acceptable.
  static std::optional<ContentManifest> Parse(const QByteArray& text);

  const ContentEntry* Find(const QString& key) const;

  HEARTS_RECORD(items)
};

}  // namespace hearts
