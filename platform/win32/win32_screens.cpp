// The screens of the desktop, as the system's monitors.

#include "win32_platform.h"
#include "win32_units.h"

namespace porthaven {

namespace {

// Called once for each monitor, with the address of the vector in Screens as the last argument. A
// monitor that cannot be read is left out, and TRUE keeps the enumeration going.
BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM screens) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  const PixelScale& scale = PixelScale::Screen();
  const RECT& area = info.rcMonitor;
  reinterpret_cast<std::vector<ScreenArea>*>(screens)->push_back(
      {scale.ToTwipsX(area.left), scale.ToTwipsY(area.top),
       scale.ToTwipsX(area.right - area.left), scale.ToTwipsY(area.bottom - area.top),
       (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  return TRUE;
}

}  // namespace

std::vector<ScreenArea> Win32Platform::Screens() {
  std::vector<ScreenArea> screens;
  // The callback runs before this call returns, so the pointer to the local vector holds.
  EnumDisplayMonitors(nullptr, nullptr, &AddScreen, reinterpret_cast<LPARAM>(&screens));
  return screens;
}

}  // namespace porthaven
