#pragma once

#include <string>

#include "win32_windows.h"

namespace porthaven {

// The numbered run-time error for a Windows error code (GetLastError).
int ErrorNumberOfWin32Error(DWORD code);

// Raises the numbered error for the calling thread's last Windows error;
// `operation` becomes the error's source.
[[noreturn]] void RaiseLastWin32Error(const std::string& operation);

}  // namespace porthaven
