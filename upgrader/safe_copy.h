#pragma once

#include <memory>
#include <string>

namespace porthaven {

class HeldFile;
class FileInstalling;
class RandomNumbers;

// How many names a run tries for its temporary file before it gives up.
inline constexpr unsigned kTemporaryNameTries = 16;

// The temporary file number `number` (0 to 65535) beside `destination`: in
// its directory (so that the move is a rename on one volume), under a short
// name of the upgrader's own that is never a database's.
std::string TemporaryCopyPath(const std::string& destination, unsigned number);

// Removes the temporary files that runs stopped half-way (killed, or ended
// with the session) left beside `destination`: regular files under the names
// TemporaryCopyPath gives, and nothing else. Only for a run that no other
// run copies beside: one that holds the upgrade lock. A file that cannot be
// removed stays, and nothing is raised.
void RemoveLeftoverCopies(FileInstalling& files, const std::string& destination);

// Installs `source` as `destination` so that `destination` is either its old
// self or a whole copy. A destination that is not a regular file, or that
// answers to its name only through its short name, is refused first. The
// copy goes to a new temporary file, which is checked against the source's
// size at opening; the source is then closed and the copy moved over
// `destination`. On a failure the temporary file is removed and the error
// raised; other files, temporary ones of other runs among them, stay as they
// are.
void CopyFileSafely(FileInstalling& files, RandomNumbers& random, std::unique_ptr<HeldFile> source,
                    const std::string& destination);

}  // namespace porthaven
