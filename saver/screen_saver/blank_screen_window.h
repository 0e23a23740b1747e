#pragma once

#include <string_view>

#include "platform/form.h"
#include "platform/platform_services.h"
#include "saver/screen_saver/pointer_position.h"

namespace porthaven {

class ScreenSaverWindow;

// A black window over a screen beside the saver's own. Its input goes to
// the saver's exit rule, as the saver window's own would: a click, a key, or
// a real movement of the pointer judged in this window's co-ordinates.
class BlankScreenWindow : public FormEvents {
 public:
  BlankScreenWindow(ScreenSaverWindow& saver, const ScreenArea& screen)
      : saver_(saver), screen_(screen) {}
  BlankScreenWindow(const BlankScreenWindow&) = delete;
  BlankScreenWindow& operator=(const BlankScreenWindow&) = delete;

  void Unload();

  // --- Events ---
  void Load(Form& form) override;
  void Click(std::string_view control) override;
  void KeyDown(int keyCode) override;
  void KeyPress(char character) override;
  void MouseMove(std::string_view control, Twips x, Twips y) override;
  void CloseCommand(Form& form) override;
  void CloseRequested(Form& form) override;

 private:
  ScreenSaverWindow& saver_;
  Form* form_ = nullptr;
  ScreenArea screen_;
  PointerPosition LastPointerPosition;
};

}  // namespace porthaven
