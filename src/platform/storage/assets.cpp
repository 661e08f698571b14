/*
 * Reads packaged texts as UTF-8 and maps sprites to files: an absolute path stays as it is, while
 * other names gain the asset prefix and `.svg`.
 */
#include "platform/storage/assets.h"

#include <QDir>
#include <QFile>

namespace hearts {

std::optional<QString> Assets::Text(const QString& path) {
  QFile file(PathOf(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

QString Assets::FileOf(const Sprite& sprite) {
  return QDir::isAbsolutePath(sprite) ? sprite : PathOf(sprite + ".svg");
}

bool Assets::HasPicture(const Sprite& sprite) { return QFile::exists(FileOf(sprite)); }

}  // namespace hearts
