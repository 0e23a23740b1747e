#pragma once

#include "runtime/calendar.h"

namespace porthaven {

// Today's date and the time of day.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date Today() = 0;
  virtual TimeOfDay TimeNow() = 0;
  // Seconds since midnight with their fraction: the seed of the random source.
  virtual double SecondsSinceMidnight() = 0;
};

}  // namespace porthaven
