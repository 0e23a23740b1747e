#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/calendar.h"

namespace porthaven {

enum class CheckRegion { UK, US };

// Whether warnings only go to standard error or also fail the check: those
// about what the checked regional setting's supporters meet, or those and
// the dates the other setting reads otherwise as well.
enum class WarningPolicy { Report, Fail, FailForBothSettings };

// What sdfcheck is asked to do. A missing date or time means the real one.
struct CheckOptions {
  std::string path;
  std::optional<Date> today;
  std::optional<TimeOfDay> now;
  CheckRegion region = CheckRegion::UK;
  WarningPolicy warnings = WarningPolicy::Report;
  bool help = false;
};

// The arguments after the program's name; nullopt when they are not a
// valid use of the tool.
std::optional<CheckOptions> ParseCheckOptions(const std::vector<std::string>& arguments);

std::string CheckUsage();

}  // namespace porthaven
