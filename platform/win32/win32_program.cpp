/*
 * Runs start inside Guarded, which ends the process on an escaped exception, before the event
 * loop.
 */
#include "win32_program.h"

#include "win32_platform.h"

namespace porthaven {

int RunWin32Program(std::function<void(PlatformServices&)> start) {
  Win32Platform platform;
  platform.Guarded([&] { start(platform); });
  platform.RunEventLoop();
  return 0;
}

}  // namespace porthaven
