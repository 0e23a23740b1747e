#include "win32_paint.h"

#include "win32_gdi.h"

namespace porthaven {

void PaintBuffered(HWND window, const PaintContentFunction& paintContent) {
  PaintCycle paint(window);
  const RECT area = paint.Area();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  MemoryDC buffer(paint.get());
  BitmapObject pixels(CreateCompatibleBitmap(paint.get(), width, height));
  if (!buffer.get() || !pixels) {
    paintContent(paint.get(), area);  // no memory to spare: straight to the screen
    return;
  }
  SelectedObject selected(buffer.get(), pixels.get());
  // The buffer's origin is the area's corner, so the content draws in client co-ordinates.
  SetWindowOrgEx(buffer.get(), area.left, area.top, nullptr);
  paintContent(buffer.get(), area);
  BitBlt(paint.get(), area.left, area.top, width, height, buffer.get(), area.left, area.top,
         SRCCOPY);
}

void PrintClient(HWND window, HDC dc, const PaintContentFunction& paintContent) {
  RECT client;
  GetClientRect(window, &client);
  SavedDCState state(dc);
  paintContent(dc, client);
}

}  // namespace porthaven
