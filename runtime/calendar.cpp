/*
 * Validates dates and maps them to day numbers and back, with weekdays derived from those numbers.
 * Both directions count years from March, so that a leap day ends its year, and work in 400-year
 * eras of 146097 days.
 */
#include "calendar.h"

#include <cstdio>

namespace porthaven {

namespace {
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  // The month's range is tested before DaysInMonth runs, since that uses it as an array index
  // unchecked.
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

std::string YearFirstText(const Date& date) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Howard Hinnant's days-from-civil construction.
long DaySerial(const Date& date) {
  const long y = date.month <= 2 ? date.year - 1 : date.year;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (date.month + 9) % 12;
  const long doy = (153 * mp + 2) / 5 + date.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date DateFromSerial(long serial) {
  const long z = serial + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Takes the leap days out before dividing: an era's last day, 146096, gives 145999 / 365 = 399,
  // where without the last term it would give 400.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return Date{year, month, day};
}

int WeekdayOf(const Date& date) {
  // 1 January 1970 was a Thursday (5).
  const long shifted = (DaySerial(date) + 4) % 7;
  // The remainder is negative for early dates: serial -5 gives -1, which becomes 6 and then 7, a
  // Saturday.
  return static_cast<int>((shifted + 7) % 7) + 1;
}

}  // namespace porthaven
