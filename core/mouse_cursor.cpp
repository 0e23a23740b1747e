/*
 * Passes each request straight to the platform, so every hide needs a matching show.
 */
#include "mouse_cursor.h"

#include "platform/platform_services.h"

namespace porthaven {

void HideMouseCursor(PlatformServices& platform) { platform.ShowCursor(false); }
void ShowMouseCursor(PlatformServices& platform) { platform.ShowCursor(true); }

}  // namespace porthaven
