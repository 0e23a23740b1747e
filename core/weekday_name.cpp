#include "weekday_name.h"

#include "runtime/platform_error.h"
#include "platform/platform_services.h"

namespace porthaven {

std::string WeekdayName(PlatformServices& platform, const std::string& dateText) {
  return WeekdayName(platform, platform.ParseDate(dateText));
}

std::string WeekdayName(PlatformServices& platform, const Date& date) {
  static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  const int weekday = platform.Weekday(date);  // Sunday = 1
  if (weekday < 1 || weekday > 7) RaiseError(kInvalidProcedureCall, "WeekdayName");
  return kNames[weekday - 1];
}

}  // namespace porthaven
