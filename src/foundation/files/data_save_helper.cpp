/*
 * Turns a map of values into a list of key and text records and back, by way of one JSON data
 * file.
 */
#include "foundation/files/data_save_helper.h"

namespace hearts {

bool DataSaveHelper::SaveHashTableToFile(const QVariantMap& hashtable, const QString& fileName) {
  std::vector<DataWithKey> entries;
  for (auto each = hashtable.begin(); each != hashtable.end(); ++each) {
    if (each.value().isNull()) return false;
    entries.push_back({each.key(), each.value().toString()});
  }
  if (!entries.empty()) FileCRUD::SaveToFile(JsonHelper::ToJson(entries), fileName);
  // True means that the values were accepted; a write that fails is only logged by `SaveToFile`.
  return true;
}

std::optional<std::map<QString, QString>> DataSaveHelper::LoadDataToHashtable(
    const QString& fileName) {
  // A missing file becomes an empty text, which does not parse, so it ends in the same `nullopt`
  // as a damaged one.
  const QString text = FileCRUD::LoadFromFile(fileName).value_or(QString());
  const auto entries = JsonHelper::FromJsonWithObject<DataWithKey>(text);
  if (!entries) return std::nullopt;
  std::map<QString, QString> table;
  for (const DataWithKey& entry : *entries) {
    if (!table.emplace(entry.key, entry.data).second) return std::nullopt;
  }
  return table;
}

}  // namespace hearts
