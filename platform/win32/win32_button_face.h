#pragma once

#include <string>

#include "win32_windows.h"

namespace porthaven {

// Draws a push button the run time owns (BS_OWNERDRAW) for WM_DRAWITEM: the
// system's button face, themed where visual styles are on, and its caption
// word-wrapped and centred inside the face's edge. The system's own button
// wraps a caption of two or three lines by its theme's margins, which can be
// wide enough to push the last line out of a button of a fixed design size.
void DrawPushButton(const DRAWITEMSTRUCT& item, const std::string& caption, HFONT font);

// The room a push button of that size gives its caption, in its client
// co-ordinates: inside its 3-D edge and the focus rectangle.
RECT ButtonCaptionRoom(const RECT& client);

}  // namespace porthaven
