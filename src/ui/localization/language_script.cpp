/*
 * Loads a language's table into a hash once, then answers lookups from it. A translation may carry
 * a size after "~", which `text` cuts off and `sizeOf` reads, so a label needs both calls with the
 * same key.
 */
#include "ui/localization/language_script.h"

#include "foundation/reports/print_log.h"
#include "platform/core/numbers.h"
#include "ui/localization/csv_reader.h"

namespace hearts {

LanguageScript::LanguageScript(LanguageProperties properties, const QString& table)
    : _properties(std::move(properties)) {
  PrintLog::Log("lng: " + _properties.LocalizeTextAsset);
  if (_properties.FontSizeMultiplier <= 0) _properties.FontSizeMultiplier = 100;

  const auto rows = CSVReader::ParseCSV(table);
  // With no rows the hash stays empty, and each key is shown as it stands.
  if (rows.empty()) return;
  // The first row describes the language. The size in it yields to the one in the properties.
  bool isNumber = false;
  rows.front().value("target").remove('"').toInt(&isNumber);
  if (!isNumber) PrintLog::Warning("error parsing string ");
  // If a source text comes twice, the later row wins.
  for (const auto& row : std::span(rows).subspan(1)) _wordMap[row["source"]] = row["target"];
}

std::optional<QString> LanguageScript::Find(const QString& key) const {
  const auto found = _wordMap.constFind(key);
  return found == _wordMap.cend() ? std::nullopt : std::optional(*found);
}

QString LanguageScript::text(const QString& key, const QString& number) const {
  const auto translation = Find(key);
  QString shown = translation ? translation->section('~', 0, 0) : key;
  shown.replace(" <br> ", "\n");
  if (number.isEmpty()) return shown;
  // "Level xx" with "7" becomes "Level 7". In a text that has "{{number}}", an "xx" is left as it
  // is.
  return shown.replace(shown.contains("{{number}}") ? "{{number}}" : "xx", number);
}

int LanguageScript::sizeOf(const QString& key, int ownSize) const {
  const auto translation = Find(key);
  if (!translation) return ownSize;
  const QString suffix = translation->section('~', 1, 1);
  const int number = QString(suffix).remove('m').toInt();
  // No usable number in the suffix: the language's own percentage applies, so 50 at 92% becomes
  // 46. A key without a translation keeps `ownSize` unscaled.
  if (number <= 0) return Saturate<int>(ownSize * _properties.FontSizeMultiplier / 100);
  // For an `ownSize` of 50, "80m" gives 40, while "40" gives 40 whatever `ownSize` is.
  return suffix.contains('m') ? ownSize * number / 100 : number;
}

}  // namespace hearts
