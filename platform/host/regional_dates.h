#pragma once

#include <optional>
#include <string_view>

#include "runtime/calendar.h"

namespace porthaven {

// The two regional settings the host platforms know: day/month/year (UK) and
// month/day/year (US).
enum class Regional { UK, US };

// How the numbers of a written date were read: in which order its day,
// month and year stand, or by a month's name.
enum class DateOrder {
  NoDate,
  DayMonthYear,
  MonthDayYear,
  YearMonthDay,
  YearDayMonth,
  DayMonth,   // in the current year
  MonthDay,
  MonthYear,  // on the 1st of the month
  YearMonth,
  MonthName,
};

// A date or time text as Windows' parser reads it under a regional
// setting: a date (numbers with "/", "-", blanks or commas between them, or
// with an English month name, optionally after a weekday name), a time of
// day ("15:00", "15.00", "15:00:30", "3:00 PM", "3pm"), or both. Numbers are
// read in the setting's own order (day, month, year in the UK; month, day,
// year in the US); where that gives no real date, the other order, then
// year first, then month and year: so "26/12/2026" is 26 December under
// either setting. A year of one or two digits means 1950 to 2049; a date
// without a year is in `currentYear`. A missing date gives 30 December 1899,
// a missing time midnight.
struct DateTimeValue {
  Date date;
  TimeOfDay time;
  DateOrder order = DateOrder::NoDate;
  bool twoDigitYear = false;  // the century was the reader's choice
};
std::optional<DateTimeValue> ParseRegionalDateTime(std::string_view text, Regional regional,
                                                   int currentYear);

// The date or the time of such a text, as a platform's date and time
// parsing gives it: error 13 when the text is neither a date nor a time.
Date ParseRegionalDate(std::string_view text, Regional regional, int currentYear);
TimeOfDay ParseRegionalTime(std::string_view text, Regional regional, int currentYear);

}  // namespace porthaven
