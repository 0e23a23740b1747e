#pragma once

#include <string>

namespace porthaven {

class PlatformServices;

// Where a copy is built before it replaces `destination`: beside it, in the
// same directory (so that the move is a rename on one volume), under a name
// that ends in ".upgrading" and so never in a database's ".sdf".
std::string TemporaryCopyPath(const std::string& destination);

// Copies `source` to `destination` so that `destination` is either its old
// self or a whole copy: the copy goes to the temporary path and is moved over
// `destination` only once it is complete. On a failure the temporary file is
// removed and the error of the copy or the move is raised.
void CopyFileSafely(PlatformServices& platform, const std::string& source,
                    const std::string& destination);

}  // namespace porthaven
