// porthaven.scr: the screen-saver machinery starts it with its switches.
#include <windows.h>

#include <optional>

#include "saver/launch.h"
#include "saver/saver_state.h"
#include "platform/win32/win32_program.h"
#include "saver/program_windows.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The state and the windows live for the whole run, past Main's return,
  // while the event loop drives the windows.
  porthaven::SaverState state;
  std::optional<porthaven::ProgramWindows> windows;
  return porthaven::RunWin32Program([&](porthaven::PlatformServices& platform) {
    windows.emplace(platform, state);
    porthaven::Main(platform, state, *windows);
  });
}
