#pragma once

#include <iosfwd>
#include <string>

namespace porthaven {

class PlatformServices;

// Loads the database file at `path` with the saver's own loader and prints
// its outcome, version and pools to `out`, and its warnings to `warnings`.
// Gives the exit status: 0 when the file loaded, 1 otherwise.
int CheckDatabase(PlatformServices& platform, const std::string& path, std::ostream& out,
                  std::ostream& warnings);

}  // namespace porthaven
