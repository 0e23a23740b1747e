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

// A picture's artwork: a bitmap carried with the program. Its size is read
// from the program's resources when the picture is made; the bitmap itself
// is read at the first drawing and scaled to the size shown, and only the
// scaled pixels are kept, so the full-size artwork takes no memory while the
// program runs and a repaint does no averaging.
class Artwork {
 public:
  // Error 481 when the program carries no bitmap of that name.
  explicit Artwork(std::string name);
  // The artwork's own size in pixels.
  SIZE Pixels() const { return pixels_; }
  void Draw(HDC dc, POINT at, SIZE shown);

 private:
  std::string name_;
  SIZE pixels_;
  std::optional<ScaledImage> scaled_;
};

}  // namespace porthaven
