#pragma once

namespace porthaven {

class PlatformServices;

// The saver hides the pointer once at start and shows it once at the end;
// the platform counts the calls, so the pointer ends as it began.
void HideMouseCursor(PlatformServices& platform);
void ShowMouseCursor(PlatformServices& platform);

}  // namespace porthaven
