#include "safe_copy.h"

#include "runtime/platform_error.h"
#include "platform/platform_services.h"

namespace porthaven {

namespace {

// The caller reports the error that stopped the copy; when the temporary file
// was never made, or cannot go, that error still is the one that counts.
void RemoveLeftover(PlatformServices& platform, const std::string& temporary) {
  try {
    platform.RemoveFile(temporary);
  } catch (const PlatformError&) {
  }
}

}  // namespace

std::string TemporaryCopyPath(const std::string& destination) { return destination + ".upgrading"; }

void CopyFileSafely(PlatformServices& platform, const std::string& source,
                    const std::string& destination) {
  const std::string temporary = TemporaryCopyPath(destination);
  try {
    platform.CopyWholeFile(source, temporary);
    platform.MoveFileReplacing(temporary, destination);
  } catch (const PlatformError&) {
    RemoveLeftover(platform, temporary);
    throw;
  }
}

}  // namespace porthaven
