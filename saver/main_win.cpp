// porthaven.scr: the screen-saver machinery starts it with its switches.
#include <windows.h>

#include "saver/launch.h"
#include "saver/saver_state.h"
#include "platform/win32/win32_program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The state and the windows live for the whole run, past Main's return,
  // while the event loop drives the windows.
  porthaven::SaverState state;
  porthaven::SaverWindows windows;
  return porthaven::RunWin32Program([&](porthaven::PlatformServices& platform) {
    porthaven::Main(platform, state, windows);
  });
}
