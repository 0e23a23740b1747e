#pragma once

#include <string>

#include "win32_windows.h"

namespace porthaven {

// The caption of a push button, drawn by the run time in the button's
// custom-draw notice (NM_CUSTOMDRAW, before the system's foreground): the
// system draws the face with its pressed, hot and focused looks, and the
// caption is word-wrapped and centred inside the face's edge. The system's
// own layout wraps a caption by its theme's margins, which can be wide
// enough to push a third line out of a button of a fixed design size.
// The caption takes `textColour`, or the system's grey while disabled.
// Gives the custom-draw answer.
LRESULT DrawButtonCaption(const NMCUSTOMDRAW& draw, const std::string& caption, HFONT font,
                          COLORREF textColour);

// The room a push button of that size gives its caption, in its client
// co-ordinates: inside its 3-D edge and the focus rectangle.
RECT ButtonCaptionRoom(const RECT& client);

}  // namespace porthaven
