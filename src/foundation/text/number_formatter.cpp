/*
 * Turns amounts into label texts. The K, M, B and T forms mostly come from tables of `ShortForm`
 * rows: `Shorten` picks the row and divides, and `FormatNumberHelper` cuts the decimals and adds
 * the letter. `FormatNumberTo3Char` works in whole numbers instead and has no T. Amounts at or
 * below a caller's `minFormatValue` skip the tables and stay plain digits.
 */
#include "foundation/text/number_formatter.h"

#include <cmath>
#include <optional>

namespace hearts {
namespace {

// A short form holds from its magnitude up to that of the row before it.
struct ShortForm {
  double from;
  double divisor;
  // The most decimals shown; 0 leaves only the whole part.
  int decimals;
  char mile;
};

// Cuts the text instead of rounding: "12.345" with two places gives 12.34K. A fraction that is
// empty or a lone 0 disappears with its point, so 1,050 at one place gives 1K.
QString FormatNumberHelper(const QString& numToString, char mile, int floatPoints) {
  const QString whole = numToString.section('.', 0, 0);
  const QString fraction = numToString.section('.', 1).left(floatPoints);
  return (fraction.isEmpty() || fraction == "0" ? whole : whole + '.' + fraction) + mile;
}

std::optional<QString> Shorten(double num, std::initializer_list<ShortForm> forms) {
  for (const ShortForm& form : forms) {
    // The first row that fits wins, so the rows must run from the largest `from` to the smallest;
    // otherwise a million would stop at a K row.
    if (std::abs(num) < form.from) continue;
    // `QString::number` writes a point in every locale, which the helper splits on. Fifteen digits
    // hide the binary noise of the division, which cutting could otherwise turn into a digit too
    // low.
    return FormatNumberHelper(QString::number(num / form.divisor, 'g', 15), form.mile,
                              form.decimals);
  }
  return std::nullopt;
}

}  // namespace

QString NumberFormatter::AddComma(std::int64_t number) {
  QLocale locale;
  // Brings the group separators back if the default locale was set to omit them.
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale.toString(static_cast<qlonglong>(number));
}

// With a limit of 10,000, 9,999 keeps its digits and separator, and 12,345 becomes 12.34K.
QString NumberFormatter::AddCommaOrFormat(std::int64_t number, std::int64_t maxValueToAddComma) {
  return number < maxValueToAddComma ? AddComma(number)
                                     : FormatNumberToMillion(number, maxValueToAddComma);
}

QString NumberFormatter::FormatNumberToMillion(std::int64_t num, std::int64_t minFormatValue,
                                               bool removeDecimalAbove1K) {
  // Returns before the conversion to double, so large plain amounts keep every digit.
  if (num <= minFormatValue) return QString::number(num);
  return ToMillion(static_cast<double>(num), static_cast<double>(minFormatValue),
                   removeDecimalAbove1K, QLocale::c());
}

QString NumberFormatter::ToMillion(double num, double minFormatValue, bool removeDecimalAbove1K,
                                   QLocale plainLocale) {
  plainLocale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString plain = plainLocale.toString(num, 'g', 15);
  if (num <= minFormatValue) return plain;
  // `removeDecimalAbove1K` changes only the rows from 10,000 up to a million: 150,567 gives 150K
  // instead of 150.5K, while 1,900 stays 1.9K.
  return Shorten(num, {{1e12, 1e12, 1, 'T'},
                       {1e9, 1e9, 1, 'B'},
                       {1e6, 1e6, 1, 'M'},
                       {1e5, 1e3, removeDecimalAbove1K ? 0 : 1, 'K'},
                       {1e4, 1e3, removeDecimalAbove1K ? 0 : 2, 'K'},
                       {1e3, 1e3, 1, 'K'}})
      .value_or(plain);
}

QString NumberFormatter::ToShortFormat(std::int64_t num, double minFormatValue) {
  const auto value = static_cast<double>(num);
  if (value <= minFormatValue) return QString::number(num);
  // Has no row below 10,000, so 9,999 falls through to plain digits. Above 100 million one decimal
  // is dropped: 1,259,000 gives 1.25M and 125,900,000 gives 125.9M.
  QString text = Shorten(value, {{1e12, 1e12, 1, 'T'},
                                 {1e9, 1e9, 1, 'B'},
                                 {1e8, 1e6, 1, 'M'},
                                 {1e6, 1e6, 2, 'M'},
                                 {1e5, 1e3, 1, 'K'},
                                 {1e4, 1e3, 2, 'K'}})
                     .value_or(QString::number(num));
  if (std::abs(value) >= 1e9) qInfo("$$$$ %s", qUtf8Printable(text.chopped(1)));
  return text;
}

QString NumberFormatter::FormatNumberTo3Char(std::int64_t num) {
  for (const auto& [unit, suffix] :
       {std::pair{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}) {
    // Negative amounts are below each unit and so end as plain digits.
    if (num < unit) continue;
    // Whole hundredths of the unit, cut by integer division: 1,239 gives 123 and then 1.23K, and
    // 999,999 stays 999.99K.
    const std::int64_t hundredths = num / (unit / 100);
    // The padding keeps the zero in 1.05K, where the remainder is just 5; zeros at the end are
    // then removed, so 1,500 gives 1.5K.
    QString fraction = QString::number(hundredths % 100).rightJustified(2, '0');
    while (fraction.endsWith('0')) fraction.chop(1);
    if (!fraction.isEmpty()) fraction.prepend(QLocale().decimalPoint());
    return QString::number(hundredths / 100) + fraction + suffix;
  }
  return QString::number(num);
}

double NumberFormatter::RoundOffForShortFormat(std::int64_t num, double minFormatValue) {
  const auto value = static_cast<double>(num);
  if (value <= minFormatValue) return value;
  for (const auto& [from, step] :
       {std::pair{1e11, 1e8}, {1e9, 1e9}, {1e8, 1e6}, {1e6, 1e5}, {1e4, 1e3}, {1e3, 1e2}}) {
    // Rounds to the nearest step, so the result can exceed the amount: 12,600 becomes 13,000. In
    // the default rounding mode a half goes to the even step, so 12,500 becomes 12,000.
    if (std::abs(value) >= from) return std::nearbyint(value / step) * step;
  }
  return value;
}

}  // namespace hearts
