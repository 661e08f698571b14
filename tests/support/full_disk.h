// A data folder that refuses every write, as a full disk or a read-only one does.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <csignal>
#include <map>

namespace hearts {

// While it lives no file of this process can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit none{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

// While it lives the folder cannot be changed. The owner of a folder loses the right to write in
// it; the superuser, who keeps that right, sees it through a read-only mount. `Holds` is false
// where neither can be had.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : _path(QFile::encodeName(path)) {
    if (geteuid() != 0) {
      _permissions = QFile::permissions(path);
      QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    } else if (mount(_path.constData(), _path.constData(), nullptr, MS_BIND, nullptr) == 0) {
      _mounted = true;
      mount(nullptr, _path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    if (_permissions) QFile::setPermissions(QFile::decodeName(_path), *_permissions);
    if (_mounted) umount2(_path.constData(), MNT_DETACH);
  }

  // Whether a new file really is refused.
  bool Holds() const {
    QFile probe(QFile::decodeName(_path) + "/.probe");
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
  }

 private:
  QByteArray _path;
  std::optional<QFileDevice::Permissions> _permissions;
  bool _mounted = false;
};

using Files = std::map<QString, QByteArray>;

// Every file under `path` that holds what the game stores, by its relative name. SQLite's
// shared-memory index holds none of it, and a full disk still lets an empty one be made.
inline Files FilesUnder(const QString& path) {
  Files files;
  for (QDirIterator each(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       each.hasNext();) {
    QFile file(each.next());
    if (file.fileName().endsWith("-shm")) continue;
    if (file.open(QIODevice::ReadOnly))
      files[QDir(path).relativeFilePath(file.fileName())] = file.readAll();
  }
  return files;
}

// The names of the files that have been added, removed or changed since `before`.
inline QStringList FilesChanged(const QString& path, const Files& before) {
  const Files now = FilesUnder(path);
  QStringList changed;
  for (const auto& [name, content] : now) {
    const auto old = before.find(name);
    if (old == before.end() || old->second != content) changed << name;
  }
  for (const auto& [name, content] : before) {
    if (!now.contains(name)) changed << name;
  }
  return changed;
}

}  // namespace hearts
