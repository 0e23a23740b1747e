/*
 * Converts between twips, points and pixels by the horizontal and vertical dots per inch; Screen
 * reads the resolution at its first call and keeps it for the rest of the run.
 */
#include "win32_units.h"

#include <cmath>
#include <cstdlib>

#include "win32_windows.h"

namespace porthaven {

// At 1440 twips and 192 dots to the inch a pixel is 7.5 twips, so 100 pixels give 750.
Twips ArtworkTwips(int imagePixels) { return imagePixels * kTwipsPerInch / kArtworkDotsPerInch; }

const PixelScale& PixelScale::Screen() {
  static const PixelScale scale = [] {
    HDC screen = GetDC(nullptr);
    const int x = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    const int y = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return PixelScale(x > 0 ? x : 96, y > 0 ? y : 96);
  }();
  return scale;
}

int PixelScale::ToPixelsX(Twips twips) const {
  return static_cast<int>(std::lround(twips * dpiX_ / kTwipsPerInch));
}

int PixelScale::ToPixelsY(Twips twips) const {
  return static_cast<int>(std::lround(twips * dpiY_ / kTwipsPerInch));
}

Twips PixelScale::ToTwipsX(int pixels) const { return pixels * kTwipsPerInch / dpiX_; }

Twips PixelScale::ToTwipsY(int pixels) const { return pixels * kTwipsPerInch / dpiY_; }

// At 96 dpi, 8 points are 10.67 pixels and give -11, which FontPoints turns back into 8.25.
int PixelScale::FontHeight(float points) const {
  return -static_cast<int>(std::lround(points * dpiY_ / 72.0f));
}

float PixelScale::FontPoints(int fontHeight) const {
  return static_cast<float>(std::abs(fontHeight)) * 72.0f / static_cast<float>(dpiY_);
}

}  // namespace porthaven
