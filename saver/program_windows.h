#pragma once

#include <optional>

#include "core/saver_windows.h"
#include "saver/screen_saver/screen_saver_window.h"
#include "saver/setup/setup_window.h"

namespace porthaven {

class PlatformServices;
struct SaverState;

// The saver program's two windows: setupWindow for settings mode and
// screenSaverWindow for saver mode. Each is made when the start procedure
// first asks for it and lives until the program ends.
class ProgramWindows : public SaverWindows {
 public:
  ProgramWindows(PlatformServices& platform, SaverState& state)
      : platform_(platform), state_(state) {}

  void ShowSetupWindow() override;
  void LoadScreenSaverWindow() override;
  void SetMessageInterval(int milliseconds) override;
  void CentreMessageLabel() override;
  void ShowScreenSaverWindow() override;

 private:
  PlatformServices& platform_;
  SaverState& state_;
  std::optional<SetupWindow> setupWindow_;
  std::optional<ScreenSaverWindow> screenSaverWindow_;
};

}  // namespace porthaven
