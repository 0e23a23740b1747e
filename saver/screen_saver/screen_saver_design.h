#pragma once

#include "platform/form.h"

namespace porthaven {

// screenSaverWindow as designed: its properties, the splash panel, the logo
// and player pictures, the message label, the exit-armed flag, the two
// advertisement panels and the five timers, in twips.
FormSpec ScreenSaverDesign();

}  // namespace porthaven
