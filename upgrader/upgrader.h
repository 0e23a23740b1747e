#pragma once

#include <string>

namespace porthaven {

class FileInstalling;
class PlatformServices;

// The size of the buffer that ReadWindowsDirectory fills.
inline constexpr unsigned kWindowsDirectoryBufferSize = 256;

// The session lock that one upgrade at a time holds while it installs, and
// how long a second one waits for it before it gives up.
inline constexpr const char* kUpgradeLockName = "PorthavenUpgrader";
inline constexpr int kUpgradeLockWaitMilliseconds = 5000;

// The upgrader's start procedure: installs the team database named by the
// whole command line in the Windows directory, as its first line + ".sdf",
// and tells the user the outcome in one message box.
void UpgraderMain(PlatformServices& platform);

// The Windows directory, as ReadWindowsDirectory reports it. Raises error 76
// when the directory cannot be determined: the call reports no characters, or
// more than the buffer holds.
std::string WindowsDirectory(FileInstalling& files);

}  // namespace porthaven
