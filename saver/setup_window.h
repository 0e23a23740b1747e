#pragma once

namespace porthaven {

class PlatformServices;
struct SaverState;

// setupWindow: the settings window of settings mode.
class SetupWindow {
 public:
  SetupWindow(PlatformServices& platform, SaverState& state) : platform_(platform), state_(state) {}
  void Show() {}

 private:
  [[maybe_unused]] PlatformServices& platform_;
  [[maybe_unused]] SaverState& state_;
};

}  // namespace porthaven
