#pragma once

#include "platform/form.h"
#include "platform/platform_services.h"

namespace porthaven {

// The design of the plain black window that covers screen `number` (1 up)
// of the screens beside the saver's own: the screen's size, no border, no
// controls, not in the task bar.
FormSpec BlankScreenDesign(int number, const ScreenArea& screen);

}  // namespace porthaven
