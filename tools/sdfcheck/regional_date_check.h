#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "check_options.h"
#include "core/database_sources.h"

namespace porthaven {

// Whose supporters a kind of date concerns: those of the setting the file
// is checked for, or only those of the other setting.
enum class DateConcern { CheckedSetting, OtherSetting };

// The date lines of one kind, told once for the whole file: a heading, then
// one entry a line ("line 20: ..."), each with the date written year first.
struct DateGroup {
  DateConcern concern;
  std::string heading;
  std::vector<std::string> entries;
};

// What the UK and the US settings make of a file's date lines, gathered
// line by line and told by kind. The checked setting's own supporters meet
// a date it reads in another order than its own (by swapping day and
// month, as a month and a year, or with the year first) and a year of two
// digits; the other setting's meet a date it reads as another date than
// the checked one, or as none. A line that the checked setting reads as no
// date is left to the load's stop. The platform gives the weekday and the
// year of a date written without one.
class RegionalDateCheck {
 public:
  RegionalDateCheck(const DatabaseSources& sources, CheckRegion checked);

  void Check(long long line, std::string_view dateLine);
  // The kinds that some line showed, the checked setting's first.
  std::vector<DateGroup> Groups() const;

 private:
  enum Kind { Swapped, MonthAndYear, YearFirst, TwoDigitYear, OtherReading, kKinds };
  std::string Heading(Kind kind) const;

  DatabaseSources sources_;
  CheckRegion checked_;
  std::array<std::vector<std::string>, kKinds> entries_;
};

}  // namespace porthaven
