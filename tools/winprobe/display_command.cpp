/*
 * Asks Windows for a new screen size and prints the requested size once the change is accepted.
 * Any other result, including one that asks for a restart, becomes a SystemError.
 */
#include <windows.h>

#include <cstdio>

#include "commands.h"
#include "failures.h"

namespace winprobe {

int ChangeDisplaySize(Arguments& arguments) {
  const auto words = arguments.TakePositionals();
  if (words.size() != 2) throw UsageError{"give the width and the height in pixels"};
  DEVMODEA mode{};
  mode.dmSize = sizeof(mode);
  mode.dmPelsWidth = static_cast<DWORD>(ParseInteger(words[0], "the width"));
  mode.dmPelsHeight = static_cast<DWORD>(ParseInteger(words[1], "the height"));
  // Only the fields flagged here count, so no colour depth or refresh rate is requested.
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  const LONG result = ChangeDisplaySettingsA(&mode, 0);
  if (result != DISP_CHANGE_SUCCESSFUL) {
    throw SystemError{"ChangeDisplaySettingsA gave " + std::to_string(result)};
  }
  std::printf("%lux%lu\n", mode.dmPelsWidth, mode.dmPelsHeight);
  return kExitOk;
}

}  // namespace winprobe
