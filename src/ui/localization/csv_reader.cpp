/*
 * Turns the text into one hash per data line, keyed by the header's column names. Lines that fail
 * a check are left out, so the result may be shorter than the table, or empty.
 */
#include "ui/localization/csv_reader.h"

#include <QRegularExpression>

#include "foundation/reports/print_log.h"

namespace hearts {
namespace {

QStringList FieldsOf(const QString& line) {
  // Quoted text without its quotes, or a run without commas, or the empty place between two
  // commas: `a,"b,c",,d` gives `a`, `b,c`, an empty field and `d`. A comma at the end of a line
  // adds no field.
  static const QRegularExpression kField(R"re("([^"]*)"|([^,]+)|(?<=,)(?=,))re");
  QStringList fields;
  for (const auto& match : kField.globalMatch(line)) {
    // At most one group takes part in a match, and the other is empty.
    fields.append(match.captured(1) + match.captured(2));
  }
  return fields;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::ParseCSV(const QString& csvData) {
  const QStringList lines = csvData.split('\n');
  // Splitting gives at least one line, even for empty text. Trimming also takes off the carriage
  // return of a Windows line end.
  const QStringList header = FieldsOf(lines.front().trimmed());
  std::vector<Row> rows;
  for (qsizetype number = 1; number < lines.size(); ++number) {
    const QString line = lines[number].trimmed();
    if (line.isEmpty()) continue;
    const QStringList fields = FieldsOf(line);
    if (fields.size() != header.size()) {
      PrintLog::Error(QString("Row %1 does not match header count. Skipping...").arg(number));
      continue;
    }
    const auto blank = std::ranges::find_if(
        fields, [](const QString& field) { return field.trimmed().isEmpty(); });
    if (blank != fields.end()) {
      PrintLog::Warning(QString("Row %1 has an empty value for '%2'. Skipping...")
                            .arg(number)
                            .arg(header[blank - fields.begin()]));
      continue;
    }
    Row& row = rows.emplace_back();
    for (qsizetype column = 0; column < header.size(); ++column)
      row[header[column]] = fields[column];
  }
  return rows;
}

}  // namespace hearts
