/*
 * A window class whose four calls do nothing; it keeps references to the platform services and the
 * saver state, so both must outlive it.
 */
#pragma once

namespace porthaven {

class PlatformServices;
struct SaverState;

// screenSaverWindow: the full-screen window of saver mode.
class ScreenSaverWindow {
 public:
  ScreenSaverWindow(PlatformServices& platform, SaverState& state)
      : platform_(platform), state_(state) {}
  void Load() {}
  void SetMessageInterval(int milliseconds) { (void)milliseconds; }
  void CentreMessageLabel() {}
  void Show() {}

 private:
  [[maybe_unused]] PlatformServices& platform_;
  [[maybe_unused]] SaverState& state_;
};

}  // namespace porthaven
