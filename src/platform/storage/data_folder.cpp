/*
 * Locks the folder on construction, then reads and changes files by their names below it. Write,
 * Remove and MoveAside hand their work to Change, which refuses it once writing has stopped.
 * Otherwise Change raises OnStored on success and passes an error to ReportFailure. Read does not
 * go through Change, so it still works after StopWriting.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace hearts {

DataFolder::DataFolder(const QString& path) : _dir(path) {
  if (_dir.mkpath(Path())) {
    // Others lose their access; the owner gains none, so a read-only folder stays read-only.
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(Path(), QFile::permissions(Path()) & owner);
  }
  // The system drops a lock on the folder itself with the process, however that ends.
  _lock = ::open(QFile::encodeName(Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock >= 0 && ::flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(_lock);
    throw DataFolderInUse("another copy of the game is running on " + Path().toStdString());
  }
}

DataFolder::~DataFolder() {
  if (_lock >= 0) ::close(_lock);
}

std::optional<QByteArray> DataFolder::Read(const QString& name) const {
  QFile file(PathOf(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::optional<QString> DataFolder::Write(const QString& name, const QByteArray& content) {
  return Change([&]() -> std::optional<QString> {
    // The name may contain subfolders, which must exist before the file can be opened.
    _dir.mkpath(QFileInfo(PathOf(name)).path());
    QSaveFile file(PathOf(name));
    // The old content stays in place until the commit, which a failed or short write never
    // reaches.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) {
      return std::nullopt;
    }
    return file.errorString();
  });
}

std::optional<QString> DataFolder::Remove(const QString& name) {
  return Change([&] {
    QFile file(PathOf(name));
    return file.remove() ? std::nullopt : std::optional(file.errorString());
  });
}

std::optional<QString> DataFolder::MoveAside(const QString& name) {
  return Change([&] {
    QString aside = name + ".damaged";
    // With `a.damaged` taken, this tries `a.damaged2`, then `a.damaged3`.
    for (int n = 2; Exists(aside); ++n) aside = name + ".damaged" + QString::number(n);
    QFile file(PathOf(name));
    return file.rename(PathOf(aside)) ? std::nullopt : std::optional(file.errorString());
  });
}

std::optional<QString> DataFolder::Change(const std::function<std::optional<QString>()>& change) {
  // The caller gets this text, but it is not reported as a failure.
  if (!_writing) return "the game is running from memory";
  auto error = change();
  if (error) {
    ReportFailure(*error);
  } else {
    OnStored.Raise();
  }
  return error;
}

void DataFolder::ReportFailure(const QString& error) {
  if (_failure) return;
  // Set before the event is raised, so a handler whose own write fails does not raise it again.
  _failure = error;
  qWarning("Progress cannot be saved in %s: %s", qUtf8Printable(Path()), qUtf8Printable(error));
  OnWriteFailed.Raise(error);
}

}  // namespace hearts
