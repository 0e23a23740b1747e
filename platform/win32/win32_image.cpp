#include "win32_image.h"

namespace porthaven {

namespace {

SIZE BitmapSize(HBITMAP image) {
  BITMAP bitmap{};
  GetObjectA(image, sizeof(bitmap), &bitmap);
  return {bitmap.bmWidth, bitmap.bmHeight};
}

}  // namespace

SIZE ImagePixelSize(HBITMAP image, const PixelScale& scale) {
  const SIZE pixels = BitmapSize(image);
  return {scale.ToPixelsX(ArtworkTwips(pixels.cx)), scale.ToPixelsY(ArtworkTwips(pixels.cy))};
}

void DrawImage(HDC dc, HBITMAP image, POINT at, const PixelScale& scale) {
  const SIZE source = BitmapSize(image);
  const SIZE shown = ImagePixelSize(image, scale);
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  HGDIOBJ old = SelectObject(memory, image);
  const int oldMode = SetStretchBltMode(dc, HALFTONE);
  // HALFTONE leaves the brush origin undefined until it is set again.
  POINT oldOrigin{};
  SetBrushOrgEx(dc, 0, 0, &oldOrigin);
  StretchBlt(dc, at.x, at.y, shown.cx, shown.cy, memory, 0, 0, source.cx, source.cy, SRCCOPY);
  SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
  SetStretchBltMode(dc, oldMode);
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace porthaven
