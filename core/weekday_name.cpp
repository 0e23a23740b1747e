/*
 * Turns a date into its English weekday name; the text form parses first, then shares the other's
 * lookup.
 */
#include "weekday_name.h"

#include "runtime/platform_error.h"
#include "platform/regional_settings.h"

namespace porthaven {

std::string WeekdayName(RegionalSettings& regional, const std::string& dateText) {
  return WeekdayName(regional, regional.ParseDate(dateText));
}

std::string WeekdayName(RegionalSettings& regional, const Date& date) {
  static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  const int weekday = regional.Weekday(date);  // Sunday = 1
  // Checked before indexing: 1 gives kNames[0], "Sunday", 7 gives kNames[6], while 0 or 8 would
  // read outside the array.
  if (weekday < 1 || weekday > 7) RaiseError(kInvalidProcedureCall, "WeekdayName");
  return kNames[weekday - 1];
}

}  // namespace porthaven
