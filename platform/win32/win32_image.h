#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win32_units.h"
#include "win32_windows.h"

namespace porthaven {

// The pixel size at which artwork of `artworkPixels` stands on the screen:
// its size in twips at the screen's resolution.
SIZE ImagePixelSize(SIZE artworkPixels, const PixelScale& scale);

// An image brought to one size through a filter that averages the pixels it
// shrinks, kept as 32-bit pixels: drawing it again only copies them.
class ScaledImage {
 public:
  // An empty image when `image` cannot be read.
  ScaledImage(HDC dc, HBITMAP image, SIZE shown);
  SIZE Size() const { return size_; }
  // Draws it with its top left corner at `at`.
  void Draw(HDC dc, POINT at) const;

 private:
  SIZE size_{0, 0};
  std::vector<std::uint32_t> pixels_;  // top row first
};

// The name of an artwork's bitmap for 96-dpi screens: this, then its own
// name.
inline constexpr char kHalfSizePrefix[] = "Dpi96_";

// A picture's artwork: a bitmap carried with the program, drawn at 192 dpi,
// and with it, for some, the same at half the size for 96-dpi screens. Their
// size is read from the program's resources when the picture is made; a
// bitmap itself is read at the first drawing (the smaller one when it is
// large enough for the size shown) and scaled to that size, and only the
// scaled pixels are kept: the artwork takes no memory while the program
// runs, a repaint does no averaging, and a 96-dpi screen never reads the
// large bitmaps.
class Artwork {
 public:
  // Error 481 when the program carries no bitmap of that name.
  explicit Artwork(std::string name);
  // The artwork's own size in pixels, at 192 dpi.
  SIZE Pixels() const { return pixels_; }
  void Draw(HDC dc, POINT at, SIZE shown);

 private:
  // The bitmap that a drawing of the size shown is scaled from.
  std::string SourceFor(SIZE shown) const;

  std::string name_;
  SIZE pixels_;
  std::optional<SIZE> halfSizePixels_;  // of the 96-dpi bitmap, when there is one
  std::optional<ScaledImage> scaled_;
};

}  // namespace porthaven
