#pragma once

#include <string>
#include <vector>

#include "core/saver_windows.h"
#include "runtime/platform_error.h"

namespace porthaven {

// Saver windows that only record what the start procedure asks of them.
class RecordingWindows : public SaverWindows {
 public:
  std::vector<std::string> calls;
  std::vector<int> intervals;
  int refuseIntervalsBelow = 1;  // as the platform timer does

  void ShowSetupWindow() override { calls.push_back("ShowSetupWindow"); }
  void LoadScreenSaverWindow() override { calls.push_back("LoadScreenSaverWindow"); }
  void SetMessageInterval(int milliseconds) override {
    intervals.push_back(milliseconds);
    if (milliseconds < refuseIntervalsBelow) RaiseError(kInvalidProcedureCall, "Timer.Interval");
    calls.push_back("SetMessageInterval");
  }
  void CentreMessageLabel() override { calls.push_back("CentreMessageLabel"); }
  void ShowScreenSaverWindow() override { calls.push_back("ShowScreenSaverWindow"); }
};

}  // namespace porthaven
