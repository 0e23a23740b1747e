#pragma once

#include <string>

#include "runtime/calendar.h"

namespace porthaven {

class RegionalSettings;

// The English name of the weekday of a date text, read under the user's
// regional settings ("Sunday" to "Saturday", whatever the language). Error 13
// when the text is not a date.
std::string WeekdayName(RegionalSettings& regional, const std::string& dateText);
// The same of a date already read.
std::string WeekdayName(RegionalSettings& regional, const Date& date);

}  // namespace porthaven
