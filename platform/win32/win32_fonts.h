#pragma once

#include "platform/form.h"
#include "win32_windows.h"

namespace porthaven {

// The GDI font of a control's FontSpec at the screen's resolution; an empty
// face name gives the system's dialog font at the size asked for. The
// caller deletes it.
HFONT MakeFont(const FontSpec& design);

}  // namespace porthaven
