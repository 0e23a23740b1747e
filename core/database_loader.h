#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/database_sources.h"
#include "core/team_database.h"
#include "runtime/platform_error.h"

namespace porthaven {

class UserMessages;
struct LoadReport;

// How a load of the team database ended.
enum class LoadOutcome {
  Loaded,    // read to its end line "End Ads"
  NotFound,  // the refusals: the fixture and trivia pools hold one explanation
  NoAccess,
  Damaged,
  TooNew,
  ErrorBox,  // any other error: the pools keep what was read
};

struct LoadResult {
  LoadOutcome outcome = LoadOutcome::Loaded;
  std::optional<PlatformError> error;  // the error of the ErrorBox outcome
};

// The saver's team database: the program directory, a backslash and
// "porthaven.sdf".
std::string TeamDatabasePath(FileReading& files);

// The saver's load at start-up: fills `database` from its file and shows the
// information box when the load ends in an error that is not a refusal.
// Never fails outward.
void LoadTeamDatabase(const DatabaseSources& sources, UserMessages& messages,
                      TeamDatabase& database);

// The same reading of any database file, without the information box, for
// the saver and for tools that check a file before it is published. The
// file is read line by line up to "End Ads" and closed before this returns.
LoadResult LoadTeamDatabaseFrom(const DatabaseSources& sources, const std::string& path,
                                TeamDatabase& database, LoadReport* report = nullptr);

// The version number in line 4 of the saver's database (read as the fourth
// field), or -1 when it cannot be read: no file, fewer than four fields, a
// field that is empty, not a number, or outside the 16-bit range.
std::int16_t ReadDatabaseVersion(const DatabaseSources& sources);
std::int16_t ReadDatabaseVersionFrom(const DatabaseSources& sources, const std::string& path);

}  // namespace porthaven
