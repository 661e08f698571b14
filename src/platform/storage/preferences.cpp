/*
 * Keeps values by key in an SQLite table, with a copy in memory that answers the reads. The static
 * functions pass their calls to the Store they get from PerRun. A change goes into _values and its
 * key into _unsaved; Flush then writes the unsaved keys, unless a transaction is open. At the
 * start a damaged database is moved aside and refilled with the rows that could still be read. If
 * the database cannot be opened or loaded even so, the game keeps what it could read, and writing
 * stops for the whole folder.
 */
#include "platform/storage/preferences.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <cmath>
#include <optional>
#include <variant>

#include "platform/core/numbers.h"
#include "platform/core/run.h"
#include "platform/storage/data_folder.h"

namespace hearts {
namespace {

constexpr auto kFileName = "preferences.sqlite";
constexpr auto kConnection = "preferences";

using Value = std::variant<int, float, QString>;

bool MeansDamage(const QSqlError& error) {
  // SQLITE_CORRUPT and SQLITE_NOTADB; the low byte of an extended code is the primary one.
  const int code = error.nativeErrorCode().toInt() & 0xff;
  // The extended code 267 is 256 + 11, so it counts as 11.
  return code == 11 || code == 26;
}

// The value column has no declared type, so each row comes back in the type it was stored with. A
// null or a blob gives nothing, and Load then skips the row.
std::optional<Value> FromColumn(const QVariant& column) {
  switch (column.typeId()) {
    case QMetaType::LongLong:
      return Saturate<int>(column.toLongLong());
    case QMetaType::Double:
      // A double beyond the range of float turns infinite and is dropped.
      return std::isfinite(column.toFloat()) ? std::optional<Value>(column.toFloat())
                                             : std::nullopt;
    case QMetaType::QString:
      return column.isNull() ? std::nullopt : std::optional<Value>(column.toString());
    default:
      return std::nullopt;
  }
}

QVariant ToColumn(const Value& value) {
  if (const auto* number = std::get_if<int>(&value)) return *number;
  // Widening is exact, and the untyped column keeps 1.0 a real number, so it loads as a float
  // again.
  if (const auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  // A null text would be stored as NULL.
  const auto& text = std::get<QString>(value);
  return text.isNull() ? QString("") : text;
}

// Answers from memory and keeps the database in step.
class Store {
 public:
  Store() {
    QSqlError error = Open();
    if (MeansDamage(error)) {
      // The connection has to let go of the files before they are renamed.
      Close();
      // The log moves first: if the run ended between the two moves, no old log would be left
      // beside a new database.
      for (const char* suffix : {"-wal", ""}) {
        const QString name = QString(kFileName) + suffix;
        if (_folder.Exists(name)) _folder.MoveAside(name);
      }
      // Load adds to _values without clearing it, so rows read before the damage survive this
      // second opening.
      error = Open();
      // What could still be read goes into the new file.
      for (const QString& key : _values.keys()) _unsaved.insert(key);
    }
    if (error.isValid()) {
      _folder.ReportFailure(error.text());
      LoadWithoutWriting();
    }
    // Writes the rescued keys; after a normal start nothing is unsaved and this does nothing.
    Flush();
  }

  ~Store() { Close(); }

  template <class T>
  T Get(const QString& key, const T& fallback) const {
    const auto found = _values.constFind(key);
    // A value of another type counts as missing, so GetFloat returns its fallback for a key that
    // holds an int.
    const T* value = found == _values.cend() ? nullptr : std::get_if<T>(&*found);
    return value ? *value : fallback;
  }

  bool Has(const QString& key) const { return _values.contains(key); }

  void Set(const QString& key, const Value& value) {
    // Setting an equal value writes nothing. The comparison includes the type, so 1 and 1.0F
    // differ.
    if (const auto old = _values.constFind(key); old != _values.cend() && *old == value) return;
    _values.insert(key, value);
    _unsaved.insert(key);
    Flush();
  }

  void Delete(const QString& key) {
    if (!_values.remove(key)) return;
    // A key that is unsaved but no longer in _values tells WriteUnsaved to delete its row.
    _unsaved.insert(key);
    Flush();
  }

  // Transactions nest: with two open, the first end lowers the count to 1 and Flush still holds
  // back.
  void BeginTransaction() { ++_openTransactions; }

  void EndTransaction() {
    --_openTransactions;
    Flush();
  }

 private:
  QSqlError Open() {
    _database = QSqlDatabase::addDatabase("QSQLITE", kConnection);
    _database.setDatabaseName(_folder.PathOf(kFileName));
    if (!_database.open()) return _database.lastError();

    QSqlQuery query(_database);
    for (const char* statement :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"}) {
      if (!query.exec(statement)) return query.lastError();
    }
    if (QSqlError error = Load(); error.isValid()) return error;

    // Prepared only now, because SQLite compiles a statement against tables that must already
    // exist.
    _upsert.emplace(_database).prepare(
        "INSERT INTO preferences VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    _erase.emplace(_database).prepare("DELETE FROM preferences WHERE key = ?");
    return {};
  }

  QSqlError Load() {
    QSqlQuery query(_database);
    query.setForwardOnly(true);
    query.exec("SELECT key, value FROM preferences");
    while (query.next()) {
      if (const auto value = FromColumn(query.value(1))) {
        _values.insert(query.value(0).toString(), *value);
      }
    }
    // Also covers a failed exec, after which next returns false at once. Rows read before an error
    // stay in _values.
    return query.lastError();
  }

  // For a full or read-only folder. Without a shared-memory file the log can only be read under an
  // exclusive lock; failing that, the main file is read as it stands.
  void LoadWithoutWriting() {
    for (const char* mode : {"?mode=rw", "?immutable=1"}) {
      // Frees the connection name, which the failed Open or the previous mode still holds.
      Close();
      _database = QSqlDatabase::addDatabase("QSQLITE", kConnection);
      _database.setConnectOptions("QSQLITE_OPEN_URI");
      _database.setDatabaseName(
          QUrl::fromLocalFile(_folder.PathOf(kFileName)).toString(QUrl::FullyEncoded) + mode);
      if (!_database.open()) continue;
      QSqlQuery("PRAGMA locking_mode=EXCLUSIVE", _database).finish();
      if (!Load().isValid()) break;
    }
    Close();
    // Files written now would disagree with the preferences at the next start.
    _folder.StopWriting();
  }

  void Close() {
    // The queries and the handle go first; Qt warns about a connection that is removed while still
    // in use.
    _upsert.reset();
    _erase.reset();
    _database = {};
    QSqlDatabase::removeDatabase(kConnection);
  }

  // Keys that could not be written are tried again with the next write.
  void Flush() {
    // Unsaved keys are kept when this returns early, so the end of the outermost transaction
    // writes them together.
    if (_openTransactions > 0 || _unsaved.isEmpty() || !_folder.IsWriting()) return;
    if (const QSqlError error = WriteUnsaved(); error.isValid()) {
      // Undoes a half-written batch. All its keys are still in _unsaved, so the next attempt
      // repeats the whole batch.
      _database.rollback();
      _folder.ReportFailure(error.text());
      return;
    }
    _unsaved.clear();
    _folder.OnStored.Raise();
  }

  QSqlError WriteUnsaved() {
    // SQLite runs a single statement atomically by itself, so only a larger batch needs a
    // transaction.
    const bool several = _unsaved.size() > 1;
    if (several && !_database.transaction()) return _database.lastError();
    for (const QString& key : std::as_const(_unsaved)) {
      const auto value = _values.constFind(key);
      QSqlQuery& query = value == _values.cend() ? *_erase : *_upsert;
      query.bindValue(0, key);
      // Placeholders count from 0, and only the upsert has a second one.
      if (value != _values.cend()) query.bindValue(1, ToColumn(*value));
      if (!query.exec()) return query.lastError();
    }
    return several && !_database.commit() ? _database.lastError() : QSqlError();
  }

  DataFolder& _folder = Run::Current().Folder();
  QSqlDatabase _database;
  std::optional<QSqlQuery> _upsert;
  std::optional<QSqlQuery> _erase;
  // The values in force, whether or not they have reached the disk.
  QHash<QString, Value> _values;
  // Keys whose rows may differ from _values; cleared only after a successful write.
  QSet<QString> _unsaved;
  int _openTransactions = 0;
};

}  // namespace

// While one of these lives, changes show in reads at once but wait in memory for the write.
Preferences::Transaction::Transaction() { PerRun<Store>().BeginTransaction(); }

Preferences::Transaction::~Transaction() { PerRun<Store>().EndTransaction(); }

int Preferences::GetInt(const QString& key, int fallback) {
  return PerRun<Store>().Get(key, fallback);
}

float Preferences::GetFloat(const QString& key, float fallback) {
  return PerRun<Store>().Get(key, fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
  return PerRun<Store>().Get(key, fallback);
}

bool Preferences::GetFlag(const QString& key, bool fallback) {
  // A flag is stored as an int and only 1 means true: a stored 2 reads as false, whatever the
  // fallback.
  return GetInt(key, fallback ? 1 : 0) == 1;
}

void Preferences::SetInt(const QString& key, int value) { PerRun<Store>().Set(key, value); }

void Preferences::SetFloat(const QString& key, float value) { PerRun<Store>().Set(key, value); }

void Preferences::SetString(const QString& key, const QString& value) {
  PerRun<Store>().Set(key, value);
}

void Preferences::SetFlag(const QString& key, bool value) { SetInt(key, value ? 1 : 0); }

bool Preferences::HasKey(const QString& key) { return PerRun<Store>().Has(key); }

void Preferences::DeleteKey(const QString& key) { PerRun<Store>().Delete(key); }

}  // namespace hearts
