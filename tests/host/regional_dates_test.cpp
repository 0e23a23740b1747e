/*
 * Runs ParseRegionalDateTime over tables of texts and checks the date, the order its parts were
 * read in, the time of day, and the refusal of texts that are neither. The setting decides only
 * which order is tried first, so one text can give different dates under UK and US.
 */
#include <gtest/gtest.h>

#include "platform/host/regional_dates.h"

namespace porthaven {
namespace {

TEST(RegionalDates, ReadsDatesUnderEachSetting) {
  struct Case {
    const char* text;
    Regional regional;
    Date expected;
    DateOrder order;
    bool twoDigitYear;
  };
  using enum DateOrder;
  // Without a year the one passed in is used, so 18/12 gives 2025. There is no 31 April, so 31/4
  // falls through to April 2031, and a missing day becomes the 1st. Two-digit years up to 49 land
  // in the 2000s and 50 in the 1900s, while 100 is taken as written. A time alone carries the date
  // 30 December 1899.
  const Case cases[] = {
      {"18/12/2026", Regional::UK, {2026, 12, 18}, DayMonthYear, false},
      {"06/07/2026", Regional::UK, {2026, 7, 6}, DayMonthYear, false},
      {"06/07/2026", Regional::US, {2026, 6, 7}, MonthDayYear, false},
      {"12/18/2026", Regional::US, {2026, 12, 18}, MonthDayYear, false},
      // Where the setting's own order gives no real date, the other is read.
      {"12/18/2026", Regional::UK, {2026, 12, 18}, MonthDayYear, false},
      {"26/12/2026", Regional::US, {2026, 12, 26}, DayMonthYear, false},
      // Then year first, in either order of month and day.
      {"13/12/14", Regional::US, {2013, 12, 14}, YearMonthDay, true},
      {"14/13/12", Regional::UK, {2014, 12, 13}, YearDayMonth, true},
      {"2026-12-18", Regional::US, {2026, 12, 18}, YearMonthDay, false},
      // Two numbers are a day and a month, or else a month and a year.
      {"18/12", Regional::UK, {2025, 12, 18}, DayMonth, false},
      {"12/1", Regional::US, {2025, 12, 1}, MonthDay, false},
      {"31/4", Regional::UK, {2031, 4, 1}, YearMonth, true},
      {"12/2026", Regional::UK, {2026, 12, 1}, MonthYear, false},
      {"18-12-26", Regional::UK, {2026, 12, 18}, DayMonthYear, true},
      {"1/1/49", Regional::UK, {2049, 1, 1}, DayMonthYear, true},
      {"1/1/50", Regional::UK, {1950, 1, 1}, DayMonthYear, true},
      {"1/1/100", Regional::UK, {100, 1, 1}, DayMonthYear, false},
      {"26 12 2026", Regional::UK, {2026, 12, 26}, DayMonthYear, false},
      {",26, 12, 2026", Regional::UK, {2026, 12, 26}, DayMonthYear, false},
      {"18 December 2026", Regional::US, {2026, 12, 18}, MonthName, false},
      {"Saturday, 19 Dec 2026", Regional::UK, {2026, 12, 19}, MonthName, false},
      {"December 18, 26", Regional::UK, {2026, 12, 18}, MonthName, true},
      {"29/02/2028", Regional::UK, {2028, 2, 29}, DayMonthYear, false},
      {"18/12/2026 15:00", Regional::UK, {2026, 12, 18}, DayMonthYear, false},
      {"15:00", Regional::UK, {1899, 12, 30}, NoDate, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The year passed in differs from the 2026 in the table, so a result of 2025 can only come
    // from filling in a missing year.
    const auto value = ParseRegionalDateTime(c.text, c.regional, 2025);
    // Stops the test at the first text that is not read, because the lines below dereference the
    // result.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->date, c.expected);
    EXPECT_EQ(value->order, c.order);
    EXPECT_EQ(value->twoDigitYear, c.twoDigitYear);
  }
}

TEST(RegionalDates, ReadsTimesOfDay) {
  // A dot separates hours from minutes just as a colon does, so 15.30 is 55800 seconds. 12:30 am
  // is half past midnight, 1800 seconds, and a date without a time counts as midnight.
  const std::pair<const char*, int> cases[] = {
      {"15:00", 15 * 3600},          {"15:00:30", 15 * 3600 + 30}, {"3:00 PM", 15 * 3600},
      {"3pm", 15 * 3600},            {"12:30 am", 30 * 60},        {"12 PM", 12 * 3600},
      {"18/12/2026", 0},             {" 7:45 ", 7 * 3600 + 45 * 60}, {"15.30", 15 * 3600 + 1800},
      {"3.45 PM", 15 * 3600 + 45 * 60}, {"18/12/2026 19.45", 19 * 3600 + 45 * 60},
  };
  for (auto [text, seconds] : cases) {
    SCOPED_TRACE(text);
    const auto value = ParseRegionalDateTime(text, Regional::UK, 2026);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->time.secondsSinceMidnight, seconds);
  }
}

TEST(RegionalDates, RejectsWhatIsNeitherDateNorTime) {
  // A bare 7 is refused although 3pm is read, and dots do not separate the parts of a date. 1900
  // and 2100 are not leap years, so neither has a 29 February. A trailing comma is refused, though
  // a leading one is accepted above.
  for (const char* text : {"", "TBC", "31/02/2026", "13/13/2026", "25:00", "15:60", "7",
                           "18/12/2026 tomorrow", "Smarch 3 2026", "13/13/2026",
                           "29/02/1900", "29/02/2100", "1.2.1999", "18.12.2026", "24:00",
                           "99:99", "18/12/2026,", "15:00,", "13/2026", "1/2/3/4",
                           "99999999999 December 2026", "18 December 99999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseRegionalDateTime(text, Regional::UK, 2026).has_value());
  }
}

}  // namespace
}  // namespace porthaven
