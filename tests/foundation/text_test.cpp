/*
 * Checks how numbers, durations, dates and address parameters are turned into text. Most tests
 * feed a table of numbers and expected texts through one shared helper. The formatters differ in
 * where shortening starts and whether decimals are cut or rounded, so each has its own table.
 */
#include "foundation/scenes/orvek_util.h"
#include "foundation/text/conversion_from_string.h"
#include "foundation/text/date_and_time_helper.h"
#include "foundation/text/number_formatter.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Texts = RunTest;
using Dates = DateAndTimeHelper;

void ExpectTexts(const auto& write, std::initializer_list<std::pair<std::int64_t, QString>> cases) {
  for (const auto& [number, text] : cases) EXPECT_EQ(write(number), text) << number;
}

TEST_F(Texts, ShortFormsCutTheirDecimals) {
  // Decimals are cut and trailing zeros dropped: 2050 gives 2.0 and so "2K", and 12,345 gives
  // "12.34K". T is the largest unit, so INT64_MAX keeps a long whole part.
  ExpectTexts([](std::int64_t n) { return NumberFormatter::FormatNumberToMillion(n); },
              {{-5000, "-5000"},
               {500, "500"},
               {1999, "1.9K"},
               {2050, "2K"},
               {12'300, "12.3K"},
               {12'345, "12.34K"},
               {150'500, "150.5K"},
               {1'050'000, "1M"},
               {2'500'000'000, "2.5B"},
               {INT64_MAX, "9223372T"}});
  // The limit itself already leaves the comma form: 9998 gets its comma, 9999 does not.
  ExpectTexts([](std::int64_t n) { return NumberFormatter::AddCommaOrFormat(n, 9999); },
              {{9998, "9,998"}, {9999, "9999"}, {12'345, "12.34K"}});
  ExpectTexts([](std::int64_t n) { return NumberFormatter::ToShortFormat(n); },
              {{9999, "9999"}, {10'000, "10K"}, {1'259'000, "1.25M"}});
  // This form shortens from 1000 on, while ToShortFormat above leaves 9999 whole.
  ExpectTexts(NumberFormatter::FormatNumberTo3Char,
              {{999, "999"}, {1000, "1K"}, {1050, "1.05K"}, {2100, "2.1K"}, {999'999, "999.99K"}});
  EXPECT_EQ(NumberFormatter::FormatNumberToMillion(12'345.0, 0, true), "12K");
}

TEST_F(Texts, TheCountersFormRoundsThousandsAndCutsMillions) {
  // 12,345 rounds up to "12.35K", but 1,239,567 is cut to "1.23M". The unit is settled before
  // rounding, so 999,999 becomes "1000K", not "1M".
  ExpectTexts(OrvekUtil::FormatNumberToMillion, {{9999, "9999"},
                                                 {10'000, "10K"},
                                                 {12'345, "12.35K"},
                                                 {999'999, "1000K"},
                                                 {1'239'567, "1.23M"},
                                                 {250'000'000, "250M"},
                                                 {12'345'678'000'000, "12345678M"}});
}

TEST_F(Texts, DurationsChangeTheirFormAboveAnHour) {
  // Exactly 3600 seconds still reads as minutes. Hours are not folded into days, so 360,000
  // seconds give 100 hours.
  ExpectTexts(Dates::SecondsToMinutesString,
              {{0, "00:00"}, {3600, "60:00"}, {3661, "01:01:01"}, {360'000, "100:00:00"}});
  // ToTime adds the hours from 61 seconds on and drops whole days: 86,401 is one day and one
  // second, which leaves "00:00:01".
  ExpectTexts(Dates::ToTime, {{60, "01:00"}, {61, "00:01:01"}, {86'401, "00:00:01"}});
  ExpectTexts(Dates::GetSecondInFullTimeString,
              {{0, "0 sec"}, {3600, "60 min"}, {3725, "1 hrs2 min5 sec"}});
}

TEST_F(Texts, AStoredDateReadsBackInEveryCulture) {
  const QLocale before;
  const QDateTime evening({2025, 3, 4}, {21, 5, 9});
  // Cultures differ in date order, separators and digits, so text written under one must read back
  // to the same second.
  for (const char* name :
       {"C", "en_US", "en_GB", "de_DE", "ru_RU", "ja_JP", "ko_KR", "ar_EG", "hu_HU"}) {
    QLocale::setDefault(QLocale(name));
    EXPECT_EQ(Dates::ToDate(Dates::ToText(evening)), evening) << name;
    EXPECT_EQ(Dates::ToDate(Dates::ToText(Dates::MinValue())), Dates::MinValue()) << name;
  }
  QLocale::setDefault(before);
  // Unreadable text yields MinValue, which is why MinValue itself must also survive the round trip
  // above.
  EXPECT_EQ(Dates::ToDate("soon"), Dates::MinValue());
}

TEST_F(Texts, MomentsAreExactToTheSecond) {
  clock.SetLocalNow(QDateTime({2025, 12, 31}, {23, 59, 30}));
  EXPECT_EQ(Dates::GetTickInSecond(Dates::GetTodayRemainingTimeTillMidnight()), 30);
  // A moment equal to now already counts as expired; one second later does not.
  EXPECT_TRUE(Dates::UnixTimeExpired(Dates::GetCurrentEpochTime()));
  EXPECT_FALSE(Dates::UnixTimeExpired(Dates::GetCurrentEpochTime() + 1));
}

TEST_F(Texts, AValueCannotAddAParameterToAnAddress) {
  // The "&" and "=" inside the second value are escaped, so it stays one value of id.
  EXPECT_EQ(AppendToString::AddUrlParam("page", "id", {"1", "2&admin=1"}),
            "page?id=1&id=2%26admin%3D1");
}

}  // namespace

}  // namespace hearts
