#pragma once

#include <array>

#include "platform/form.h"

namespace porthaven {

// A picture's size, in twips.
struct PictureSize {
  Twips width = 0, height = 0;
};

// A picture's place on the screen and the size it is drawn at, in twips.
struct PictureBox {
  Twips left = 0, top = 0, width = 0, height = 0;
  Twips Bottom() const { return top + height; }
};

// Where the club logo and the row of four players stand.
struct PictureLayout {
  PictureBox logo;
  std::array<PictureBox, 4> players;
};

// Lays out the logo and the players, of their own sizes, on a screen of
// that size in twips: the logo centred, SH / 20 from the top; the row
// SH / 10 plus the logo's height from the top, centred, with gaps of 5 % of
// the screen's width. Where the row would end less than SH / 40 above the
// message band (on short screens, and at high resolutions, where a screen
// is few inches tall), every picture is drawn smaller by the one factor
// that ends the row SH / 40 above it, the gaps kept; elsewhere the
// pictures keep their sizes. It depends on nothing but its arguments, so a
// change of the screen lays the pictures out afresh from their own sizes.
PictureLayout LayOutPictures(Twips screenWidth, Twips screenHeight, PictureSize logo,
                             const std::array<PictureSize, 4>& players);

}  // namespace porthaven
