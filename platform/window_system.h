#pragma once

#include <string>
#include <vector>

#include "form.h"
#include "runtime/palette.h"

namespace porthaven {

// A screen of the desktop, placed in twips from the primary screen's top
// left corner (a screen to its left or above has negative co-ordinates).
struct ScreenArea {
  Twips left = 0, top = 0, width = 0, height = 0;
  bool primary = false;
  bool operator==(const ScreenArea&) const = default;
};

// The windows of the program, the screens they stand on and the pointer.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // A top-level window of any program with this caption, 0 when none.
  virtual WindowHandle FindTopLevelWindow(const std::string& caption) = 0;
  // Shows (true) or hides (false) the mouse pointer; calls are counted.
  virtual void ShowPointer(bool show) = 0;
  // The primary screen's size.
  virtual Twips ScreenWidth() = 0;
  virtual Twips ScreenHeight() = 0;
  // Every screen of the desktop, the primary one among them.
  virtual std::vector<ScreenArea> Screens() = 0;
  // Creates the window from its table and runs its Load handler before
  // returning. The platform owns the window; it is not shown yet.
  virtual Form& LoadForm(const FormSpec& design, FormEvents& events) = 0;
  // Delivers events one at a time until no window is loaded.
  virtual void RunEventLoop() = 0;
  Rgb Palette(int index) { return ConsoleColour(index); }
};

}  // namespace porthaven
