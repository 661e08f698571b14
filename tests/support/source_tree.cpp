/*
 * Resolves project paths from the running program's folder, so the working directory does not
 * matter.
 */
#include "support/source_tree.h"

#include <QCoreApplication>
#include <QDir>

namespace hearts {

QString SourcePath(const QString& relativePath) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" HEARTS_SOURCE_FROM_BIN "/" +
                         relativePath);
}

}  // namespace hearts
