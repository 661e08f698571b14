// For tests that read the project's own files.
#pragma once

#include <QString>

namespace hearts {

QString SourcePath(const QString& relativePath);

}  // namespace hearts
