// Downloadable content: JSON documents and pictures, addressed by a key or by a label that several
// items share. Content is data and is never run. Reach the service through `Link`.
#pragma once

#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/core/task.h"
#include "platform/storage/assets.h"

namespace hearts {

// A loaded item. It is a plain value, valid for as long as anyone holds it.
struct ContentItem {
  QString key;
  // An item is either a document or a picture.
  JsonValue document = {};
  Sprite picture = {};
  // The pictures that came with a document, by the names that it uses for them.
  QHash<QString, Sprite> pictures = {};

  // Turns a name in the document into the sprite that shows it. False unless it is empty, one of
  // `pictures`, or a packaged picture.
  [[nodiscard]] bool Resolve(Sprite& name) const;
};

struct ContentLookup {
  // Empty when the catalogue could be consulted, whether or not it knows the name.
  QString error = {};
  QStringList keys = {};
  // What the device lacks of those items.
  qint64 downloadBytes = 0;
};

struct ContentLoad {
  QString error = {};
  std::vector<ContentItem> items = {};
};

class ContentService {
 public:
  // The fraction complete, from 0 to 1.
  using Progress = std::function<void(float)>;

  virtual ~ContentService() = default;

  // Both answer in a later frame.
  virtual TaskOf<ContentLookup> Find(QString keyOrLabel) = 0;
  // Downloads what is missing first. Gives every item that `Find` named, or an error.
  virtual TaskOf<ContentLoad> Load(QStringList keys, Progress progress) = 0;
};

// True for a relative path of plain words, such as "tables/oslo.png".
bool IsPlainContentName(const QString& name);

}  // namespace hearts
