#include "win32_paint.h"

#include <algorithm>

#include "win32_gdi.h"

namespace porthaven {

namespace {

// The buffer's height in rows: content as tall as the screen goes through it
// band by band, so that it never holds a bitmap of the whole screen.
constexpr int kBandRows = 64;

// Fills what of `area` lies outside `inner` (a part of it, or empty): the
// rows above and below it, and beside it in its rows.
void FillAround(HDC dc, const RECT& area, const RECT& inner, HBRUSH background) {
  if (IsRectEmpty(&inner)) {
    FillRect(dc, &area, background);
    return;
  }
  const RECT around[] = {{area.left, area.top, area.right, inner.top},
                         {area.left, inner.bottom, area.right, area.bottom},
                         {area.left, inner.top, inner.left, inner.bottom},
                         {inner.right, inner.top, area.right, inner.bottom}};
  for (const RECT& part : around)
    if (!IsRectEmpty(&part)) FillRect(dc, &part, background);
}

// Draws the content of `area` into the buffer band by band and copies each
// band to the screen complete. The buffer is asked for as a whole band of
// the window, `windowWidth` wide, the most a paint of the window can need:
// it is made once, not again for each wider message, whose made and freed
// buffers would stay with the program as memory it had once used.
void PaintThroughBuffer(HDC screen, DrawingContexts& drawing, const RECT& area, int windowWidth,
                        const PaintContentFunction& paintContent) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  const HDC buffer = drawing.Buffer(screen, std::max(width, windowWidth), kBandRows);
  if (!buffer) {
    paintContent(screen, area);  // no memory to spare: straight to the screen
    return;
  }
  SavedDCState state(buffer);
  for (int top = area.top; top < area.bottom; top += kBandRows) {
    const RECT band{area.left, top, area.right, std::min<int>(top + kBandRows, area.bottom)};
    // The buffer's origin is the band's corner, so the content draws in
    // client co-ordinates.
    SetWindowOrgEx(buffer, band.left, band.top, nullptr);
    paintContent(buffer, band);
    BitBlt(screen, band.left, band.top, width, band.bottom - band.top, buffer, band.left,
           band.top, SRCCOPY);
  }
}

}  // namespace

DrawingContexts::DrawingContexts() : measuring_(nullptr), buffer_(nullptr) {}

DrawingContexts::~DrawingContexts() {
  // A bitmap is deleted only once no context holds it.
  if (bufferDefault_) SelectObject(buffer_.get(), bufferDefault_);
}

HDC DrawingContexts::Buffer(HDC screen, int width, int rows) {
  if (!buffer_.get()) return nullptr;
  if (width <= width_ && rows <= rows_) return buffer_.get();
  const int grownWidth = std::max(width, width_);
  const int grownRows = std::max(rows, rows_);
  BitmapObject grown(CreateCompatibleBitmap(screen, grownWidth, grownRows));
  if (!grown) return nullptr;
  const HGDIOBJ previous = SelectObject(buffer_.get(), grown.get());
  if (!previous || previous == HGDI_ERROR) return nullptr;
  if (!bufferDefault_) bufferDefault_ = previous;
  pixels_ = std::move(grown);  // the old one, now unselected, goes
  width_ = grownWidth;
  rows_ = grownRows;
  return buffer_.get();
}

void PaintBuffered(HWND window, DrawingContexts& drawing, HBRUSH background, const RECT& content,
                   const PaintContentFunction& paintContent) {
  PaintCycle paint(window);
  const RECT area = paint.Area();
  RECT inner{};
  IntersectRect(&inner, &area, &content);
  RECT client{};
  GetClientRect(window, &client);
  PaintThroughBuffer(paint.get(), drawing, inner, client.right, paintContent);
  FillAround(paint.get(), area, inner, background);
}

void PrintClient(HWND window, HDC dc, const PaintContentFunction& paintContent) {
  RECT client;
  GetClientRect(window, &client);
  SavedDCState state(dc);
  paintContent(dc, client);
}

}  // namespace porthaven
