#pragma once

#include "platform/form.h"

namespace porthaven {

// Pictures carried with the program are drawn at twice their pixel size at
// 96 dpi, so that scaled to the screen they stay sharp up to 192 dpi.
inline constexpr int kArtworkDotsPerInch = 192;

// The size of an image of the program's artwork, in twips.
Twips ArtworkTwips(int imagePixels);

// The one place where twips and points become pixels and back, by the
// screen's logical resolution (1440 twips and 72 points to the inch).
class PixelScale {
 public:
  // The resolution of the screen (GetDeviceCaps LOGPIXELSX and LOGPIXELSY).
  static const PixelScale& Screen();
  PixelScale(int dotsPerInchX, int dotsPerInchY) : dpiX_(dotsPerInchX), dpiY_(dotsPerInchY) {}

  // Rounded to the nearest pixel, halves away from zero (421.5 px is 422).
  int ToPixelsX(Twips twips) const;
  int ToPixelsY(Twips twips) const;
  Twips ToTwipsX(int pixels) const;
  Twips ToTwipsY(int pixels) const;

  // A font height for CreateFont (negative: the character height) and back.
  int FontHeight(float points) const;
  float FontPoints(int fontHeight) const;

 private:
  int dpiX_;
  int dpiY_;
};

}  // namespace porthaven
