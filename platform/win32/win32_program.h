#pragma once

#include <functional>

namespace porthaven {

// Only declared here: a program's WinMain may include <windows.h>, whose
// MessageBox, CopyFile and DeleteFile macros would rename the methods of
// PlatformServices in its file.
class PlatformServices;

// The whole life of a Win32 program: makes the platform, runs `start` (an
// error that escapes it shows the error report and ends the program), then
// delivers window events until no window is loaded. Gives the exit code.
int RunWin32Program(std::function<void(PlatformServices&)> start);

}  // namespace porthaven
