#pragma once

namespace porthaven {

class WindowSystem;

// The saver hides the pointer once at start and shows it once at the end;
// the platform counts the calls, so the pointer ends as it began.
void HideMouseCursor(WindowSystem& windows);
void ShowMouseCursor(WindowSystem& windows);

}  // namespace porthaven
