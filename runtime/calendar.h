#pragma once

#include <compare>
#include <string>

namespace porthaven {

// A calendar date without a time of day.
struct Date {
  int year = 1899;
  int month = 12;
  int day = 30;
  auto operator<=>(const Date&) const = default;
};

// A time of day, to the second.
struct TimeOfDay {
  int secondsSinceMidnight = 0;
  auto operator<=>(const TimeOfDay&) const = default;
};

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);

// Sunday = 1 ... Saturday = 7, on the proleptic Gregorian calendar.
int WeekdayOf(const Date& date);

// The date written year first in full, as "2026-12-19".
std::string YearFirstText(const Date& date);

// Days since 1 January 1970 (negative before it), and back.
long DaySerial(const Date& date);
Date DateFromSerial(long serial);

}  // namespace porthaven
