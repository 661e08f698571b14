// Keyed values in one data file. An empty map writes nothing; a file that is missing or damaged, or
// that holds a key twice, loads as nothing.
#pragma once

#include <QVariantMap>
#include <map>

#include "foundation/files/file_crud.h"
#include "foundation/files/json_helper.h"
#include "foundation/reports/print_log.h"

namespace hearts {

struct DataWithKey {
  QString key;
  QString data;
  std::int64_t expire_time = 0;

  HEARTS_RECORD(key, data, expire_time)
};

struct DataSaveHelper {
  template <class T>
  static void SaveDictionaryToFile(const std::map<QString, T>& dictionary,
                                   const QString& fileName) {
    if (dictionary.empty()) return;
    std::vector<DataWithKey> entries;
    entries.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) entries.push_back({key, Json::Text(value)});
    const QString json = JsonHelper::ToJson(entries);
    PrintLog::Log("____data to store is : " + json);
    FileCRUD::SaveToFile(json, fileName);
  }

  // An entry that does not parse keeps its key, with no value.
  template <class T>
  static std::optional<std::map<QString, std::optional<T>>> LoadDataToDictionary(
      const QString& fileName) {
    const auto table = LoadDataToHashtable(fileName);
    if (!table) return std::nullopt;
    std::map<QString, std::optional<T>> dictionary;
    for (const auto& [key, text] : *table) {
      const auto& value = dictionary[key] = Json::Parse<T>(text);
      if (!value) qWarning("Parse failed: for:: %s::not such a record", qUtf8Printable(key));
    }
    return dictionary;
  }

  // Values are stored as their texts. False, and nothing written, when one is null.
  static bool SaveHashTableToFile(const QVariantMap& hashtable, const QString& fileName);
  static std::optional<std::map<QString, QString>> LoadDataToHashtable(const QString& fileName);
  static void DeleteFile(const QString& fileName) { FileCRUD::DeleteFile(fileName); }
};

}  // namespace hearts
