// upgrader.exe: started with the path of a downloaded team database.
#include <windows.h>

#include "platform/win32/win32_program.h"
#include "upgrader/upgrader.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return porthaven::RunWin32Program(porthaven::UpgraderMain);
}
