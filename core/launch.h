#pragma once

#include <string>


namespace porthaven {

class PlatformServices;
class WindowSystem;
class SaverWindows;
struct SaverState;

// The caption of the saver window, by which a running saver is recognised.
inline constexpr const char* kSaverWindowCaption = "Screensaver Main Form";

// The saver's start procedure: reads the command line and the switch file,
// picks settings mode, saver mode, a silent end, the password message or the
// invalid-command message, prepares it and returns.
void Main(PlatformServices& platform, SaverState& state, SaverWindows& windows);

// True when no top-level window bears the caption.
bool SaverWindowAbsent(WindowSystem& windows, const std::string& caption);

}  // namespace porthaven
