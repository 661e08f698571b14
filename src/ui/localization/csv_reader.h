// Reads comma-separated text whose first line names the columns.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace hearts {

struct CSVReader {
  using Row = QHash<QString, QString>;

  // A field in double quotes may hold commas. A line with a blank field, or with the wrong number
  // of them, is logged and skipped.
  static std::vector<Row> ParseCSV(const QString& csvData);
};

}  // namespace hearts
