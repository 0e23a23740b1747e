#pragma once

#include <string>

namespace porthaven {

class PlatformError;

// What the fixture and trivia pools hold when the team database is refused.
inline constexpr const char* kDatabaseNotFoundText =
    "The Porthaven team information database could not be found.";
inline constexpr const char* kDatabaseNoAccessText = "Could not access database.";
inline constexpr const char* kDatabaseDamagedText = "The database is corrupted.";
inline constexpr const char* kDatabaseTooNewText =
    "The database requires a newer version of this screensaver.";

// The warnings after the fixture messages when some fixtures, or all of
// them, lie in the past.
inline constexpr const char* kSomeFixturesOutOfDateText =
    "Some of your fixtures are out of date. Please upgrade using the screensaver control panel.";
inline constexpr const char* kAllFixturesOutOfDateText =
    "All your fixtures are out of date. Please upgrade using the screensaver control panel.";

// The information box for any other failure while the database is read.
std::string DatabaseErrorTitle();
std::string DatabaseErrorText(const PlatformError& error);

}  // namespace porthaven
