#pragma once

#include "platform/form.h"

namespace porthaven {

// Checks a window's design before any platform makes it, so that a faulty
// table fails the same way everywhere: names unique and not empty, every
// parent a panel, picture or frame of the same table, timers directly on the
// window, and every control of a container inside that container. The
// window's own controls start at or right of and below its corner; the
// window may cut them off at its right and bottom edges, as a window that
// is sized, maximised or moved about by its load handling does.
// Raises error 9 for a parent that is not in the table and error 5 for any
// other fault; the error's source names the window and the control.
void CheckFormSpec(const FormSpec& design);

// A container holds other controls of a table.
bool HoldsControls(ControlKind kind);

}  // namespace porthaven
