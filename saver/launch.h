#pragma once

#include <optional>
#include <string>

#include "saver/screen_saver/screen_saver_window.h"
#include "saver/setup/setup_window.h"

namespace porthaven {

class PlatformServices;
class WindowSystem;
struct SaverState;

// The saver program's windows: setupWindow for settings mode and
// screenSaverWindow for saver mode. The start makes the one its mode needs,
// which lives until the program ends.
struct SaverWindows {
  std::optional<SetupWindow> setupWindow;
  std::optional<ScreenSaverWindow> screenSaverWindow;
};

// The caption of the saver window, by which a running saver is recognised.
inline constexpr const char* kSaverWindowCaption = "Screensaver Main Form";
// The session lock that one saver holds while it runs. Two starts a moment
// apart would both find no window, which appears only once the first has
// loaded its files; the lock is taken before anything else is done.
inline constexpr const char* kSaverLockName = "PorthavenScreensaverRunning";

// The saver's start procedure: reads the command line and the switch file,
// picks settings mode, saver mode, a silent end, the password message or the
// invalid-command message, prepares it and returns.
void Main(PlatformServices& platform, SaverState& state, SaverWindows& windows);

// True when no top-level window bears the caption.
bool SaverWindowAbsent(WindowSystem& windows, const std::string& caption);

}  // namespace porthaven
