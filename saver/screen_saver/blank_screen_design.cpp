#include "blank_screen_design.h"

#include <string>

#include "core/identity.h"

namespace porthaven {

// Its caption is not the saver window's, so that a running saver is still
// recognised by one window only.
FormSpec BlankScreenDesign(int number, const ScreenArea& screen) {
  return {
      .name = "blankScreenWindow" + std::to_string(number),
      .caption = ProductName,
      .width = screen.width,
      .height = screen.height,
      .backColour = Colour::Of(0, 0, 0),
      .border = BorderStyle::None,
      .minButton = false,
      .maxButton = false,
      .showInTaskbar = false,
      .screenSaver = true,
  };
}

}  // namespace porthaven
