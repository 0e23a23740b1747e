#pragma once

#include "platform/form.h"

namespace porthaven {

// setupWindow as it is laid out: the settings on the left, the two offer
// panels (calls, then Internet access) stacked on the right.
const FormSpec& SetupWindowDesign();

// The window's icon among the program's images.
inline constexpr const char* kSetupIcon = "SETUP_ICON";

}  // namespace porthaven
