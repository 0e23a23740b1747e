// Dates and times read by the system's parser (VarDateFromStr) under a UK and
// a US locale, weekdays, and the regional decimal separator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/platform_error.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

// Checks the date, time, weekday, decimal separator, clock and random number calls of
// Win32Platform. The parsing tests are table driven: each row carries a locale, and the test body
// builds a platform for that locale and compares what it reads with the row. Text that can't be
// read must surface as a PlatformError, whose number and source are both checked. Tests that pass
// no locale use the default-constructed platform, so the last one depends on the regional setting
// it is run under.
constexpr LCID kUk = 0x0809;
constexpr LCID kUs = 0x0409;

// One text with the date and weekday it must give under a locale. The same text may appear under
// both locales with different answers.
struct DateCase {
  LCID locale;
  const char* text;
  Date date;
  int weekday;  // Sunday = 1
};

class ParseDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTest, ReadsTheDateByTheLocale) {
  const DateCase& c = GetParam();
  Win32Platform platform(c.locale);
  const Date date = platform.ParseDate(c.text);
  EXPECT_EQ(date, c.date) << c.text << " read as " << date.year << "-" << date.month << "-"
                          << date.day;
  // The weekday is taken from the date just parsed, not from the expected one, so this checks the
  // two calls used in sequence.
  EXPECT_EQ(platform.Weekday(date), c.weekday);
}

// "06/07/2026" is a valid date in either order, so a parser that ignored the locale would return a
// wrong date here rather than an error. The row with "15:00" after the date shows that ParseDate
// drops the time.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDateTest,
    ::testing::Values(DateCase{kUk, "18/12/2026", {2026, 12, 18}, 6},  // a Friday
                      DateCase{kUk, "06/07/2026", {2026, 7, 6}, 2},    // 6 July, a Monday
                      DateCase{kUk, "1/1/2027", {2027, 1, 1}, 6},
                      DateCase{kUk, "29/02/2028", {2028, 2, 29}, 3},
                      DateCase{kUk, "18/12/2026 15:00", {2026, 12, 18}, 6},
                      DateCase{kUs, "06/07/2026", {2026, 6, 7}, 1},  // June 7, a Sunday
                      DateCase{kUs, "12/18/2026", {2026, 12, 18}, 6},
                      DateCase{kUs, "7/4/2026", {2026, 7, 4}, 7}));  // a Saturday

struct TimeCase {
  LCID locale;
  const char* text;
  int seconds;
};

class ParseTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ParseTimeTest, ReadsTheTimeOfDay) {
  const TimeCase& c = GetParam();
  Win32Platform platform(c.locale);
  EXPECT_EQ(platform.ParseTime(c.text).secondsSinceMidnight, c.seconds) << c.text;
}

// Expected values are seconds since midnight: "12:45:30" gives 43200 + 2700 + 30 = 45930. In the
// last row the date is dropped and 19:45 gives 71100.
INSTANTIATE_TEST_SUITE_P(Table, ParseTimeTest,
                         ::testing::Values(TimeCase{kUk, "15:00", 15 * 3600},
                                           TimeCase{kUs, "15:00", 15 * 3600},
                                           TimeCase{kUk, "3:00 PM", 15 * 3600},
                                           TimeCase{kUs, "3:00 PM", 15 * 3600},
                                           TimeCase{kUs, "9:30 AM", 9 * 3600 + 30 * 60},
                                           TimeCase{kUk, "00:00", 0},
                                           TimeCase{kUk, "12:45:30", 12 * 3600 + 45 * 60 + 30},
                                           TimeCase{kUk, "18/12/2026 19:45", 19 * 3600 + 45 * 60}));

struct NotADate {
  const char* text;
};

class NotADateTest : public ::testing::TestWithParam<NotADate> {};

TEST_P(NotADateTest, RaisesTypeMismatch) {
  Win32Platform platform(kUk);
  const std::string text = GetParam().text;
  try {
    platform.ParseDate(text);
    // Reached only if the call returned. The failure is non-fatal, so ParseTime is still tried
    // with the same text.
    ADD_FAILURE() << "ParseDate accepted " << text;
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kTypeMismatch);
    // Both parsers raise the same number, so the source is what tells which of them refused the
    // text.
    EXPECT_EQ(error.source(), "DateValue");
  }
  try {
    platform.ParseTime(text);
    ADD_FAILURE() << "ParseTime accepted " << text;
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kTypeMismatch);
    EXPECT_EQ(error.source(), "TimeValue");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NotADateTest,
                         ::testing::Values(NotADate{""}, NotADate{"Porthaven"},
                                           NotADate{"31/02/2026x"}, NotADate{"25:99"},
                                           NotADate{"End Fixtures"}));

// The last date, 30 December 1899, is day zero of the system's automation dates and a Saturday,
// hence 7.
TEST(Weekday, SundayIsOne) {
  Win32Platform platform(kUk);
  EXPECT_EQ(platform.Weekday({2026, 12, 20}), 1);
  EXPECT_EQ(platform.Weekday({2026, 12, 26}), 7);
  EXPECT_EQ(platform.Weekday({1899, 12, 30}), 7);
}

// 30 February must be refused, not rolled over into March.
TEST(Weekday, InvalidDateRaisesError5) {
  Win32Platform platform(kUk);
  try {
    platform.Weekday({2026, 2, 30});
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kInvalidProcedureCall);
  }
}

TEST(DecimalSeparator, FollowsTheLocale) {
  EXPECT_EQ(Win32Platform(kUk).DecimalSeparator(), '.');
  EXPECT_EQ(Win32Platform(0x0407).DecimalSeparator(), ',');  // German
}

TEST(Clock, TodayAndNowAgreeWithTheSecondsSinceMidnight) {
  Win32Platform platform;
  const Date today = platform.Today();
  EXPECT_TRUE(IsValidDate(today.year, today.month, today.day));
  EXPECT_GE(today.year, 2024);
  const int now = platform.TimeNow().secondsSinceMidnight;
  const double seconds = platform.SecondsSinceMidnight();
  // TimeNow is read first and holds whole seconds, so the later reading can't be smaller within a
  // day. The two seconds of room cover the dropped fraction and the time between the calls.
  EXPECT_GE(seconds, now);
  EXPECT_LT(seconds, now + 2.0);
}

TEST(Random, DrawsInTheUnitIntervalAndReseeds) {
  Win32Platform platform;
  for (int i = 0; i < 1000; ++i) {
    const float r = platform.Rnd();
    ASSERT_GE(r, 0.0f);
    // The interval is half open: 0 may be drawn, 1 may not.
    ASSERT_LT(r, 1.0f);
  }
  platform.Randomize();
  EXPECT_LT(platform.Rnd(), 1.0f);
}

// The platform as the programs make it reads dates by the user's own
// regional settings. ctest runs this once under a UK and once under a US
// setting, naming the one it chose in PORTHAVEN_EXPECTED_REGION.
TEST(UserRegionalSettings, DecideHowTheProgramsReadDates) {
  const char* expected = std::getenv("PORTHAVEN_EXPECTED_REGION");
  // Skipping returns from the test, so the pointer is not null where a string is made from it
  // below.
  if (!expected) GTEST_SKIP() << "run by ctest with a regional setting";
  Win32Platform platform;
  const Date date = platform.ParseDate("06/07/2026");
  // The parentheses around each Date keep the macro from splitting its arguments at the commas
  // inside the braces. A value other than "uk" expects the US reading, 7 June.
  EXPECT_EQ(date, std::string(expected) == "uk" ? (Date{2026, 7, 6}) : (Date{2026, 6, 7}))
      << expected << ": read as " << date.year << "-" << date.month << "-" << date.day;
}

}  // namespace
}  // namespace porthaven
