#pragma once

#include <iosfwd>
#include <string>

#include "check_options.h"
#include "core/database_sources.h"

namespace porthaven {

// Loads the database file at `path` with the saver's own loader and prints
// its outcome, version and pools to `out`, and its warnings to `warnings`,
// then the dates that the regional settings read otherwise, by kind;
// `region` is the setting the platform reads dates by. Gives the exit
// status: 0 when the file loaded, 1 otherwise, and 1 as well for any
// warning that the policy counts.
int CheckDatabase(const DatabaseSources& sources, const std::string& path, std::ostream& out,
                  std::ostream& warnings, CheckRegion region = CheckRegion::UK,
                  WarningPolicy policy = WarningPolicy::Report);

}  // namespace porthaven
