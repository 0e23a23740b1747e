// The logo and the row of players on screens of every common size and
// resolution: clear of the message band, and of their own size wherever
// they fit.

#include <gtest/gtest.h>

#include <array>

#include "saver/screen_saver/picture_layout.h"

namespace porthaven {
namespace {

// The pictures as the saver carries them.
constexpr PictureSize kLogo{2310, 2820};
constexpr std::array<PictureSize, 4> kPlayers{{{1860, 2940}, {1860, 2940}, {1860, 2940}, {1860, 2940}}};

constexpr Twips kTolerance = 0.05f;

struct Resolution {
  int dpi;
  // The tallest screen, in pixels, of those below on which the pictures
  // must shrink: the row ends at SH / 10 + 5760 twips, and must end SH / 40
  // above the band at 3/4 SH, so every screen less than 6.4 inches tall.
  int tallestShrunk;
};
constexpr Resolution kResolutions[] = {{96, 600}, {120, 720}, {144, 900}, {192, 1080}};

struct Screen {
  int width, height;  // pixels
};
constexpr Screen kScreens[] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 720},
                               {1280, 1024}, {1366, 768},  {1600, 900},  {1920, 1080},
                               {2560, 1440}, {3840, 2160}};

Twips ToTwips(int pixels, int dpi) { return pixels * kTwipsPerInch / dpi; }

// Where the row must end on a screen of that height: 1/40 of the height
// above the message band, which starts 3/4 of the way down.
Twips RowLimit(Twips screenHeight) { return screenHeight * 3 / 4 - screenHeight / 40; }

TEST(PictureLayout, TheRowEndsAboveTheMessageBandAndPicturesThatFitKeepTheirSize) {
  for (const Resolution& resolution : kResolutions) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " at "
                                      << resolution.dpi << " dpi");
      const Twips width = ToTwips(screen.width, resolution.dpi);
      const Twips height = ToTwips(screen.height, resolution.dpi);
      const PictureLayout layout = LayOutPictures(width, height, kLogo, kPlayers);
      const bool shrinks = screen.height <= resolution.tallestShrunk;

      // The same factor for all, the proportions kept: 1 where they fit.
      const float scale = layout.logo.height / kLogo.height;
      EXPECT_EQ(scale < 1, shrinks) << "scale " << scale;
      EXPECT_NEAR(layout.logo.width, kLogo.width * scale, kTolerance);
      for (const PictureBox& player : layout.players) {
        EXPECT_NEAR(player.width, 1860 * scale, kTolerance);
        EXPECT_NEAR(player.height, 2940 * scale, kTolerance);
      }

      // The row ends a margin above the band; a shrunk one just there.
      const Twips limit = RowLimit(height);
      for (const PictureBox& player : layout.players) {
        EXPECT_LE(player.Bottom(), limit + kTolerance);
        if (shrinks) {
          EXPECT_NEAR(player.Bottom(), limit, kTolerance);
        }
      }

      // The places the layout rules give them, at the size they are drawn.
      EXPECT_NEAR(layout.logo.top, height / 20, kTolerance);
      EXPECT_NEAR(layout.logo.left + layout.logo.width / 2, width / 2, kTolerance);
      const Twips gap = width / 20;
      Twips left = (width - 4 * layout.players[0].width - 3 * gap) / 2;
      for (const PictureBox& player : layout.players) {
        EXPECT_NEAR(player.top, height / 10 + layout.logo.height, kTolerance);
        EXPECT_NEAR(player.left, left, kTolerance);
        left += player.width + gap;
      }
    }
  }
}

// The tallest player sets the row's bottom.
TEST(PictureLayout, PlayersOfDifferentHeightsShrinkByOneFactorSetByTheTallest) {
  const std::array<PictureSize, 4> players{{{1000, 2000}, {1200, 3000}, {1000, 2500}, {800, 1000}}};
  const Twips height = 7680;  // 1024 x 768 at 144 dpi
  const PictureLayout layout = LayOutPictures(10240, height, {2000, 2000}, players);
  const float scale = layout.logo.height / 2000;
  ASSERT_LT(scale, 1);
  for (std::size_t i = 0; i < players.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(layout.players[i].width, players[i].width * scale, kTolerance);
    EXPECT_NEAR(layout.players[i].height, players[i].height * scale, kTolerance);
  }
  EXPECT_NEAR(layout.players[1].Bottom(), RowLimit(height), kTolerance);
}

}  // namespace
}  // namespace porthaven
