#pragma once

#include <string>

#include "runtime/calendar.h"

namespace porthaven {

class PlatformServices;

// The English name of the weekday of a date text, read under the user's
// regional settings ("Sunday" to "Saturday", whatever the language). Error 13
// when the text is not a date.
std::string WeekdayName(PlatformServices& platform, const std::string& dateText);
// The same of a date already read.
std::string WeekdayName(PlatformServices& platform, const Date& date);

}  // namespace porthaven
