// The folder that holds everything the game stores, readable by its owner only and locked against
// a second copy of the game. Files are replaced atomically: a kill leaves the old content or the
// new.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>
#include <stdexcept>

#include "platform/core/event.h"

namespace hearts {

class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolder {
 public:
  explicit DataFolder(const QString& path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  QString Path() const { return _dir.absolutePath(); }
  QString PathOf(const QString& name) const { return _dir.absoluteFilePath(name); }
  bool Exists(const QString& name) const { return _dir.exists(name); }

  // Nothing when the file is missing or cannot be read.
  std::optional<QByteArray> Read(const QString& name) const;
  // Each of these returns the error's text, or nothing on success.
  std::optional<QString> Write(const QString& name, const QByteArray& content);
  std::optional<QString> Remove(const QString& name);
  // Keeps a damaged file under a new name, `<name>.damaged` or the next free number after it.
  std::optional<QString> MoveAside(const QString& name);

  // From now on nothing reaches the disk, and the game runs from memory.
  void StopWriting() { _writing = false; }
  bool IsWriting() const { return _writing; }
  // Tells the console and `OnWriteFailed`, once in a run.
  void ReportFailure(const QString& error);
  const std::optional<QString>& Failure() const { return _failure; }

  // A file or a preference transaction has reached the disk.
  Event<> OnStored;
  Event<QString> OnWriteFailed;

 private:
  std::optional<QString> Change(const std::function<std::optional<QString>()>& change);

  QDir _dir;
  int _lock = -1;
  bool _writing = true;
  std::optional<QString> _failure;
};

}  // namespace hearts
