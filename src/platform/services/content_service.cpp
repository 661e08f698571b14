/*
 * Resolves picture names used in content, an item's own pictures going before packaged ones.
 */
#include "platform/services/content_service.h"

#include <QRegularExpression>

namespace hearts {

bool ContentItem::Resolve(Sprite& name) const {
  if (const auto found = pictures.constFind(name); found != pictures.cend()) {
    name = *found;
    return true;
  }
  return name.isEmpty() || (IsPlainContentName(name) && Assets::HasPicture(name));
}

bool IsPlainContentName(const QString& name) {
  constexpr int kLongest = 200;
  // Each part must start with a word character, so "../a.png", "/a.png" and "a//b" all fail.
  static const QRegularExpression kPlain(R"(\A\w[\w.-]*(/\w[\w.-]*)*\z)");
  return name.size() <= kLongest && kPlain.match(name).hasMatch();
}

}  // namespace hearts
