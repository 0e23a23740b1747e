#pragma once

#include <optional>
#include <string_view>

#include "runtime/calendar.h"

namespace porthaven {

// The two regional settings the host platforms know: day/month/year (UK) and
// month/day/year (US).
enum class Regional { UK, US };

// A date or time text as the platform's parser reads it under a regional
// setting: a date (numbers with "/", "-" or "." between them, or with an
// English month name, optionally after a weekday name), a time of day
// ("15:00", "15:00:30", "3:00 PM", "3pm"), or a date followed by a time. A
// two-digit year means 1930 to 2029; a date without a year is in
// `currentYear`. A missing date gives 30 December 1899, a missing time
// midnight.
struct DateTimeValue {
  Date date;
  TimeOfDay time;
};
std::optional<DateTimeValue> ParseRegionalDateTime(std::string_view text, Regional regional,
                                                   int currentYear);

// The date or the time of such a text, as a platform's date and time
// parsing gives it: error 13 when the text is neither a date nor a time.
Date ParseRegionalDate(std::string_view text, Regional regional, int currentYear);
TimeOfDay ParseRegionalTime(std::string_view text, Regional regional, int currentYear);

}  // namespace porthaven
