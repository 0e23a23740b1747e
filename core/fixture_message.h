#pragma once

#include <string>

#include "core/team_database.h"
#include "runtime/calendar.h"

namespace porthaven {

class RegionalSettings;

// The lines of a fixture record that its message shows, as the file writes
// them.
struct FixtureRecord {
  std::string date;
  std::string competition;
  std::string match;
  std::string kickOff;
};

// The message of a fixture that is not past: an optional special-text line,
// then competition, weekday and date, then match and kick-off, with the
// " **TODAY!**" tag when `tagged`. Only the weekday is computed, from `date`,
// the record's date line as the loader read it; the rest is shown as
// written. The message replaces the text of `message`, whose storage is
// reused.
void ComposeFixtureMessage(RegionalSettings& regional, const SpecialFixtureTable& specials,
                           const FixtureRecord& record, const Date& date, bool tagged,
                           std::string& message);

}  // namespace porthaven
