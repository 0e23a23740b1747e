#include "picture_layout.h"

#include <algorithm>
#include <cstddef>

#include "saver/screen_saver/message_rotation.h"

namespace porthaven {

namespace {

// The space the row of players keeps above the message band.
Twips MessageBandMargin(Twips screenHeight) { return screenHeight / 40; }

}  // namespace

PictureLayout LayOutPictures(Twips screenWidth, Twips screenHeight, PictureSize logo,
                             const std::array<PictureSize, 4>& players) {
  const Twips logoTop = screenHeight / 20;
  const Twips gap = 5.0f / 100 * screenWidth;
  Twips tallestPlayer = 0;
  for (const PictureSize& player : players) tallestPlayer = std::max(tallestPlayer, player.height);

  // The row's top is twice the logo's top plus the logo's height, so the
  // pictures' heights are all of the row's bottom that scales.
  const Twips room = MessageBandTop(screenHeight) - MessageBandMargin(screenHeight) - 2 * logoTop;
  // With a screen 12000 high the room is 9000 - 300 - 1200 = 7500. A logo of 4000 and a tallest
  // player of 6000 give a scale of 0.75; the row then starts at 4200 and ends at 8700, the margin
  // above the band.
  const Twips tall = logo.height + tallestPlayer;
  const float scale = tall > room ? room / tall : 1.0f;

  PictureLayout layout;
  layout.logo = {.width = logo.width * scale, .height = logo.height * scale};
  layout.logo.left = (screenWidth - layout.logo.width) / 2;
  layout.logo.top = logoTop;

  const Twips rowTop = logoTop + layout.logo.top + layout.logo.height;
  // Four players have three gaps between them, and the gaps are not scaled.
  Twips rowWidth = 3 * gap;
  for (const PictureSize& player : players) rowWidth += player.width * scale;
  Twips left = (screenWidth - rowWidth) / 2;
  for (std::size_t i = 0; i < players.size(); ++i) {
    PictureBox& box = layout.players[i];
    box = {.left = left, .top = rowTop, .width = players[i].width * scale,
           .height = players[i].height * scale};
    left += box.width + gap;
  }
  return layout;
}

}  // namespace porthaven
