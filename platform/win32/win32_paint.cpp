#include "win32_paint.h"

#include <algorithm>

#include "win32_gdi.h"

namespace porthaven {

namespace {

// The buffer's height in rows: a full-screen paint goes through it band by
// band, so that it never holds a bitmap of the whole screen.
constexpr int kBandRows = 64;

}  // namespace

void PaintBuffered(HWND window, const PaintContentFunction& paintContent) {
  PaintCycle paint(window);
  const RECT area = paint.Area();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  MemoryDC buffer(paint.get());
  BitmapObject pixels(CreateCompatibleBitmap(paint.get(), width, std::min(height, kBandRows)));
  if (!buffer.get() || !pixels) {
    paintContent(paint.get(), area);  // no memory to spare: straight to the screen
    return;
  }
  SelectedObject selected(buffer.get(), pixels.get());
  for (int top = area.top; top < area.bottom; top += kBandRows) {
    const RECT band{area.left, top, area.right, std::min<int>(top + kBandRows, area.bottom)};
    // The buffer's origin is the band's corner, so the content draws in
    // client co-ordinates; each band reaches the screen complete.
    SetWindowOrgEx(buffer.get(), band.left, band.top, nullptr);
    paintContent(buffer.get(), band);
    BitBlt(paint.get(), band.left, band.top, width, band.bottom - band.top, buffer.get(), band.left,
           band.top, SRCCOPY);
  }
}

void PrintClient(HWND window, HDC dc, const PaintContentFunction& paintContent) {
  RECT client;
  GetClientRect(window, &client);
  SavedDCState state(dc);
  paintContent(dc, client);
}

}  // namespace porthaven
