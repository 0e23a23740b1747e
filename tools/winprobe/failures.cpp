/*
 * Throws the thread's last error number, so it must directly follow the failed call.
 */
#include "failures.h"

#include <windows.h>

namespace winprobe {

void ThrowLastError(const std::string& call) {
  throw SystemError{call + " failed with error " + std::to_string(GetLastError())};
}

}  // namespace winprobe
