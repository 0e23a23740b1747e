/*
 * Forwards hiding and showing the pointer to the window system, keeping no count here.
 */
#include "mouse_cursor.h"

#include "platform/window_system.h"

namespace porthaven {

void HideMouseCursor(WindowSystem& windows) { windows.ShowPointer(false); }
void ShowMouseCursor(WindowSystem& windows) { windows.ShowPointer(true); }

}  // namespace porthaven
