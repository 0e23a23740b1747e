/*
 * Checks date arithmetic against days whose weekday is known, the century leap-year rule through
 * both month length and date validity, and four console palette colours.
 */
#include <gtest/gtest.h>

#include "runtime/calendar.h"
#include "runtime/palette.h"

namespace porthaven {
namespace {

TEST(Calendar, WeekdaysAndSerialsAgree) {
  const std::pair<Date, int> cases[] = {
      {{2026, 12, 20}, 1},  // a Sunday
      {{2026, 12, 18}, 6},  // a Friday
      {{2000, 2, 29}, 3},   // a Tuesday
      {{1970, 1, 1}, 5},    // a Thursday
      {{1899, 12, 30}, 7},  // a Saturday
  };
  for (auto [date, weekday] : cases) {
    SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
    // Weekdays run from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(WeekdayOf(date), weekday);
    EXPECT_EQ(DateFromSerial(DaySerial(date)), date);
  }
  // The round trips above would also hold if serials skipped numbers, so this pins a step of 1
  // across a year end.
  EXPECT_EQ(DaySerial({2027, 1, 1}) - DaySerial({2026, 12, 31}), 1);
}

TEST(Calendar, CenturiesAreLeapOnlyWhenDivisibleBy400) {
  const std::pair<int, int> februaries[] = {{1900, 28}, {2000, 29}, {2024, 29}, {2026, 28}, {2100, 28}};
  for (auto [year, days] : februaries) {
    SCOPED_TRACE(year);
    EXPECT_EQ(DaysInMonth(year, 2), days);
    EXPECT_EQ(IsValidDate(year, 2, 29), days == 29);
  }
}

TEST(Palette, GivesTheConsoleColours) {
  EXPECT_EQ(ConsoleColour(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(ConsoleColour(8), (Rgb{128, 128, 128}));
  EXPECT_EQ(ConsoleColour(9), (Rgb{0, 0, 255}));
  EXPECT_EQ(ConsoleColour(13), (Rgb{255, 0, 255}));
}

}  // namespace
}  // namespace porthaven
