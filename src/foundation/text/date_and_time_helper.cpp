/*
 * Converts between dates, their stored texts, tick counts and readable durations. Stored dates
 * pass through `StoredPattern` on the way out and `Parse` on the way in, so the two must agree;
 * whatever cannot be read becomes `MinValue()`. The clock functions start from `Time::LocalNow()`,
 * either as epoch seconds or as ticks. These two scales have different origins and units, so a
 * moment kept in one must be checked with the expiry function of the same one.
 */
#include "foundation/text/date_and_time_helper.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/core/numbers.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

constexpr auto kInvariantPattern = "MM/dd/yyyy HH:mm:ss";

// Qt's short date may have a two-digit year, and its long time names the zone.
QString StoredPattern(const QLocale& locale) {
  // Widens the year to four digits, so "M/d/yy" becomes "M/d/yyyy"; with two, the century would be
  // lost on reading back.
  const QString date =
      locale.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
  // An AM/PM marker in the locale's own time format decides between the two clocks. Without the
  // marker in the stored text, 6 in the morning and 6 in the evening would look alike.
  const bool twelveHours =
      locale.timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive);
  return date + (twelveHours ? " h:mm:ss AP" : " HH:mm:ss");
}

QDateTime Parse(const QString& text) {
  if (text.isEmpty()) return {};
  const QLocale locale;
  const QDateTime parsed = locale.toDateTime(text, StoredPattern(locale));
  // Texts in ISO form are accepted second and moved to local time, as the rest of the code
  // expects. If both attempts fail the result is invalid, which callers must test.
  return parsed.isValid() ? parsed : QDateTime::fromString(text, Qt::ISODate).toLocalTime();
}

QString ClockText(std::initializer_list<std::int64_t> fields) {
  QStringList texts;
  // Pads to two digits but never cuts: 5 becomes "05" and 100 stays "100".
  for (const std::int64_t field : fields) texts << QString::number(field).rightJustified(2, '0');
  return texts.join(':');
}

std::int64_t TicksAtStartOf(QDate day) {
  // 2 January of year 1 is one day on, or 864,000,000,000 ticks.
  return QDate(1, 1, 1).daysTo(day) * kDay * DateAndTimeHelper::kTicksPerSecond;
}

}  // namespace

QDateTime DateAndTimeHelper::MinValue() { return {QDate(1, 1, 1), QTime(0, 0), Qt::UTC}; }

QString DateAndTimeHelper::ToText(const QDateTime& val) {
  const QLocale locale;
  return locale.toString(val, StoredPattern(locale));
}

QDateTime DateAndTimeHelper::ToDate(const QString& val) {
  const QDateTime parsed = Parse(val);
  // Any date in year 1 counts as no date. `Parse` yields local time, while `MinValue()` is UTC, so
  // returning the constant itself keeps comparisons with it true.
  return parsed.isValid() && parsed.date().year() > 1 ? parsed : MinValue();
}

QDateTime DateAndTimeHelper::ConvertToDateTime(const QString& dateTime) {
  if (!dateTime.isEmpty() && !Parse(dateTime).isValid()) {
    qInfo("Error converting provided date string to DateTime: %s", qUtf8Printable(dateTime));
  }
  return ToDate(dateTime);
}

// Neither milliseconds nor a zone are written, and the text is read back as local time, so `val`
// should be local too.
QString DateAndTimeHelper::ToInvariantText(const QDateTime& val) {
  return val.toString(kInvariantPattern);
}

QDateTime DateAndTimeHelper::FromInvariantText(const QString& val) {
  const QDateTime parsed = QDateTime::fromString(val, kInvariantPattern);
  return parsed.isValid() ? parsed : MinValue();
}

QString DateAndTimeHelper::ToFormat(const QDateTime& val, const QString& format) {
  QString text = QLocale().toString(val, format);
  qInfo("%s", qUtf8Printable(text));
  return text;
}

QString DateAndTimeHelper::SecondsToMinutesString(std::int64_t s) {
  // The limit is inclusive: 3600 gives "60:00", and 3601 gives "01:00:01".
  if (s <= kHour) return ClockText({s / kMinute, s % kMinute});
  return ClockText({s / kHour, s % kHour / kMinute, s % kMinute});
}

QString DateAndTimeHelper::ToTime(std::int64_t second) {
  if (second <= kMinute) return ClockText({second / kMinute, second % kMinute});
  // 60 seconds still gives "01:00" above. 90,000 seconds, which is 25 hours, gives "01:00:00"
  // because the whole day is dropped.
  return ClockText({second % kDay / kHour, second % kHour / kMinute, second % kMinute});
}

QString DateAndTimeHelper::GetSecondInFullTimeString(int second) {
  if (second == 0) return "0 sec";
  // Leaves out parts that are zero, so 7200 gives "2 hrs". A negative duration gives an empty
  // text.
  const auto part = [](std::int64_t count, const char* unit) {
    return count > 0 ? QString::number(count) + unit : QString();
  };
  // Exactly 3600 does not count as an hour and comes out as "60 min". For 3725 the hour is taken
  // off first, and the remaining 125 seconds give 2 minutes.
  const std::int64_t hours = second > kHour ? second / kHour : 0;
  return part(hours, " hrs") + part((second - hours * kHour) / kMinute, " min") +
         part(second % kMinute, " sec");
}

int DateAndTimeHelper::GetCurrentEpochTime() {
  return Saturate<int>(Time::LocalNow().toSecsSinceEpoch());
}

// Negative once the moment has passed.
int DateAndTimeHelper::GetRemainingTime(int expireTime) {
  return SaturatingAdd(expireTime, -GetCurrentEpochTime());
}

bool DateAndTimeHelper::UnixTimeExpired(std::int64_t epochSeconds, int offSecond) {
  // Drops the sign, so -1000 is treated as 1000. The saturating product also copes with the lowest
  // 64-bit value, whose positive counterpart does not fit.
  const std::int64_t moment = SaturatingMultiply(epochSeconds, epochSeconds < 0 ? -1 : 1);
  // A positive offset makes the moment expire early: with 60, a moment of 1000 has expired from
  // 940 on.
  return moment <= Time::LocalNow().toSecsSinceEpoch() + offSecond;
}

std::int64_t DateAndTimeHelper::GetCurrentTimeInTick() {
  const QDateTime now = Time::LocalNow();
  // Built from the date and time shown on the clock, to the millisecond: half past one second
  // after midnight adds 15,000,000 ticks.
  return TicksAtStartOf(now.date()) + now.time().msecsSinceStartOfDay() * (kTicksPerSecond / 1000);
}

std::int64_t DateAndTimeHelper::AddToCurrentTickTime(std::int64_t storeTimeInSec) {
  return SaturatingAdd(GetCurrentTimeInTick(), SaturatingMultiply(storeTimeInSec, kTicksPerSecond));
}

bool DateAndTimeHelper::TickTimeExpired(std::int64_t timeStored, int offSecond) {
  // Strict, unlike `UnixTimeExpired`: a time equal to the present one has not expired yet.
  return timeStored < AddToCurrentTickTime(offSecond);
}

std::int64_t DateAndTimeHelper::GetMidnightTimeInTick() {
  return TicksAtStartOf(Time::LocalNow().date().addDays(1));
}

std::int64_t DateAndTimeHelper::GetTodayRemainingTimeTillMidnight() {
  // Measured on the wall clock: at 23:00 this is 36,000,000,000 ticks, one hour.
  return GetMidnightTimeInTick() - GetCurrentTimeInTick();
}

}  // namespace hearts
