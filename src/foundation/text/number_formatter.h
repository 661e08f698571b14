// Amounts for labels: with thousands separators, or in a short form (K, M, B, T) that cuts its
// decimals and so never shows more than there is.
#pragma once

#include <QLocale>
#include <QString>
#include <concepts>
#include <cstdint>

namespace hearts {

class NumberFormatter {
 public:
  static QString AddComma(std::int64_t number);
  static QString AddCommaOrFormat(std::int64_t number, std::int64_t maxValueToAddComma);

  // Plain digits up to `minFormatValue`; then 1.9K, 12.34K, 150.5K, 1.2M.
  static QString FormatNumberToMillion(std::int64_t num, std::int64_t minFormatValue = 0,
                                       bool removeDecimalAbove1K = false);
  static QString FormatNumberToMillion(std::floating_point auto num, double minFormatValue = 0,
                                       bool removeDecimalAbove1K = false) {
    return ToMillion(num, minFormatValue, removeDecimalAbove1K, QLocale());
  }
  // Plain digits below 10,000; then 12.34K, 150.5K, 1.25M.
  static QString ToShortFormat(std::int64_t num, double minFormatValue = 0);
  // 1.23K, 999.99K.
  static QString FormatNumberTo3Char(std::int64_t num);
  // The nearest amount that the short forms show exactly.
  static double RoundOffForShortFormat(std::int64_t num, double minFormatValue = 0);

 private:
  static QString ToMillion(double num, double minFormatValue, bool removeDecimalAbove1K,
                           QLocale plainLocale);
};

}  // namespace hearts
