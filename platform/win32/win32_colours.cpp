/*
 * Answers the painting code's questions about colour: whether high contrast is on, and which text
 * colour suits a background, by system index or by computed luminance.
 */
#include "win32_colours.h"

#include <algorithm>
#include <cmath>

namespace porthaven {

namespace {

// One channel of the sRGB colour, made linear.
double LinearChannel(BYTE value) {
  const double channel = value / 255.0;
  // Values up to 10 take the straight line, 11 (0.043) and above the curve.
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(COLORREF colour) {
  return 0.2126 * LinearChannel(GetRValue(colour)) + 0.7152 * LinearChannel(GetGValue(colour)) +
         0.0722 * LinearChannel(GetBValue(colour));
}

}  // namespace

bool ColourScheme::HighContrast() const {
  HIGHCONTRASTA scheme{};
  scheme.cbSize = sizeof(scheme);
  // A failed query counts as no high contrast.
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof(scheme), &scheme, 0) &&
         (scheme.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

const ColourScheme& SystemColourScheme() {
  static const ColourScheme system;
  return system;
}

int TextColourIndexOn(int backgroundIndex) {
  switch (backgroundIndex) {
    case COLOR_MENU: return COLOR_MENUTEXT;
    case COLOR_BTNFACE: return COLOR_BTNTEXT;
    // kFixedColour also ends here.
    default: return COLOR_WINDOWTEXT;
  }
}

double ContrastRatio(COLORREF first, COLORREF second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // The 0.05 keeps the divisor above zero: white with black gives 1.05 / 0.05 = 21, in either
  // order.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

COLORREF ReadableTextOn(COLORREF background) {
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF white = RGB(255, 255, 255);
  // Grey 128 gives black about 5.3 against white's 3.9, so black; a tie is black too.
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace porthaven
