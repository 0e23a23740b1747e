// Twips, points and the program's artwork at the screen's resolution.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_image.h"
#include "platform/win32/win32_units.h"

namespace porthaven {
namespace {

struct DpiCase {
  int dpi;
  int splashWidth;   // Picture1, 4215 twips
  int splashHeight;  // 3135 twips
  int logoWidth;     // PicLogo, 2310 twips
  int playerHeight;  // PicPlayer1, 2940 twips
  int fontHeight;    // 8.25 pt
};

// Halves round away from zero: 4215 twips at 144 dpi are 421.5 pixels, 422.
const DpiCase kDpiCases[] = {
    {96, 281, 209, 154, 196, 11},
    {120, 351, 261, 193, 245, 14},
    {144, 422, 314, 231, 294, 17},
    {192, 562, 418, 308, 392, 22},
};

TEST(PixelScale, TwipsAndPointsBecomeWholePixelsAtEachResolution) {
  for (const DpiCase& c : kDpiCases) {
    SCOPED_TRACE(c.dpi);
    const PixelScale scale(c.dpi, c.dpi);
    EXPECT_EQ(scale.ToPixelsX(4215), c.splashWidth);
    EXPECT_EQ(scale.ToPixelsY(3135), c.splashHeight);
    EXPECT_EQ(scale.ToPixelsX(2310), c.logoWidth);
    EXPECT_EQ(scale.ToPixelsY(2940), c.playerHeight);
    EXPECT_EQ(scale.FontHeight(8.25f), -c.fontHeight);
    // A measured pixel size reads back as the twips it covers.
    EXPECT_FLOAT_EQ(scale.ToTwipsX(c.splashWidth), c.splashWidth * kTwipsPerInch / c.dpi);
    EXPECT_EQ(scale.ToPixelsX(scale.ToTwipsX(c.splashWidth)), c.splashWidth);
  }
}

TEST(PixelScale, HorizontalAndVerticalResolutionsStayApart) {
  const PixelScale scale(96, 192);
  EXPECT_EQ(scale.ToPixelsX(1440), 96);
  EXPECT_EQ(scale.ToPixelsY(1440), 192);
  EXPECT_FLOAT_EQ(scale.FontPoints(-32), 12.0f);
}

// A 32-bit bitmap's description, top row first.
BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// A bitmap of the given pixels (0x00RRGGBB), top row first.
HBITMAP Bitmap(int width, int height, const std::vector<std::uint32_t>& pixels) {
  BITMAPINFO info = TopDown32(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
  return bitmap;
}

TEST(Artwork, IsDrawnAtTwiceItsSizeAt96Dpi) {
  EXPECT_FLOAT_EQ(ArtworkTwips(308), 2310);  // the crest
  EXPECT_FLOAT_EQ(ArtworkTwips(376), 2820);
  EXPECT_FLOAT_EQ(ArtworkTwips(248), 1860);  // a player
  EXPECT_FLOAT_EQ(ArtworkTwips(392), 2940);

  // A 6 x 2 pixel image is 45 x 15 twips.
  struct Shown {
    int dpi, width, height;
  };
  for (const Shown& c : {Shown{96, 3, 1}, Shown{120, 4, 1}, Shown{144, 5, 2}, Shown{192, 6, 2}}) {
    SCOPED_TRACE(c.dpi);
    const SIZE size = ImagePixelSize(SIZE{6, 2}, PixelScale(c.dpi, c.dpi));
    EXPECT_EQ(size.cx, c.width);
    EXPECT_EQ(size.cy, c.height);
  }
}

// Shrunk to half its size, a checkerboard of black and white becomes grey:
// the filter averages what it drops instead of picking one pixel of four.
TEST(Artwork, ShrinksThroughAFilterThatAverages) {
  constexpr std::uint32_t kWhite = 0xFFFFFF;
  HBITMAP image = Bitmap(4, 4, {kWhite, 0, kWhite, 0,  //
                                0, kWhite, 0, kWhite,  //
                                kWhite, 0, kWhite, 0,  //
                                0, kWhite, 0, kWhite});
  ASSERT_NE(image, nullptr);
  HDC screen = GetDC(nullptr);
  HDC target = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(target, canvas);
  RECT all{0, 0, 8, 8};
  FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

  const ScaledImage scaled(target, image, ImagePixelSize(SIZE{4, 4}, PixelScale(96, 96)));
  scaled.Draw(target, {1, 1});
  for (const POINT at : {POINT{1, 1}, POINT{2, 1}, POINT{1, 2}, POINT{2, 2}}) {
    const COLORREF colour = GetPixel(target, at.x, at.y);
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y << " " << std::hex << colour);
    EXPECT_NEAR(GetRValue(colour), 128, 40);
    EXPECT_NEAR(GetGValue(colour), 128, 40);
  }
  EXPECT_EQ(GetPixel(target, 3, 3), RGB(0, 0, 0));  // 2 x 2 pixels, no more
  EXPECT_EQ(GetPixel(target, 0, 0), RGB(0, 0, 0));

  SelectObject(target, old);
  DeleteObject(canvas);
  DeleteDC(target);
  DeleteObject(image);
}

// What a drawing leaves in a 32-bit bitmap of `size`, top row first.
std::vector<std::uint32_t> Drawn(SIZE size, const std::function<void(HDC)>& draw) {
  BITMAPINFO info = TopDown32(size.cx, size.cy);
  void* bits = nullptr;
  MemoryDC dc(nullptr);
  BitmapObject canvas(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!canvas) return {};
  {
    SelectedObject selected(dc.get(), canvas.get());
    draw(dc.get());
    GdiFlush();
  }
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  return {pixels, pixels + static_cast<std::size_t>(size.cx) * size.cy};
}

int LargestChannelDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

// The names of the bitmaps this program carries, as the resources store
// them (in capitals), leaving out the half-size drawings. Resource names
// are found whatever their case.
std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
  EnumResourceNamesA(
      GetModuleHandleA(nullptr), MAKEINTRESOURCEA(2) /* RT_BITMAP */,
      [](HMODULE, LPCSTR, LPSTR name, LONG_PTR found) -> BOOL {
        if (!IS_INTRESOURCE(name) &&
            _strnicmp(name, kHalfSizePrefix, sizeof kHalfSizePrefix - 1) != 0)
          reinterpret_cast<std::vector<std::string>*>(found)->push_back(name);
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&names));
  return names;
}

// The saver carries each picture twice: drawn at 192 dpi, and at half that
// size for 96-dpi screens, which then read only the small one. The small
// one is the large one averaged: a 96-dpi screen shows what the filter would
// have made of the large one.
TEST(Artwork, EachPictureHasAHalfSizeDrawingThatIsTheLargeOneAveraged) {
  const std::vector<std::string> names = PictureNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto load = [](const std::string& resource) {
      return BitmapObject(static_cast<HBITMAP>(LoadImageA(
          GetModuleHandleA(nullptr), resource.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    };
    const BitmapObject large = load(name);
    const BitmapObject half = load(kHalfSizePrefix + name);
    ASSERT_TRUE(large && half);
    BITMAP largeSize{}, halfSize{};
    GetObjectA(large.get(), sizeof largeSize, &largeSize);
    GetObjectA(half.get(), sizeof halfSize, &halfSize);
    EXPECT_EQ(largeSize.bmWidth, 2 * halfSize.bmWidth);
    EXPECT_EQ(largeSize.bmHeight, 2 * halfSize.bmHeight);

    Artwork artwork(name);
    EXPECT_EQ(artwork.Pixels().cx, largeSize.bmWidth);
    EXPECT_EQ(artwork.Pixels().cy, largeSize.bmHeight);
    const SIZE shown = ImagePixelSize(artwork.Pixels(), PixelScale(96, 96));
    ASSERT_EQ(shown.cx, halfSize.bmWidth);
    const std::vector<std::uint32_t> averaged = Drawn(shown, [&](HDC dc) {
      ScaledImage(dc, large.get(), shown).Draw(dc, {0, 0});
    });
    const std::vector<std::uint32_t> atHalf =
        Drawn(shown, [&](HDC dc) { artwork.Draw(dc, {0, 0}, shown); });
    ASSERT_EQ(averaged.size(), atHalf.size());
    ASSERT_FALSE(averaged.empty());
    int largest = 0;
    for (std::size_t i = 0; i < averaged.size(); ++i)
      largest = std::max(largest, LargestChannelDifference(averaged[i], atHalf[i]));
    EXPECT_LE(largest, 1) << "levels apart at most by the rounding";
  }
}

}  // namespace
}  // namespace porthaven
