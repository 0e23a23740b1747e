#pragma once

#include <functional>

#include "win32_windows.h"

namespace porthaven {

// Draws a container's content: a device context and the part of the client
// area to draw, in client co-ordinates.
using PaintContentFunction = std::function<void(HDC dc, const RECT& area)>;

// WM_PAINT of a container: its content is drawn into a memory bitmap of the
// area to repaint and then copied to the screen in one step, so that the
// background never shows alone between the fill and the labels (no flicker).
void PaintBuffered(HWND window, const PaintContentFunction& paintContent);

// WM_PRINTCLIENT of a container: its content drawn straight into the caller's
// device context, for pictures of a window taken off screen.
void PrintClient(HWND window, HDC dc, const PaintContentFunction& paintContent);

}  // namespace porthaven
