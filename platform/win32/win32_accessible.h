#pragma once

#include <string>

#include "win32_windows.h"

namespace porthaven {

class Win32Control;

// What accessibility clients (screen readers) are given of a form, in
// answer to WM_GETOBJECT. Labels have no windows, so the system knows
// nothing of them: a container window (the form, a panel, a picture or a
// frame) answers with the system's own object for its client area, named by
// the container's caption, whose children are the container's controls in
// the order the eye reads them (ReadingOrder), its labels among them, each
// with its text as its name and as a static text or a link. The focus
// window of a link answers with the link's object.
//
// Each object finds its window and label again at every call, so that one
// kept by a client after its form has gone only fails.

// WM_GETOBJECT of a container window; 0 leaves the question to the system.
LRESULT AnswerContainerObject(HWND container, WPARAM wParam, LPARAM lParam);

// WM_GETOBJECT of a link's focus window.
LRESULT AnswerLinkObject(const Win32Control& link, WPARAM wParam, LPARAM lParam);

// The name a label's text gives it: its lines joined by blanks, without
// the blanks around them.
std::string AccessibleNameOf(const std::string& text);

}  // namespace porthaven
