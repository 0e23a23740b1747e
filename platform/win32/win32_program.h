#pragma once

#include <functional>

namespace porthaven {

class PlatformServices;

// The whole life of a Win32 program: makes the platform, runs `start` (an
// error that escapes it shows the error report and ends the program), then
// delivers window events until no window is loaded. Gives the exit code.
int RunWin32Program(std::function<void(PlatformServices&)> start);

}  // namespace porthaven
