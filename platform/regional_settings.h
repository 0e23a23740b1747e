#pragma once

#include <string>

#include "runtime/calendar.h"

namespace porthaven {

// Dates, times and numbers as the user's regional settings write them.
class RegionalSettings {
 public:
  virtual ~RegionalSettings() = default;
  // Error 13 when the text is not a date (or not a time).
  virtual Date ParseDate(const std::string& text) = 0;
  virtual TimeOfDay ParseTime(const std::string& text) = 0;
  // Sunday = 1.
  virtual int Weekday(const Date& date) = 0;
  virtual char DecimalSeparator() = 0;
};

}  // namespace porthaven
