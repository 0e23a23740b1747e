#pragma once

#include "win32_units.h"
#include "win32_windows.h"

namespace porthaven {

// The pixel size at which a picture's image stands on the screen: its size
// as artwork, in twips, at the screen's resolution.
SIZE ImagePixelSize(HBITMAP image, const PixelScale& scale);

// Draws the image at the size `shown` with its top left corner at `at`,
// through a filter that averages the pixels it shrinks.
void DrawImage(HDC dc, HBITMAP image, POINT at, SIZE shown);

}  // namespace porthaven
