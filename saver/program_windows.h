#pragma once

#include "core/saver_windows.h"

namespace porthaven {

// The saver program's two windows: setupWindow for settings mode and
// screenSaverWindow for saver mode. Until their forms are built, the start
// procedure runs its sequence up to them and the program then ends, as it
// does whenever no window is loaded.
class ProgramWindows : public SaverWindows {
 public:
  void ShowSetupWindow() override {}
  void LoadScreenSaverWindow() override {}
  void SetMessageInterval(int milliseconds) override { (void)milliseconds; }
  void CentreMessageLabel() override {}
  void ShowScreenSaverWindow() override {}
};

}  // namespace porthaven
