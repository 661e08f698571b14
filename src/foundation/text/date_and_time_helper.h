// Stored dates, the clock in the units that callers keep, and durations as texts. Dates are local
// time in the device's culture. A tick is 100 ns, counted from the start of year 1 in local time.
#pragma once

#include <QDateTime>
#include <cstdint>

namespace hearts {

struct DateAndTimeHelper {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  // Stands for no date.
  static QDateTime MinValue();
  // The form in which dates are stored: the short date and the time to the second.
  static QString ToText(const QDateTime& val);
  // `MinValue()` for a text that is empty or not a date; the second also says so on the console.
  static QDateTime ToDate(const QString& val);
  static QDateTime ConvertToDateTime(const QString& dateTime);
  // A stored form that is the same in every culture: "03/24/2025 18:05:00".
  static QString ToInvariantText(const QDateTime& val);
  static QDateTime FromInvariantText(const QString& val);
  static QString ToFormat(const QDateTime& val, const QString& format);

  // "05:00" up to an hour, "01:00:01" above.
  static QString SecondsToMinutesString(std::int64_t s);
  // "00:59" up to a minute, then "00:01:01"; whole days are dropped.
  static QString ToTime(std::int64_t second);
  // "1 hrs2 min5 sec".
  static QString GetSecondInFullTimeString(int second);

  static int GetCurrentEpochTime();
  static int GetRemainingTime(int expireTime);
  static bool UnixTimeExpired(std::int64_t epochSeconds, int offSecond = 0);

  static std::int64_t GetCurrentTimeInTick();
  static std::int64_t AddToCurrentTickTime(std::int64_t storeTimeInSec);
  static bool TickTimeExpired(std::int64_t timeStored, int offSecond = 0);
  static std::int64_t GetSecondInTick(int second) { return second * kTicksPerSecond; }
  static std::int64_t GetTickInSecond(std::int64_t ticks) { return ticks / kTicksPerSecond; }
  // The next midnight, and the ticks until then.
  static std::int64_t GetMidnightTimeInTick();
  static std::int64_t GetTodayRemainingTimeTillMidnight();
};

}  // namespace hearts
