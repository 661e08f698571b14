/*
 * Turns texts into numbers, coloured labels, UUIDs and URLs. The functions keep no state and can
 * be called in any order; input that cannot be converted is logged and answered with 0 or nothing.
 */
#include "foundation/text/conversion_from_string.h"

#include <QUrl>
#include <array>

#include "foundation/reports/print_log.h"
#include "platform/services/device.h"

namespace hearts {

int ConversionFromString::ToInt(const QString& val) {
  bool parsed = false;
  const int number = val.toInt(&parsed);
  // `toInt` also fails on numbers beyond the range of int, so "2147483648" is logged and gives 0.
  // An empty text gives 0 silently.
  if (!parsed && !val.isEmpty()) PrintLog::Error("Conversion error: " + val + " is not an integer");
  return number;
}

QString ConversionFromString::ColorIt(const QString& val, ColorType color) {
  // Same order as `ColorType`, whose value is the index; a colour added to one must be added at
  // the same place in the other.
  static constexpr std::array kNames = {
      "Aqua",   "Black",     "Blue",   "Brown",   "Cyan",   "Darkblue", "Fuchsia", "Green",
      "Grey",   "Lightblue", "Lime",   "Magenta", "Maroon", "Navy",     "Olive",   "Orange",
      "Purple", "Red",       "Silver", "Teal",    "White",  "Yellow"};
  return QString("<Color=%1>%2</Color>").arg(kNames.at(static_cast<std::size_t>(color)), val);
}

std::optional<QString> ConversionFromString::ToUUID(const QString& val) {
  if (val.size() < 32) {
    PrintLog::Warning("Error: converting to UUID: the text has fewer than 32 characters");
    return std::nullopt;
  }
  // Cuts by position without checking for hex digits, and drops what follows character 32. The
  // input must have no dashes yet, or they would be counted as digits.
  return QStringList{val.mid(0, 8), val.mid(8, 4), val.mid(12, 4), val.mid(16, 4), val.mid(20, 12)}
      .join('-');
}

void ConversionFromString::CopyToClipboard(const QString& str) { Device::CopyToClipboard(str); }

QString AppendToString::AddUrlParam(const QString& val, const QString& field,
                                    const QStringList& fieldValues) {
  QStringList parameters;
  // The field is repeated for each value: "id" with "a b" and "c" gives ?id=a%20b&id=c. Only the
  // values are encoded, and `val` should not have a query yet, since a question mark is added.
  for (const QString& value : fieldValues)
    parameters << field + "=" + QUrl::toPercentEncoding(value);
  return parameters.isEmpty() ? val : val + "?" + parameters.join('&');
}

}  // namespace hearts
