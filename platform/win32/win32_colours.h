#pragma once

#include "win32_windows.h"

namespace porthaven {

// The system's colour scheme as the form run time paints with it: its
// colours by index (COLOR_WINDOW and the like) and whether a high-contrast
// scheme is on. The program reads the system's; a test may stand in another.
class ColourScheme {
 public:
  virtual ~ColourScheme() = default;
  virtual COLORREF Colour(int index) const { return GetSysColor(index); }
  virtual bool HighContrast() const;
};

// The scheme of the system, as the programs run.
const ColourScheme& SystemColourScheme();

// A colour as drawn: a fixed colour of a design, or a system colour, whose
// index then tells which system text colour belongs on it.
inline constexpr int kFixedColour = -1;
struct Shade {
  COLORREF colour;
  int systemIndex = kFixedColour;
};

// The system text colour made for a system background: COLOR_MENUTEXT on
// COLOR_MENU, COLOR_BTNTEXT on COLOR_BTNFACE, COLOR_WINDOWTEXT otherwise.
int TextColourIndexOn(int backgroundIndex);

// The contrast of two colours, from 1 (alike) to 21 (black and white), by
// their relative luminance as accessibility guidelines measure it.
double ContrastRatio(COLORREF first, COLORREF second);

// Black or white, whichever reads better on the background.
COLORREF ReadableTextOn(COLORREF background);

}  // namespace porthaven
