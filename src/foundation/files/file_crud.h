// The larger records: one UTF-8 text file each, `<name>.txt` in the data folder, replaced whole.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace hearts {

struct FileCRUD {
  static QString GetPathOfFile(const QString& fileName);
  // On failure the old file stays, and `callback` gets false.
  static void SaveToFile(const QString& data, const QString& fileName,
                         const std::function<void(bool)>& callback = {});
  // Nothing when there is no such file. One that cannot be read is moved aside.
  static std::optional<QString> LoadFromFile(const QString& fileName);
  static void DeleteFile(const QString& fileName);
  // Reports a damaged file and keeps it under another name, so that no save overwrites it.
  static void MoveAside(const QString& fileName);
};

}  // namespace hearts
